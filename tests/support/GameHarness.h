#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"
#include "support/TempDir.h"

class AppContext;
class GameObject;
class PreferenceStore;
class ScriptedNetworkA;
class ScriptedNetworkB;
struct BuildSettings;
class RecordingAnalytics;
class RecordingAudio;
class RecordingSystem;
class Runtime;

// The real game headless: real runtime, Bullet and a SQLite store in a temp folder, with
// recording analytics, audio and system services and scripted ad networks (nothing fills
// unless the test says so), feedback kept in the data folder.
class GameHarness {
public:
    explicit GameHarness(std::uint32_t seed = 1);
    ~GameHarness();

    // Starts the game as a launch does: the splash, then the Game scene's first frame.
    void LoadGame();
    // The simulated networks the game runs on, in place of the scripted ones, until the next
    // restart; call before LoadGame.
    void UseSimulatedAds(const BuildSettings& settings);
    // A fresh process on the same save: new runtime and services, same data folder.
    void Restart();
    // A fresh install: a new process on an empty save, with its own seed.
    void Reinstall(std::uint32_t seed);

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Runs until the condition holds; false if it did not within maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    // Taps the centre of the named control through the UI hit test, as a finger would.
    bool Tap(std::string_view objectName);
    void HoldJoystick(Vec2 value);
    void HoldEscape(bool held);
    // The named object if it is active.
    GameObject* Find(std::string_view objectName) const;
    std::string Text(std::string_view objectName) const;

    const std::vector<std::string>& Events() const;
    PreferenceStore& Prefs();
    RecordingAudio& Audio();
    RecordingSystem& System();
    ScriptedNetworkA& NetworkA();
    ScriptedNetworkB& NetworkB();
    Runtime& runtime();
    double Now() const;
    const std::filesystem::path& dataDir() const { return dir_->path(); }

private:
    void Boot();

    std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();
    std::uint32_t seed_;
    std::unique_ptr<AppContext> app_;
};

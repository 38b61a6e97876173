#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/CrashReporter.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Math.h"
#include "platform/net/CurlHttpService.h"
#include "platform/runtime/Settings.h"
#include "support/TempDir.h"

class AppContext;
class GameObject;
class PreferenceStore;
class ScriptedNetworkA;
class ScriptedNetworkB;
class RecordingAnalytics;
class RecordingAudio;
class RecordingSystem;
class Runtime;

// What a new save holds: a returning player's, who accepted the privacy policy on an earlier run,
// so the game comes up on the start menu; or nothing, as a first launch finds it, so the consent
// window asks first.
enum class SaveStart { ConsentGiven, Empty };

// The real game headless: real runtime, Bullet and a SQLite store in a temp folder, with
// recording analytics, audio and system services and scripted ad networks (nothing fills
// unless the test says so), feedback kept in the data folder.
class GameHarness {
public:
    explicit GameHarness(std::uint32_t seed = 1, SaveStart start = SaveStart::ConsentGiven);
    ~GameHarness();

    // Starts the game as a launch does: the splash, then the Game scene's first frame.
    void LoadGame();
    // The simulated networks the game runs on, in place of the scripted ones, until the next
    // restart; call before LoadGame.
    void UseSimulatedAds(const BuildSettings& settings);
    // A fresh process on the same save: new runtime and services, same data folder; with a crash
    // reporter when one is given (none by default: it installs process-wide signal handlers).
    void Restart(std::unique_ptr<CrashReporter> crashReporter = nullptr);
    // A fresh install: a new process on a new save (as the harness's SaveStart says), with its own seed.
    void Reinstall(std::uint32_t seed);

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Runs until the condition holds; false if it did not within maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    // Frames at full speed until the condition holds or ten seconds of real time have passed: a
    // local server answers in real time, whatever the game clock says.
    bool RunUntilReal(const std::function<bool()>& condition);

    // Taps the centre of the named control through the UI hit test, as a finger would.
    bool Tap(std::string_view objectName);
    void HoldJoystick(Vec2 value);
    void HoldEscape(bool held);
    // Holds the key for a frame, then lets it go for one.
    void PressKey(KeyCode key);
    // The same with Shift held, as Shift+Tab.
    void PressKeyWithShift(KeyCode key);
    // Presses and lets go before the next frame, as a quick tap at a low frame rate does; then
    // runs that frame.
    void TapKey(KeyCode key);
    // The name of the control the keys would press: the focus of the navigation in front; empty
    // when none.
    std::string Focused() const;
    // That navigation shows its ring.
    bool FocusRingShown() const;
    // The named object if it is active.
    GameObject* Find(std::string_view objectName) const;
    std::string Text(std::string_view objectName) const;

    // The build settings of this process and of every restart; set before LoadGame.
    void SetSettings(const BuildSettings& settings);
    // Starts the process afresh with an HTTP client of these limits.
    void SetHttpLimits(const HttpLimits& limits);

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
    void Boot(std::unique_ptr<CrashReporter> crashReporter = nullptr);
    void StartSave();

    std::unique_ptr<TempDir> dir_ = std::make_unique<TempDir>();
    std::uint32_t seed_;
    SaveStart start_;
    BuildSettings settings_;
    HttpLimits httpLimits_;
    std::unique_ptr<AppContext> app_;
};

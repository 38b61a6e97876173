#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/FramePace.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiScreen.h"

class AdNetworkA;
class AdNetworkB;
class AnalyticsService;
class AudioService;
class CrashReporter;
class FeedbackService;
class EventSystem;
class HttpService;
class PhysicsWorld;
class PreferenceStore;
class ReplayFolder;
class SystemService;
class TweenManager;
struct UiScreen;
struct BuildSettings;

// The services a game runs on; the app gives desktop ones, tests recording ones.
struct Backends {
    Backends();
    ~Backends();
    Backends(Backends&&) noexcept;
    Backends& operator=(Backends&&) noexcept;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SystemService> system;
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<BuildSettings> settings;
    // None: the game runs without that network.
    std::unique_ptr<AdNetworkA> adNetworkA;
    std::unique_ptr<AdNetworkB> adNetworkB;
    std::unique_ptr<FeedbackService> feedback;
    // None where nothing goes out on the network.
    std::unique_ptr<HttpService> http;
    // None in tests: a reporter installs process-wide signal handlers.
    std::unique_ptr<CrashReporter> crashReporter;
    // None where no round is kept (tests, a replay being watched).
    std::unique_ptr<ReplayFolder> replays;
};

// A runtime with its physics, tweens, UI events and services, wired in the frame order.
class AppContext {
public:
    AppContext(Backends backends, std::uint32_t seed);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Runtime& runtime() { return *runtime_; }
    PhysicsWorld& physics() { return *physics_; }
    EventSystem& events() { return *events_; }
    Backends& backends() { return backends_; }
    // The screen the UI is laid out for; the window keeps it current.
    UiScreen& screen() { return screen_; }
    // What the game asks of the window's pacing.
    FramePace& pace() { return pace_; }

private:
    Backends backends_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<EventSystem> events_;
    UiScreen screen_;
    FramePace pace_;
    // Last member: the runtime and its objects go first, while the services they use still exist.
    std::unique_ptr<Runtime> runtime_;
};

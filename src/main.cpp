#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>

#include "autoplay/AutoPlayer.h"
#include "content/AppIcon.h"
#include "content/GameBackends.h"
#include "ReplayRun.h"
#include "content/Scenes.h"
#include "platform/analytics/BuildId.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/app/AppContext.h"
#include "platform/app/HeadlessLoop.h"
#include "platform/app/OptionChecks.h"
#include "platform/app/WindowLoop.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/net/CurlHttpService.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/replay/ReplayFolder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"
#include "platform/system/DataDir.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/SystemService.h"
#include "replay/ForcedFault.h"

namespace {

struct Options {
    bool headless = false;
    bool autoplay = false;
    int rounds = 1;
    std::optional<std::uint32_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> lang;
    std::optional<std::string> settings;
    bool verbose = false;
    std::optional<std::string> screenshot;
    double screenshotAt = 0.0;
    std::optional<std::string> replay;
    std::optional<int> faultAtScore;
};

Backends DesktopBackends(const Options& options, const std::filesystem::path& dataDir, BuildSettings settings,
                         std::uint32_t seed) {
    // Every face is a file on this machine: one missing now stays missing, so the language is settled at once.
    Backends backends = GameBackends(std::move(settings), dataDir, options.lang, options.autoplay, true, seed);
    backends.prefs = SqlitePreferenceStore::Open(dataDir);
    if (options.headless) {
        backends.audio = std::make_unique<RecordingAudio>();
    } else {
        backends.audio = std::make_unique<SdlAudio>();
    }
    backends.http = std::make_unique<CurlHttpService>();
    backends.crashReporter = std::make_unique<CrashReporter>(dataDir, DROPRACE_VERSION);
    backends.replays = std::make_unique<ReplayFolder>(dataDir / "replays", DROPRACE_VERSION, ProgramBuildId());
    return backends;
}

// The exit code once the window run is over; nothing when the bot should play on headless.
std::optional<int> RunInWindow(AppContext& app, const Options& options, const std::filesystem::path& dataDir,
                               std::chrono::steady_clock::time_point started, const bool& stuck) {
    // Both the screenshot path and the placement file hang on options.screenshot, so a screenshot
    // run neither gets a saved placement nor holds while out of focus.
    WindowRun run;
    run.window.icon = DrawAppIcon(64);
    // A screenshot is taken at the default size; a player's window opens where it was left.
    if (!options.screenshot) run.placementFile = dataDir / "window.json";
    run.screenshotPath = options.screenshot;
    run.screenshotAt = options.screenshotAt;
    run.holdOutOfFocus = !options.screenshot;
    run.started = started;
    SystemService& system = *app.backends().system;
    switch (RunWindowed(app, run, [&system] { return system.QuitRequested(); })) {
        case WindowRunEnd::Quit:
            // stuck is a reference to main's flag, which the bot may set during the run, so it has
            // to be read here, after RunWindowed has returned.
            return stuck ? 1 : 0;
        case WindowRunEnd::ScreenshotSaved:
            return 0;
        case WindowRunEnd::NoTextFaces:
        case WindowRunEnd::ScreenshotFailed:
            return 1;
        case WindowRunEnd::NoWindow:
            break;
    }
    // Only a bot run without a screenshot can do without a window. With --autoplay --screenshot
    // the picture still needs one, so that run ends with 1 as a player's does.
    if (!options.autoplay || options.screenshot) {
        Log::Error("app", "no window could be opened; --headless runs without one");
        return 1;
    }
    Log::Warning("app", "no window could be opened: the bot plays headless");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    // Past a file size limit (ulimit -f) a write then fails with EFBIG, which the save meets as a
    // full disk, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    CLI::App cli{"Drop Race: steer your ball down the turning platforms, first to the finish."};
    cli.set_version_flag("--version", "droprace " DROPRACE_VERSION);
    CLI::Option* headless = cli.add_flag("--headless", options.headless, "run without a window or audio device");
    cli.add_flag("--autoplay", options.autoplay, "a bot plays the rounds");
    cli.add_option("--rounds", options.rounds, "rounds the bot plays before the game quits")
        ->check(option_checks::WholeNumber(1, INT_MAX));
    cli.add_option("--seed", options.seed, "seed of the random draws")->check(option_checks::WholeNumber(0, UINT32_MAX));
    cli.add_option("--data-dir", options.dataDir, "folder of the save file and the event log")
        ->check(option_checks::NonEmptyPath());
    cli.add_option("--lang", options.lang, "language code instead of the system's, e.g. de or pt-BR");
    cli.add_option("--settings", options.settings, "JSON file overriding the build settings");
    cli.add_flag("--verbose", options.verbose, "also print debug lines");
    cli.add_option("--screenshot", options.screenshot, "save a PNG of the window at the --at game time, then quit")
        ->excludes(headless);
    cli.add_option("--at", options.screenshotAt, "game seconds at which --screenshot is taken")->check(option_checks::Seconds());
    cli.add_option("--replay", options.replay, "play back a replay file (replays/ in the data dir): as it happened, or with --headless as fast as it goes")
        ->excludes("--autoplay");
    // For the tests of crash reports only: not in --help.
    cli.add_option("--fault-at-score", options.faultAtScore)->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too; a usage error exits 2, as a bad settings file does.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    Log::SetDebugEnabled(options.verbose);
    // A replay brings its own saved values: it reads and writes nothing of a data dir and takes no lock.
    if (options.replay) {
        return PlayReplay({*options.replay, options.headless, options.lang, options.faultAtScore, options.screenshot,
                           options.screenshotAt, started});
    }

    std::optional<std::filesystem::path> settingsFile;
    if (options.settings) settingsFile = *options.settings;
    std::optional<BuildSettings> settings = LoadBuildSettings(settingsFile);
    // A bad settings file is a usage error, like a bad option: told before anything opens.
    if (!settings) return 2;
    std::optional<std::filesystem::path> dataOverride;
    if (options.dataDir) dataOverride = *options.dataDir;
    std::filesystem::path dataDir = DataDir::Resolve(dataOverride);
    // Two games on one save would each write over what the other earned: the second one stops.
    InstanceLock gameLock(dataDir);
    if (gameLock.heldElsewhere()) {
        Log::Error("app", "another game{} already plays on {}; close it first, or give this one its own --data-dir",
                   gameLock.holder() ? " (" + *gameLock.holder() + ")" : "", dataDir.string());
        return 1;
    }
    std::uint32_t seed = options.seed.value_or(std::random_device{}());
    AppContext app(DesktopBackends(options, dataDir, std::move(*settings), seed), seed);
    RegisterScenes(app.runtime().scenes());
    RegisterResources(app.runtime().resources());
    if (options.faultAtScore) ForcedFault::Spawn(*options.faultAtScore);
    SystemService& system = *app.backends().system;
    // Set when a bot round does not end; the bot logs it and quits.
    bool stuck = false;
    if (options.autoplay) {
        AutoPlayer* bot = AutoPlayer::Spawn(options.rounds, system);
        bot->onStuck = [&system, &stuck] {
            stuck = true;
            system.Quit();
        };
    }
    LoadScene(0);

    if (!options.headless) {
        if (std::optional<int> exitCode = RunInWindow(app, options, dataDir, started, stuck)) return *exitCode;
    }
    // The bot watches each round's time itself; without it the game runs until it is quit.
    RunHeadless(app.runtime(), [&system] { return system.QuitRequested(); }, std::numeric_limits<double>::infinity(),
                started);
    return stuck ? 1 : 0;
}

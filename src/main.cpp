#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <random>

#include "autoplay/AutoPlayer.h"
#include "content/Scenes.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/analytics/JsonlAnalytics.h"
#include "platform/app/AppContext.h"
#include "platform/app/HeadlessLoop.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"
#include "platform/system/DataDir.h"
#include "platform/system/DesktopSystem.h"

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
};

Backends DesktopBackends(const Options& options, const std::filesystem::path& dataDir) {
    Backends backends;
    std::optional<std::filesystem::path> settingsFile;
    if (options.settings) settingsFile = *options.settings;
    backends.settings = std::make_unique<BuildSettings>(LoadBuildSettings(settingsFile));
    backends.prefs = SqlitePreferenceStore::Open(dataDir);
    backends.analytics = std::make_unique<JsonlAnalytics>(dataDir / "events.jsonl", [] { return Time::timeAsDouble(); });
    backends.system = std::make_unique<DesktopSystem>(options.lang, backends.settings->packageId);
    backends.audio = std::make_unique<RecordingAudio>();
    backends.crashReporter = std::make_unique<CrashReporter>(dataDir);
    return backends;
}

void AddAutoPlayer(int rounds, SystemService& system) {
    GameObject* host = GameObject::Create("AutoPlayer");
    DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<AutoPlayer>();
    bot->rounds = rounds;
    bot->onRound = [](const RoundSummary& summary) {
        fmt::print("{}\n", summary.ToJson());
        std::fflush(stdout);
    };
    bot->onDone = [&system] { system.Quit(); };
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Drop Race: steer your ball down the turning platforms, first to the finish."};
    cli.add_flag("--headless", options.headless, "run without a window or audio device");
    cli.add_flag("--autoplay", options.autoplay, "a bot plays the rounds");
    cli.add_option("--rounds", options.rounds, "rounds the bot plays before the game quits")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "seed of the random draws");
    cli.add_option("--data-dir", options.dataDir, "folder of the save file and the event log");
    cli.add_option("--lang", options.lang, "language code instead of the system's, e.g. de or pt-BR");
    cli.add_option("--settings", options.settings, "JSON file overriding the build settings");
    cli.add_flag("--verbose", options.verbose, "also print debug lines");
    CLI11_PARSE(cli, argc, argv);
    Log::SetDebugEnabled(options.verbose);

    std::optional<std::filesystem::path> dataOverride;
    if (options.dataDir) dataOverride = *options.dataDir;
    std::filesystem::path dataDir = DataDir::Resolve(dataOverride);
    std::uint32_t seed = options.seed.value_or(std::random_device{}());
    AppContext app(DesktopBackends(options, dataDir), seed);
    RegisterScenes(app.runtime().scenes());
    SystemService& system = *app.backends().system;
    if (options.autoplay) AddAutoPlayer(options.rounds, system);
    LoadScene(0);

    if (!options.headless) Log::Warning("app", "no window yet: running headless");
    // A bot round that has not ended after ten minutes of game time is stuck.
    double limit = options.autoplay ? 600.0 * options.rounds : 1e12;
    if (!RunHeadless(app.runtime(), [&system] { return system.QuitRequested(); }, limit)) {
        Log::Error("app", "autoplay did not finish within {} s of game time", limit);
        return 1;
    }
    return 0;
}

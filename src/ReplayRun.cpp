#include "ReplayRun.h"

#include "content/ReplayPlayback.h"
#include "platform/app/FrameFeed.h"
#include "platform/app/WindowLoop.h"
#include "replay/ForcedFault.h"
#include "replay/ReplayPlayer.h"

int PlayReplay(const std::filesystem::path& file, bool headless, const std::optional<std::string>& lang,
               std::optional<int> faultAtScore, std::chrono::steady_clock::time_point started) {
    std::optional<Replay> replay = ReadPlayableReplay(file, DROPRACE_VERSION);
    if (!replay) return 2;
    AppContext app(PlaybackBackends(*replay, headless, lang), replay->start.seed);
    ReplayPlayer* player = StartPlayback(app, std::move(*replay));
    if (faultAtScore) ForcedFault::Spawn(*faultAtScore);
    if (headless) {
        RunFed(app.runtime(), *player);
        return PlaybackVerdict(*player);
    }
    WindowRun run;
    run.started = started;
    run.feed = player;
    switch (RunWindowed(app, run, [] { return false; })) {
        case WindowRunEnd::Quit:
        case WindowRunEnd::ScreenshotSaved:
            return 0;
        default:
            return 1;
    }
}

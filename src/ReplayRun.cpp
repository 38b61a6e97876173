/*
 * Loads a recorded round, builds an app from its seed and backends, and feeds the recording
 * through either the headless loop or the window loop, whose outcome becomes the exit code.
 */
#include "ReplayRun.h"

#include "content/ReplayPlayback.h"
#include "platform/app/FedLoop.h"
#include "platform/app/WindowLoop.h"
#include "platform/runtime/Time.h"
#include "replay/ForcedFault.h"
#include "replay/ReplayPlayer.h"

int PlayReplay(const ReplayRunOptions& options) {
    std::optional<Replay> replay = ReadPlayableReplay(options.file, DROPRACE_VERSION);
    if (!replay) return 2;
    AppContext app(PlaybackBackends(*replay, options.headless, options.lang), replay->start.seed);
    // Taken before the next statement moves the replay's contents away.
    double began = TicksToSeconds(replay->start.ticks);
    ReplayPlayer* player = StartPlayback(app, std::move(*replay));
    if (options.faultAtScore) ForcedFault::Spawn(*options.faultAtScore);
    if (options.headless) {
        RunFed(app.runtime(), *player);
        return PlaybackVerdict(*player);
    }
    WindowRun run;
    run.started = options.started;
    run.feed = player;
    run.screenshotPath = options.screenshot;
    // The option counts seconds from the replay's start, so the starting time is added: a start at
    // 12.0 with an option of 3.0 gives 15.0.
    run.screenshotAt = began + options.screenshotAt;
    run.holdOutOfFocus = !options.screenshot;
    switch (RunWindowed(app, run, [] { return false; })) {
        case WindowRunEnd::Quit:
        case WindowRunEnd::ScreenshotSaved:
            return 0;
        default:
            return 1;
    }
}

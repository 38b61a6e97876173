#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>

#include "platform/analytics/CrashReporter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "support/GameHarness.h"

namespace {

// With a file where the crash folder should be, the reporter's check fails and each start logs that
// once: the log counts the starts, and no signal handler is installed.
TEST(CrashlyticsInitTest, StartsOnceALaunchWhicheverScenesLoad) {
    std::atomic<int> starts{0};
    Log::SetSink([&starts](LogLevel level, std::string_view tag, std::string_view) {
        if (level == LogLevel::Error && tag == "crash") ++starts;
    });
    {
        GameHarness game;
        std::ofstream(game.dataDir() / "crashes") << "not a folder\n";
        game.Restart(std::make_unique<CrashReporter>(game.dataDir(), "1.0.0"));
        game.LoadGame();
        // Next rounds, then the way back to the start scene that declining consent takes.
        for (const char* scene : {"Game", "Game", "Start", "Game"}) {
            game.runtime().scenes().LoadScene(scene);
            game.RunFrames(3);
        }
        // The reporter waits for its check as it goes.
        game.Restart();
    }
    Log::SetSink({});
    EXPECT_EQ(starts.load(), 1);
}

}  // namespace

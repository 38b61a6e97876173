/*
 * Loads two scenes by turns through a SceneManager, reports frames to a StartTimeline and compares
 * the debug lines it logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/StartTimeline.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

namespace {

// The start-up benchmark reads these lines: each must come once, with its scene's name.
TEST(StartTimeline, TellsTheFirstFrameAndEachScenesFirstFrameOnce) {
    std::vector<std::string> lines;
    Log::SetDebugEnabled(true);
    Log::SetSink([&lines](LogLevel, std::string_view, std::string_view message) {
        std::string line(message);
        // The time differs from run to run, so it is cut off; a line without " after start" is
        // kept whole.
        lines.push_back(line.substr(0, line.find(" after start")));
    });
    SceneManager scenes;
    scenes.Register("Start", [] {});
    scenes.Register("Game", [] {});
    StartTimeline timeline(std::chrono::steady_clock::now());
    struct Step {
        int load;
        int frames;
    };
    // Start, Game, Start and Game show 2, 3, 1 and 1 frames: seven frames, yet three lines, as the
    // second visits add none.
    for (Step step : {Step{0, 2}, Step{1, 3}, Step{0, 1}, Step{1, 1}}) {
        scenes.LoadScene(step.load);
        scenes.MarkLoaded(*scenes.TakePendingLoad());
        for (int i = 0; i < step.frames; ++i) timeline.FrameShown(scenes);
    }
    // The sink refers to the local lines, so it is removed before an ASSERT can leave the test.
    Log::SetSink({});
    Log::SetDebugEnabled(false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("first frame shown ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("scene Start first shown ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("scene Game first shown ", 0), 0u) << lines[2];
}

}  // namespace

#pragma once

#include <chrono>
#include <vector>

class SceneManager;

// Debug lines that time a launch: when the first frame was shown, and when each scene's first
// frame was, counted from the process start and from the frame before it. The start-up
// benchmark reads them.
class StartTimeline {
public:
    explicit StartTimeline(std::chrono::steady_clock::time_point started) : started_(started) {}

    // After a frame is shown (headless: after it ran).
    void FrameShown(const SceneManager& scenes);

private:
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool shown_ = false;
    std::vector<int> scenesShown_;
};

#pragma once

#include <functional>

// Holds the loop to a steady beat, for displays that do not wait for their refresh when a
// frame is swapped: a frame that comes early waits out the rest of its time; a late one only
// moves the beat on. Where the swap does wait, frames are never early and nothing is added.
class FramePacer {
public:
    // The clock in seconds and a sleep of whole milliseconds; the defaults are SDL's.
    FramePacer(double framesPerSecond, std::function<double()> clock = {}, std::function<void(int)> sleep = {});

    // After a frame was shown.
    void EndFrame();
    double period() const { return period_; }

private:
    double period_;
    std::function<double()> clock_;
    std::function<void(int)> sleep_;
    double due_ = -1.0;
};

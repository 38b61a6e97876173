#pragma once

#include <SDL.h>

// The keys of a replay in a window: Space pauses, Right and Left step a frame on or back, 1, 2 and
// 4 set the speed, Escape quits. The game itself hears none of them.
class PlaybackControls {
public:
    void Handle(const SDL_Event& event);
    // The recorded frames to play in this displayed one.
    int FramesThisStep();
    bool quit() const { return quit_; }
    // A step back was asked for since the last call.
    bool TakeStepBack();
    // The replay has played out: it rests on its last frame until Escape.
    void End() { ended_ = true; }

private:
    int speed_ = 1;
    bool paused_ = false;
    int steps_ = 0;
    bool back_ = false;
    bool quit_ = false;
    bool ended_ = false;
};

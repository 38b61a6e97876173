#pragma once

// The platform's word that the player's progress is not being kept (the browser's storage is full
// or missing), which the game passes on to the player once a run.
class SaveTrouble {
public:
    SaveTrouble() = delete;

    // As often as the trouble is met.
    static void Report();
    // True the first time it is asked after a report, false ever after.
    static bool TakeNotice();

private:
    static inline bool reported_ = false;
    static inline bool noticed_ = false;
};

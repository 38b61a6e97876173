#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/RoundSummary.h"

// One bot run on a fresh save that holds a round count: it plays `rounds` rounds and every frame
// each racer's score is held against the height it is at.
struct SweepRun {
    std::uint32_t seed = 1;
    int countGame = 0;
    int rounds = 1;
    // Game seconds one round may take before the bot calls it stuck.
    double roundLimit = 600.0;
};

struct SweepResult {
    std::vector<RoundSummary> rounds;
    // The bot gave up on a round.
    bool stuck = false;
    // One line per round in which a racer's score and height disagreed, at the first frame they did.
    std::vector<std::string> faults;
    double gameSeconds = 0.0;
};

SweepResult PlaySweep(const SweepRun& run);

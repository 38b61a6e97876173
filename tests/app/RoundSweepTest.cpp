#include <gtest/gtest.h>

#include <string>

#include "support/RoundSweep.h"

namespace {

void ExpectEveryRoundEnds(const SweepRun& run) {
    SweepResult result = PlaySweep(run);
    EXPECT_FALSE(result.stuck);
    EXPECT_EQ(static_cast<int>(result.rounds.size()), run.rounds);
    for (const std::string& fault : result.faults) ADD_FAILURE() << fault;
}

// Seeded rounds across the saved round counts, with the seeds whose rounds once never ended at
// count 5 (a ball lifted into the hole trigger of the platform above, or one passing through a
// slab unscored), and one whose player, pressed on a hole's edge, was thrown back up into the hole
// above: each round ends, and every racer's score keeps to the platform it is on.
TEST(RoundSweepTest, EveryRoundEndsWithEveryScoreRight) {
    for (const SweepRun& run : {SweepRun{1, 5, 1}, {206, 5, 1}, {80, 5, 2}, {100, 0, 1}, {101, 1, 1}, {102, 2, 1},
                                {103, 3, 1}, {104, 4, 1}, {117, 17, 1}, {130, 30, 1}, {9453, 22, 3}}) {
        SCOPED_TRACE(::testing::Message() << "seed " << run.seed << ", round count " << run.countGame);
        ExpectEveryRoundEnds(run);
    }
}

}  // namespace

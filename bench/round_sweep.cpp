// The soak: seeded bot runs from every saved round count, each several rounds long, with every
// racer's score held against its height every frame. It counts the rounds that ended. Each run has
// a seed of its own, so that round counts from 5 on, which draw alike, still play other courses.
//   build/release/round_sweep [--seeds N] [--first-seed S] [--from C] [--to C] [--rounds R]
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "platform/runtime/Log.h"
#include "support/RoundSweep.h"

int main(int argc, char** argv) {
    int seeds = 10;
    std::uint32_t firstSeed = 1;
    int from = 0;
    int to = 30;
    int rounds = 3;
    CLI::App cli{"Seeded headless bot rounds across saved round counts"};
    cli.add_option("--seeds", seeds, "seeds per saved round count")->check(CLI::PositiveNumber);
    cli.add_option("--first-seed", firstSeed, "the seed of the first run; each run takes the next");
    cli.add_option("--from", from, "the lowest saved round count");
    cli.add_option("--to", to, "the highest saved round count");
    cli.add_option("--rounds", rounds, "rounds each run plays")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    // The game's own warnings would drown the figures; a stuck round's line is an error and stays.
    Log::SetSink([](LogLevel level, std::string_view tag, std::string_view message) {
        if (level == LogLevel::Error) fmt::print(stderr, "[{}] {}\n", tag, message);
    });

    auto began = std::chrono::steady_clock::now();
    int runs = 0;
    int started = 0;
    int ended = 0;
    int stuck = 0;
    int faultyRounds = 0;
    double gameSeconds = 0.0;
    for (int count = from; count <= to; ++count) {
        for (int i = 0; i < seeds; ++i) {
            auto seed = firstSeed + static_cast<std::uint32_t>(count * seeds + i);
            SweepResult result = PlaySweep({seed, count, rounds, 600.0});
            ++runs;
            int played = static_cast<int>(result.rounds.size());
            started += played + (result.stuck ? 1 : 0);
            ended += played;
            stuck += result.stuck ? 1 : 0;
            faultyRounds += static_cast<int>(result.faults.size());
            gameSeconds += result.gameSeconds;
            if (result.stuck) fmt::print("stuck: seed {} countGame {} after {} rounds\n", seed, count, played);
            for (const std::string& fault : result.faults) fmt::print("score: {}\n", fault);
            std::fflush(stdout);
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("runs {}  rounds started {}  ended {}  stuck {}  rounds with a score fault {}\n", runs, started, ended,
               stuck, faultyRounds);
    fmt::print("game time {:.0f} s  wall time {:.1f} s  ({:.0f}x real time)\n", gameSeconds, wall, gameSeconds / wall);
    return stuck == 0 && faultyRounds == 0 ? 0 : 1;
}

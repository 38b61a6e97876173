// One headless frame of a 24-platform race against the physics it contains.
//   build/release/frame_bench
#include <benchmark/benchmark.h>

#include <chrono>

#include "autoplay/AutoPlayer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "race/ControllerEnemy.h"
#include "race/ControllerLvl.h"
#include "race/Var.h"
#include "support/CourseSeeds.h"
#include "support/GameHarness.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Three opponents racing down 24 platforms while the player waits on the first.
struct Race {
    Race() : game(SeedForLateCourseOf(24)) {
        game.Prefs().SetInt(Var::COUNT_GAME, 5);
        game.LoadGame();
        game.RunSeconds(1.1);
        game.Tap("ButtonStart");
        game.RunUntil([] { return ControllerLvl::isGame; }, 10.0);
        // Let the opponents spread down the course.
        game.RunSeconds(5.0);
    }
    GameHarness game;
};

// "physics_share": the part of the frame spent in the fixed steps; a frame within 1.5 times its
// physics has a share of at least 0.67.
void GameFrame(benchmark::State& state) {
    Race race;
    Runtime& runtime = race.game.runtime();
    double physicsBefore = runtime.fixedStepWallSeconds();
    auto began = std::chrono::steady_clock::now();
    for (auto _ : state) runtime.Frame(kFrame);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["physics_share"] = (runtime.fixedStepWallSeconds() - physicsBefore) / wall;
    state.counters["platforms"] = static_cast<double>(ControllerLvl::instance->sizeLvl);
    state.counters["racers"] = static_cast<double>(ControllerEnemy::instance->players.size());
}
// Both run 50 s of game time, so that they see the same stretch of the race.
BENCHMARK(GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One fixed step of the same scene's physics alone, with the platforms standing still.
void PhysicsStep(benchmark::State& state) {
    Race race;
    auto* physics = race.game.runtime().services().Get<PhysicsWorld>();
    for (auto _ : state) physics->FixedStep(Time::fixedDeltaTime());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(2500);

// A whole bot round of the same course, from the start menu to the results: the counter
// "speedup" is game time played per second of wall time.
void AutoplayRound(benchmark::State& state) {
    double played = 0.0;
    for (auto _ : state) {
        GameHarness game(SeedForLateCourseOf(24));
        game.Prefs().SetInt(Var::COUNT_GAME, 5);
        bool done = false;
        GameObject* host = GameObject::Create("AutoPlayer");
        DontDestroyOnLoad(host);
        auto* bot = host->AddComponent<AutoPlayer>();
        bot->onDone = [&done] { done = true; };
        game.LoadGame();
        game.RunUntil([&done] { return done; }, 300.0);
        played += game.Now();
    }
    state.counters["speedup"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(AutoplayRound)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

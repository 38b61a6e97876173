#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "content/Scenes.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/app/AppContext.h"
#include "platform/app/WindowLoop.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/system/RecordingSystem.h"
#include "support/TempDir.h"

// Run under a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/idle_menu_bench
namespace {

using Clock = std::chrono::steady_clock;

// The game's own window loop on the start menu, nobody touching it: how much of one core the
// process takes over 5 s (GL driver threads included), after a second to settle.
void IdleStartMenu(benchmark::State& state) {
    for (auto _ : state) {
        TempDir dir;
        Backends backends;
        backends.prefs = SqlitePreferenceStore::Open(dir.path());
        backends.analytics = std::make_unique<RecordingAnalytics>();
        backends.system = std::make_unique<RecordingSystem>();
        backends.audio = std::make_unique<RecordingAudio>();
        backends.settings = std::make_unique<BuildSettings>();
        AppContext app(std::move(backends), 1);
        RegisterScenes(app.runtime().scenes());
        LoadScene(0);
        WindowRun run;
        run.holdOutOfFocus = false;
        Clock::time_point start = Clock::now();
        Clock::time_point measuredFrom{};
        std::clock_t cpuFrom = 0;
        int frames = 0;
        auto done = [&] {
            Clock::time_point now = Clock::now();
            if (measuredFrom == Clock::time_point{} && now - start >= std::chrono::seconds(1)) {
                measuredFrom = now;
                cpuFrom = std::clock();
                frames = 0;
            }
            ++frames;
            return measuredFrom != Clock::time_point{} && now - measuredFrom >= std::chrono::seconds(5);
        };
        if (RunWindowed(app, run, done) != WindowRunEnd::Quit) {
            state.SkipWithError("no window: run under xvfb-run");
            return;
        }
        double wall = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
        double cpu = static_cast<double>(std::clock() - cpuFrom) / CLOCKS_PER_SEC;
        state.counters["cores"] = cpu / wall;
        state.counters["frames_per_s"] = frames / wall;
    }
}
BENCHMARK(IdleStartMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

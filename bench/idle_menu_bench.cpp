#include <SDL.h>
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
#include "texts/PrivacyPolicyApplyWindow.h"

// Run under a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/idle_menu_bench
namespace {

using Clock = std::chrono::steady_clock;

// The game's own window loop on the start menu of a returning player: how much of one core the
// process takes over 5 s (GL driver threads included), 3 s in, when an untouched menu has come to
// rest at half the display's rate, or while the mouse keeps moving over it at the full rate.
// The player moving the mouse over the menu all along, or nobody touching it at all.
void StartMenu(benchmark::State& state, bool touched) {
    for (auto _ : state) {
        TempDir dir;
        Backends backends;
        backends.prefs = SqlitePreferenceStore::Open(dir.path());
        // A player who accepted the privacy policy before: the start menu comes up at once.
        backends.prefs->SetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 1);
        backends.analytics = std::make_unique<RecordingAnalytics>();
        backends.system = std::make_unique<RecordingSystem>();
        backends.audio = std::make_unique<RecordingAudio>();
        backends.settings = std::make_unique<BuildSettings>();
        AppContext app(std::move(backends), 1);
        RegisterScenes(app.runtime().scenes());
        RegisterResources(app.runtime().resources());
        LoadScene(0);
        WindowRun run;
        run.holdOutOfFocus = false;
        Clock::time_point start = Clock::now();
        Clock::time_point measuredFrom{};
        std::clock_t cpuFrom = 0;
        int frames = 0;
        auto done = [&] {
            Clock::time_point now = Clock::now();
            if (measuredFrom == Clock::time_point{} && now - start >= std::chrono::seconds(3)) {
                measuredFrom = now;
                cpuFrom = std::clock();
                frames = 0;
            }
            ++frames;
            if (touched) {
                SDL_Event move{};
                move.type = SDL_MOUSEMOTION;
                move.motion.x = 10 + frames % 50;
                move.motion.y = 10;
                SDL_PushEvent(&move);
            }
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
void IdleStartMenu(benchmark::State& state) { StartMenu(state, false); }
void TouchedStartMenu(benchmark::State& state) { StartMenu(state, true); }
BENCHMARK(IdleStartMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(TouchedStartMenu)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

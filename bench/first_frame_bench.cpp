#include <benchmark/benchmark.h>

#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// From a process start to its first frame on screen (the splash), as the game itself logs it:
// each run is a fresh process on a fresh save, so fonts, shapes and shaders are all made cold.
// Run under a display: xvfb-run -a build/release/first_frame_bench. DROPRACE_BINARY names
// another game binary to measure, for a comparison.
namespace {

std::string Binary() {
    const char* given = std::getenv("DROPRACE_BINARY");
    return given != nullptr ? given : std::string(DROPRACE_BINARY_DIR) + "/droprace";
}

// The milliseconds the run logged, or a negative number when it logged none.
double OneStart() {
    TempDir dir;
    std::string log = (dir / "log.txt").string();
    std::string command = Binary() + " --verbose --data-dir '" + (dir / "data").string() + "' --screenshot '" +
                          (dir / "shot.png").string() + "' --at 0.3 2> '" + log + "' > /dev/null";
    if (std::system(command.c_str()) != 0) return -1.0;
    std::ifstream in(log);
    std::regex shown(R"(first frame shown (\d+) ms after start)");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, shown)) return std::stod(match[1].str());
    }
    return -1.0;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    std::vector<double> runs;
    for (auto _ : state) {
        double ms = OneStart();
        if (ms < 0.0) {
            state.SkipWithError("the game showed no frame (no display?)");
            return;
        }
        runs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(runs.begin(), runs.end());
    state.counters["median_ms"] = runs[runs.size() / 2];
    state.counters["min_ms"] = runs.front();
    state.counters["max_ms"] = runs.back();
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

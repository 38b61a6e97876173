// The frame's share of refusing a 100 MB reply, and the memory it takes: a local server streams
// 100 MB to a record request capped at 256 KiB and to a picture request capped at 4 MiB, polled
// once a frame as the game does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "ads/KorvaneAdsIcon.h"
#include "platform/net/CurlHttpService.h"
#include "support/LocalHttpServer.h"

namespace {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RefuseHundredMegabytes(benchmark::State& state) {
    auto cap = static_cast<std::size_t>(state.range(0));
    LocalHttpServer server;
    LocalHttpServer::Reply huge;
    huge.kind = LocalHttpServer::Reply::Kind::Stream;
    huge.streamBytes = 100u << 20;
    server.Serve("/huge", huge);
    CurlHttpService http;
    double longestPoll = 0.0;
    double polls = 0.0;
    double before = PeakResidentMiB();
    for (auto _ : state) {
        HttpRequest request = http.Get(server.base() + "/huge", cap);
        while (!request.Done()) {
            auto began = std::chrono::steady_clock::now();
            http.Poll();
            longestPoll = std::max(longestPoll, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
            polls += 1.0;
        }
        benchmark::DoNotOptimize(request.TakeResult());
    }
    state.counters["longest_poll_ms"] = longestPoll * 1000.0;
    state.counters["polls_per_refusal"] = polls / static_cast<double>(state.iterations());
    state.counters["peak_rss_growth_MiB"] = PeakResidentMiB() - before;
    state.counters["server_sent_MiB"] = static_cast<double>(server.streamedBytes()) / (1024.0 * 1024.0 * state.iterations());
}

BENCHMARK(RefuseHundredMegabytes)
    ->Arg(static_cast<long>(KorvaneAdsIcon::kMaxRecordBytes))
    ->Arg(static_cast<long>(KorvaneAdsIcon::kMaxPictureBytes))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();

// "Start" of each law page through its page function, with the worked examples as input: the
// time from the texts typed to the writes and the worked solution.
#include <benchmark/benchmark.h>

#include "pages/page_list.h"

namespace {

void RunStart(benchmark::State& state, const PageDescription& page, PageInput input) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}

void KeplerStart(benchmark::State& state) {
    RunStart(state, KeplerPage(),
             {.texts = {"1", "11,86", "1", ""}, .choice = -1, .separator = ','});
}
BENCHMARK(KeplerStart);

void GravitationStart(benchmark::State& state) {
    RunStart(state, GravitationPage(),
             {.texts = {"1,98e20", "5,974e24", "", "384400"}, .choice = -1, .separator = ','});
}
BENCHMARK(GravitationStart);

void GravitationalAccelerationStart(benchmark::State& state) {
    RunStart(state, GravitationalAccelerationPage(),
             {.texts = {"9,80665", "", "6371"}, .choice = -1, .separator = ','});
}
BENCHMARK(GravitationalAccelerationStart);

} // namespace

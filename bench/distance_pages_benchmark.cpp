// Each distance page's "Start" through its page function: the time from the texts typed to the
// writes and the worked solution, without any window around it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pages/page_list.h"

namespace {

// Runs one page on one set of texts. The input is built once before the timed loop and is const,
// so every iteration starts from the same texts and only the call of Start and the freeing of its
// result are measured.
void RunStart(benchmark::State& state, const PageDescription& page,
              std::vector<std::string> texts) {
    // The texts stand in the order of the page's fields and use the decimal comma, so "0,5" is one
    // half.
    const PageInput input{.texts = std::move(texts), .choice = -1, .separator = ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}

void TrigonometricStart(benchmark::State& state) {
    RunStart(state, TrigonometricPage(), {"", "", "", "0,5"});
}
BENCHMARK(TrigonometricStart);

void OnlyDistanceStart(benchmark::State& state) {
    RunStart(state, OnlyDistancePage(), {"50", "326,15", ""});
}
BENCHMARK(OnlyDistanceStart);

void OnlyModulusStart(benchmark::State& state) {
    RunStart(state, OnlyModulusPage(), {"5", "", ""});
}
BENCHMARK(OnlyModulusStart);

void BothMagnitudesStart(benchmark::State& state) {
    // The same values as the window benchmark's BothMagnitudes run, there typed with a point;
    // change both together, or the two times no longer compare.
    RunStart(state, BothMagnitudesPage(), {"10", "5", "", "", ""});
}
BENCHMARK(BothMagnitudesStart);

void ApparentAndModulusStart(benchmark::State& state) {
    RunStart(state, ApparentAndModulusPage(), {"10", "5", "", "", ""});
}
BENCHMARK(ApparentAndModulusStart);

void AbsoluteAndModulusStart(benchmark::State& state) {
    RunStart(state, AbsoluteAndModulusPage(), {"5", "5", "", "", ""});
}
BENCHMARK(AbsoluteAndModulusStart);

void DistanceAndApparentStart(benchmark::State& state) {
    RunStart(state, DistanceAndApparentPage(), {"100", "", "10", "", ""});
}
BENCHMARK(DistanceAndApparentStart);

void DistanceAndAbsoluteStart(benchmark::State& state) {
    RunStart(state, DistanceAndAbsolutePage(), {"100", "", "0", "", ""});
}
BENCHMARK(DistanceAndAbsoluteStart);

void StarToStarStart(benchmark::State& state) {
    // Fifteen texts in the field order of the window benchmark's StarToStar run. The minus sign
    // stands on all three parts of -16, -42, -58, not on the first alone.
    RunStart(state, StarToStarPage(),
             {"8,6", "25,04", "6", "45", "8,9", "18", "36", "56,3", "-16", "-42", "-58", "38", "47",
              "1", ""});
}
BENCHMARK(StarToStarStart);

} // namespace

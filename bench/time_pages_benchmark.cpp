// "Start" of the time measures and equation-of-time pages through their page functions.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "pages/page_list.h"

namespace {

// One value typed into the field of the given index (0 years ... 8 seconds): years make all
// nine conversions run, seconds only the last.
void TimeMeasuresStart(benchmark::State& state) {
    const PageDescription& page = TimeMeasuresPage();
    PageInput input{.texts = std::vector<std::string>(9), .choice = -1, .separator = ','};
    input.texts[static_cast<std::size_t>(state.range(0))] = "1,5";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}
BENCHMARK(TimeMeasuresStart)->Arg(0)->Arg(4)->Arg(8);

// Every step runs; the sidereal time passes midnight. The second row carries a longitude of
// 7E299 into the day at once.
void EquationOfTimeStart(benchmark::State& state) {
    const std::vector<std::vector<std::string>> inputs = {
        {"19", "7", "21", "30", "-10"},
        {"19", "7", "21", "30", "7E299"},
    };
    const PageDescription& page = EquationOfTimePage();
    const PageInput input{
        .texts = inputs[static_cast<std::size_t>(state.range(0))], .choice = -1, .separator = ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}
BENCHMARK(EquationOfTimeStart)->Arg(0)->Arg(1);

} // namespace

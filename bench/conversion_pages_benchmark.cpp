// "Start" of the temperature and angle pages through their page functions, from the typed texts
// to every text written and the worked solution.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pages/page_list.h"

namespace {

void TemperatureStart(benchmark::State& state) {
    const PageDescription& page = TemperaturePage();
    const PageInput input{
        .texts = {"37,5"}, .choice = static_cast<int>(state.range(0)), .separator = ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}
BENCHMARK(TemperatureStart)->DenseRange(0, 5)->ArgName("item");

void AngleStart(benchmark::State& state, const std::vector<std::string>& typed) {
    const PageDescription& page = AnglePage();
    const PageInput input{.texts = typed, .choice = -1, .separator = ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
    }
}
// All seven steps run from degrees and minutes; from the sine steps 5 to 7, from the tangent
// step 7 only.
BENCHMARK_CAPTURE(AngleStart, degrees_minutes,
                  std::vector<std::string>{"12", "30", "", "", "", "", "", "", ""});
BENCHMARK_CAPTURE(AngleStart, sine,
                  std::vector<std::string>{"", "", "", "", "", "", "0,5", "", ""});
BENCHMARK_CAPTURE(AngleStart, tangent,
                  std::vector<std::string>{"", "", "", "", "", "", "", "", "1"});

} // namespace

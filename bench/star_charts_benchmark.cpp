// Opening the star diagrams on a file of 10,000 stars: every record read through a handle of
// its own and turned into the points of both charts, the texts in varied forms (decimal and
// sexagesimal coordinates, both separators, ranges of spectral classes, some stars that cannot
// be placed). Beside it, the two halves alone: reading the file, and the chart data from
// records already in memory.
#include <vector>

#include <benchmark/benchmark.h>

#include "charts/star_charts.h"
#include "varied_star_file.h"

namespace {

constexpr int Stars = 10'000;

const VariedStarFile& BenchFile() {
    static const VariedStarFile file(Stars);
    return file;
}

void OpenDiagramsOfTenThousandStars(benchmark::State& state) {
    const std::string& path = BenchFile().Path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChartsOfRecords(ReadEveryRecord(path)));
    }
    state.SetItemsProcessed(state.iterations() * Stars);
}
BENCHMARK(OpenDiagramsOfTenThousandStars)->Unit(benchmark::kMillisecond);

void ReadTenThousandRecords(benchmark::State& state) {
    const std::string& path = BenchFile().Path();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadEveryRecord(path));
    }
    state.SetItemsProcessed(state.iterations() * Stars);
}
BENCHMARK(ReadTenThousandRecords)->Unit(benchmark::kMillisecond);

void ChartDataOfTenThousandRecords(benchmark::State& state) {
    const std::vector<StarRecord> records = ReadEveryRecord(BenchFile().Path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChartsOfRecords(records));
    }
    state.SetItemsProcessed(state.iterations() * Stars);
}
BENCHMARK(ChartDataOfTenThousandRecords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Opening the star diagrams on a file of 10,000 stars: every record read through a handle of
// its own and turned into the points of both charts, the texts in varied forms (decimal and
// sexagesimal coordinates, both separators, ranges of spectral classes, some stars that cannot
// be placed). Beside it, the two halves alone: reading the file, and the chart data from
// records already in memory.
//
// The file lies in the temporary folder and is removed at the end.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "charts/star_charts.h"
#include "stars/star_file.h"

namespace {

constexpr int Stars = 10'000;

StarRecord VariedStar(int number) {
    static const char* const Classes[] = {"A1V", "K1,5III", "M1-2Ia-Iab", "F5IV-V",
                                          "G2V", "B8Ia",    "O9,5V",      "K5III"};
    static const char* const Ascensions[] = {"6,75", "14h15m40s", "18 36 56", "5:55:10,3"};
    static const char* const Declinations[] = {"-16,72", "+19°10'57\"", "-60 50 2", "7.41"};
    StarRecord record{};
    record.name.Set("Stern " + std::to_string(number));
    record.constellation.Set("Orion");
    record.spectralClass.Set(number % 97 == 0 ? "Q" : Classes[number % 8]);
    record.rightAscension.Set(Ascensions[number % 4]);
    record.declination.Set(Declinations[(number / 4) % 4]);
    record.magnitude.Set(std::to_string(number % 7) + ",25");
    record.distance.Set(number % 101 == 0 ? "0" : std::to_string(1 + number % 500) + ".5");
    record.SetNorth(number % 2 == 0);
    return record;
}

class StarsFile {
public:
    StarsFile() {
        path_ = (std::filesystem::temp_directory_path() /
                 ("zenitor-charts-bench-" + std::to_string(::getpid()) + ".dat"))
                    .string();
        StarFile file;
        file.BindName(path_);
        Checked(file, [&] { file.CreateEmpty(); });
        for (int number = 0; number < Stars; ++number) {
            Checked(file, [&] { file.WriteNext(VariedStar(number)); });
        }
        Checked(file, [&] { file.CloseStarFile(); });
    }
    ~StarsFile() { std::filesystem::remove(path_); }
    StarsFile(const StarsFile&) = delete;
    StarsFile& operator=(const StarsFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const StarsFile& BenchFile() {
    static const StarsFile file;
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

// Star files to and from CSV with 100,000 stars: the CSV text of the records, reading and
// checking it back into records, one field of 16 MiB, and both ways through files (the star file
// read through a handle of its own, the target written and renamed into place). The files lie in
// the temporary folder and are removed at the end.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "exchange/star_exchange.h"
#include "stars/whole_files.h"

namespace {

constexpr int Stars = 100'000;

// Texts of every kind the writer meets: umlauts, quotes and separators to quote, blanked
// records.
std::vector<StarRecord> Records() {
    std::vector<StarRecord> records(Stars);
    for (int number = 0; number < Stars; ++number) {
        StarRecord& record = records[static_cast<std::size_t>(number)];
        if (number % 50 == 49) {
            continue; // blanked
        }
        record.name.Set(number % 10 == 0 ? "Stern \"" + std::to_string(number) + "\""
                                         : "Stern " + std::to_string(number));
        record.constellation.Set(number % 3 == 0 ? "Großer Bär" : "Orion; Gürtel");
        record.spectralClass.Set("K1,5III");
        record.rightAscension.Set(std::to_string(number % 24) + ",75");
        record.declination.Set("-16,72");
        record.magnitude.Set("1,25");
        record.distance.Set(std::to_string(number % 500));
        record.SetNorth(number % 2 == 0);
    }
    return records;
}

std::string TemporaryPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("zenitor-csv-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

void CsvTextOfRecords(benchmark::State& state) {
    const std::vector<StarRecord> records = Records();
    for (auto _ : state) {
        benchmark::DoNotOptimize(StarCsvText(records));
    }
    state.SetItemsProcessed(state.iterations() * Stars);
}
BENCHMARK(CsvTextOfRecords)->Unit(benchmark::kMillisecond);

void ReadingAndCheckingCsv(benchmark::State& state) {
    const std::string text = StarCsvText(Records());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadStarCsv(text));
    }
    state.SetItemsProcessed(state.iterations() * Stars);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadingAndCheckingCsv)->Unit(benchmark::kMillisecond);

// One quoted field of 16 MiB over many lines: libcsv's buffer grows with the field, not by a
// small block at a time.
void ReadingOneLongField(benchmark::State& state) {
    std::string text = "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);"
                       "Größenklasse;Entfernung (pc);Nördl.Sternhimmel\n\"";
    const std::string line(1023, 'x');
    while (text.size() < (std::size_t{16} << 20)) {
        text += line + "\n";
    }
    text += "\";;;;;;;ja\n";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadStarCsv(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadingOneLongField)->Unit(benchmark::kMillisecond);

void ExportAndImportThroughFiles(benchmark::State& state) {
    const std::string stars = TemporaryPath("sterne.txt");
    const std::string csv = TemporaryPath("sterne.csv");
    const std::string copy = TemporaryPath("kopie.txt");
    WriteEveryRecord(stars, Records());
    for (auto _ : state) {
        ExportStarFileToCsv(stars, csv);
        ImportStarCsv(CheckStarCsvFile(csv), copy);
    }
    state.SetItemsProcessed(state.iterations() * Stars);
    for (const std::string& path : {stars, csv, copy}) {
        std::filesystem::remove(path);
    }
}
BENCHMARK(ExportAndImportThroughFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

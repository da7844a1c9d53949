// Star files of 1,000,000 records (169 MB), worked record by record through StarFile: appending,
// listing and searching for the last record by name, each record read on its own; then the
// window's listing and search commands themselves, which read ahead in large blocks. Beside
// them, reading the same file in large blocks shows what the disk cache can give at best.
//
// The file lies in the temporary folder (or ZENITOR_BENCH_DIR) and is removed at the end, also
// when the run is stopped with Ctrl+C.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "database/database_file_commands.h"
#include "stars/star_file.h"

namespace {

constexpr std::int64_t Records = 1'000'000;
constexpr std::int64_t FileBytes = Records * static_cast<std::int64_t>(sizeof(StarRecord));

std::string benchFile;

void RemoveBenchFile() {
    if (!benchFile.empty()) {
        ::unlink(benchFile.c_str());
    }
}

extern "C" void RemoveAndStop(int signal) {
    RemoveBenchFile();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

StarRecord NumberedStar(std::int64_t number) {
    StarRecord record{};
    record.name.Set("Stern " + std::to_string(number));
    record.constellation.Set("Großer Bär");
    record.spectralClass.Set("G2V");
    record.rightAscension.Set("14,66");
    record.declination.Set("-60,83");
    record.magnitude.Set("-0,27");
    record.distance.Set("1,35");
    record.SetNorth(false);
    return record;
}

void AppendAll() {
    StarFile file;
    file.BindName(benchFile);
    Checked(file, [&] { file.CreateEmpty(); });
    for (std::int64_t i = 0; i < Records; ++i) {
        Checked(file, [&] { file.WriteNext(NumberedStar(i)); });
    }
    Checked(file, [&] { file.CloseStarFile(); });
}

void EnsureFile() {
    std::error_code error;
    if (std::filesystem::file_size(benchFile, error) != static_cast<std::uintmax_t>(FileBytes)) {
        AppendAll();
    }
}

// "DS in Datei schreiben" a million times, without reopening: the file grows record by record.
void BM_AppendRecordByRecord(benchmark::State& state) {
    for (auto _ : state) {
        AppendAll();
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.SetItemsProcessed(state.iterations() * Records);
}

// "Dateiinhalt ausgeben": while not at the end, read the next record.
void BM_ListRecordByRecord(benchmark::State& state) {
    EnsureFile();
    for (auto _ : state) {
        StarFile file;
        file.BindName(benchFile);
        Checked(file, [&] { file.OpenExisting(); });
        StarRecord record{};
        while (!Checked(file, [&] { return file.AtEnd(); })) {
            Checked(file, [&] { file.ReadNext(record); });
        }
        benchmark::DoNotOptimize(record);
        Checked(file, [&] { file.CloseStarFile(); });
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.SetItemsProcessed(state.iterations() * Records);
}

// "DS suchen und ausgeben" for the last star: each record read and its name compared.
void BM_SearchLastByName(benchmark::State& state) {
    EnsureFile();
    const std::string wanted = NumberedStar(Records - 1).name.Get();
    for (auto _ : state) {
        StarFile file;
        file.BindName(benchFile);
        Checked(file, [&] { file.OpenExisting(); });
        StarRecord record{};
        bool found = false;
        while (!found && !Checked(file, [&] { return file.AtEnd(); })) {
            Checked(file, [&] { file.ReadNext(record); });
            found = record.name.Get() == wanted;
        }
        if (!found) {
            state.SkipWithError("the last star was not found");
        }
        Checked(file, [&] { file.CloseStarFile(); });
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.SetItemsProcessed(state.iterations() * Records);
}

// The bound: the whole file read in blocks of 1 MiB, as "cat FILE > /dev/null" does.
void BM_ReadInLargeBlocks(benchmark::State& state) {
    EnsureFile();
    std::vector<char> block(1 << 20);
    for (auto _ : state) {
        const int handle = ::open(benchFile.c_str(), O_RDONLY);
        std::int64_t total = 0;
        for (ssize_t n; (n = ::read(handle, block.data(), block.size())) > 0;) {
            total += n;
        }
        ::close(handle);
        if (total != FileBytes) {
            state.SkipWithError("short read");
        }
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
}

// The window's controls as the commands see them, keeping nothing but texts.
// The window as the commands see it: the texts it holds; the outcome of the last command.
struct BenchWindow {
    StarDatabase database;
    DatabaseTexts texts;
    DatabaseOutcome last;

    BenchWindow() { database.StarFile.BindName(benchFile); }

    // The text the last command wrote into the file name field last, or "<untouched>".
    std::string FileNameWritten() const {
        std::string written = "<untouched>";
        for (const DatabaseWrite& write : last.writes) {
            const auto* field = std::get_if<FieldText>(&write);
            if (field != nullptr && field->field == DatabaseField::FileName) {
                written = field->text;
            }
        }
        return written;
    }
};

// "Dateiinhalt ausgeben" on the file just bound: the whole file, 17 rows shown.
void BM_ListCommand(benchmark::State& state) {
    EnsureFile();
    BenchWindow window;
    for (auto _ : state) {
        window.last = ListStarFile(window.database, window.texts);
    }
    if (window.last.failure ||
        window.database.CurrentStar.name.Get() != NumberedStar(Records - 1).name.Get()) {
        state.SkipWithError("the listing did not reach the last star");
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.SetItemsProcessed(state.iterations() * Records);
}

// "DS suchen und ausgeben" for the last star.
void BM_SearchCommand(benchmark::State& state) {
    EnsureFile();
    BenchWindow window;
    window.texts.searchedName = NumberedStar(Records - 1).name.Get();
    for (auto _ : state) {
        window.last = SearchStar(window.database, window.texts);
    }
    if (window.last.failure || window.FileNameWritten() != "") {
        state.SkipWithError("the last star was not found");
    }
    state.SetBytesProcessed(state.iterations() * FileBytes);
    state.SetItemsProcessed(state.iterations() * Records);
}

BENCHMARK(BM_AppendRecordByRecord)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ListRecordByRecord)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchLastByName)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadInLargeBlocks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListCommand)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchCommand)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("ZENITOR_BENCH_DIR");
    const std::filesystem::path base =
        folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    benchFile = (base / ("zenitor-bench-" + std::to_string(::getpid()) + ".stars")).string();
    std::signal(SIGINT, RemoveAndStop);
    std::signal(SIGTERM, RemoveAndStop);
    std::atexit(RemoveBenchFile);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The peak memory of zenitor-sterne on large files, as the operating system measures it for the
// finished program: "list" and "export" of a star file of 1 GiB (a sparse file of blanked
// records, which costs no disk), and "import" of a CSV file of 100 MB. Reading records one
// block after the other keeps the first two at a few MiB, whatever the file's size; import
// holds the CSV file's bytes and little more. The files lie in the temporary folder and are
// removed at the end.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t StarFileBytes = std::uintmax_t{1} << 30;
constexpr std::uintmax_t CsvBytes = 100'000'000;

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path path =
            fs::temp_directory_path() / ("zenitor-tool-memory-" + std::to_string(::getpid()));
        fs::create_directory(path);
        std::ofstream(path / "sterne.txt").close();
        fs::resize_file(path / "sterne.txt", StarFileBytes);
        std::ofstream csv(path / "liste.csv", std::ios::binary);
        csv << "Name;Sternbild;Spektralklasse;Rektaszension (h);Deklination (°);Größenklasse;"
               "Entfernung (pc);Nördl.Sternhimmel\r\n";
        std::uintmax_t written = 0;
        for (int star = 0; written < CsvBytes; ++star) {
            const std::string line = "Stern " + std::to_string(star) + ";Großer Hund;A1V;" +
                                     std::to_string(star % 24) + ",5;-16,72;-1,46;" +
                                     std::to_string(star % 1000) + ",64;ja\r\n";
            csv << line;
            written += line.size();
        }
        return path;
    }();
    return folder;
}

// Runs the program with its output to /dev/null; its peak memory in bytes.
double PeakMemoryOf(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (::chdir(Folder().c_str()) == 0) {
            ::execv(ZENITOR_STAR_TOOL, argv.data());
        }
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss * 1024.0 : -1.0;
}

void Report(benchmark::State& state, double peak, std::uintmax_t input) {
    state.counters["peak_MiB"] = peak / (1 << 20);
    state.counters["peak_bytes_per_input_byte"] = peak / static_cast<double>(input);
}

void ListOfAGibibyteStarFile(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        Report(state, PeakMemoryOf({"zenitor-sterne", "list", "sterne.txt"}), StarFileBytes);
    }
}
BENCHMARK(ListOfAGibibyteStarFile)->Iterations(1)->Unit(benchmark::kSecond);

void ExportOfAGibibyteStarFile(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        Report(state, PeakMemoryOf({"zenitor-sterne", "export", "sterne.txt"}), StarFileBytes);
    }
}
BENCHMARK(ExportOfAGibibyteStarFile)->Iterations(1)->Unit(benchmark::kSecond);

void ImportOfAHundredMegabyteCsvFile(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        Report(state,
               PeakMemoryOf({"zenitor-sterne", "import", "liste.csv", "neu.txt", "--ersetzen"}),
               CsvBytes);
    }
}
BENCHMARK(ImportOfAHundredMegabyteCsvFile)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return 0;
}

// zenitor-sterne on a star file of 1,000,000 varied records (169 MB) and its CSV file, side by
// side with the programs that only read the same files: "list" and "export" (to standard
// output) against `cat` of the star file, "import" against `wc -l` of the CSV file. Each program
// runs as a process of its own with its output to /dev/null, its files already in the page
// cache; the figures are the wall-clock time and the processor time (user and system) of the
// finished process, the median, least and most of the repetitions, and the ratio of the medians
// to the yardstick's; and the peak memory. import writes its star file and flushes it to the
// disk, which the wall-clock time includes and the processor time hardly does. It is measured
// three ways: into a new star file (the one before removed, untimed); the same under
// `eatmydata` (Debian's package of that name), which makes the flush to the disk a no-op, so
// that the difference is the flush (skipped where eatmydata is not installed); and with
// --ersetzen over the star file of the run before, which adds removing the old 169 MB. Beside
// them, what writing the star file alone to the disk takes: `dd` copying the finished star
// file and flushing the copy (conv=fsync), the least any import can take on the clock.
//
//   star_tool_speed_benchmark [REPETITIONS [RECORDS]]     (default 7 times, 1000000 records)
//
// The files lie in the temporary folder ($TMPDIR) and are removed at the end. Not a test: the
// figures depend on the machine and on what else it does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "spread.h"
#include "varied_star_file.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    double wall;      // ms
    double processor; // ms, user and system
    double peakMiB;
};

// Runs the program with its output to /dev/null.
Run RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", arguments[0].c_str());
        std::exit(1);
    }
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return {wall, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Measured {
    std::string name;
    std::vector<Run> runs;

    Spread Of(double Run::*figure) const {
        std::vector<double> values;
        for (const Run& run : runs) {
            values.push_back(run.*figure);
        }
        return SpreadOf(values);
    }
};

void Print(const Measured& measured, const Measured& yardstick) {
    const Spread wall = measured.Of(&Run::wall);
    const Spread processor = measured.Of(&Run::processor);
    std::printf("  %-34s %7.1f %7.1f %7.1f %6.1fx   %7.1f %7.1f %7.1f %6.1fx   %6.1f\n",
                measured.name.c_str(), wall.median, wall.least, wall.most,
                wall.median / yardstick.Of(&Run::wall).median, processor.median, processor.least,
                processor.most, processor.median / yardstick.Of(&Run::processor).median,
                measured.Of(&Run::peakMiB).most);
}

} // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int records = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1'000'000;
    const fs::path folder =
        fs::temp_directory_path() / ("zenitor-tool-speed-" + std::to_string(::getpid()));
    fs::create_directory(folder);
    const std::string starFile = (folder / "sterne.txt").string();
    const std::string csvFile = (folder / "sterne.csv").string();
    const std::string imported = (folder / "neu.txt").string();
    {
        std::ofstream out(starFile, std::ios::binary);
        for (int number = 0; number < records; ++number) {
            const StarRecord record = VariedStar(number);
            out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    const std::string tool = ZENITOR_STAR_TOOL;
    RunProgram({tool, "export", starFile, csvFile});

    Measured cat{"cat STERNDATEI", {}};
    Measured list{"zenitor-sterne list", {}};
    Measured exported{"zenitor-sterne export (stdout)", {}};
    Measured wc{"wc -l CSVDATEI", {}};
    Measured importNew{"zenitor-sterne import (new file)", {}};
    Measured importUnflushed{"  the same, not flushed (eatmydata)", {}};
    Measured import{"zenitor-sterne import --ersetzen", {}};
    Measured copied{"dd STERNDATEI, flushed (fsync)", {}};
    const std::string copy = (folder / "kopie.txt").string();
    const bool eatmydata = std::system("command -v eatmydata >/dev/null 2>&1") == 0;
    std::error_code ignored;
    // Once before, so that every file is in the page cache.
    RunProgram({"cat", starFile, csvFile});
    for (int run = 0; run < repetitions; ++run) {
        cat.runs.push_back(RunProgram({"cat", starFile}));
        list.runs.push_back(RunProgram({tool, "list", starFile}));
        exported.runs.push_back(RunProgram({tool, "export", starFile}));
        wc.runs.push_back(RunProgram({"wc", "-l", csvFile}));
        fs::remove(imported, ignored);
        importNew.runs.push_back(RunProgram({tool, "import", csvFile, imported}));
        if (eatmydata) {
            fs::remove(imported, ignored);
            importUnflushed.runs.push_back(
                RunProgram({"eatmydata", tool, "import", csvFile, imported}));
        }
        import.runs.push_back(RunProgram({tool, "import", csvFile, imported, "--ersetzen"}));
        fs::remove(copy, ignored);
        copied.runs.push_back(RunProgram(
            {"dd", "if=" + imported, "of=" + copy, "bs=1M", "conv=fsync", "status=none"}));
    }
    std::printf("zenitor-sterne on %d records (%.0f MB star file, %.0f MB CSV), %d repetitions:\n",
                records, static_cast<double>(fs::file_size(starFile)) / 1e6,
                static_cast<double>(fs::file_size(csvFile)) / 1e6, repetitions);
    std::printf("  %-34s %-38s %-38s %s\n", "", "wall clock (ms): median least most ratio",
                "processor (ms): median least most ratio", "peak MiB");
    Print(cat, cat);
    Print(list, cat);
    Print(exported, cat);
    Print(wc, wc);
    Print(importNew, wc);
    if (eatmydata) {
        Print(importUnflushed, wc);
    } else {
        std::printf("  (eatmydata is not installed: import not measured without its flush)\n");
    }
    Print(import, wc);
    Print(copied, wc);
    fs::remove_all(folder, ignored);
    return 0;
}

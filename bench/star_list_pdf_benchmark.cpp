// "Als PDF speichern…" of the star list of a large star file, as the database window saves it:
// the list of STARS varied records laid out, painted page by page and written to its file,
// flushed to the disk and renamed over the target. Offscreen.
//
//   star_list_pdf_benchmark [STARS [REPETITIONS]]     (default 100000 stars, 3 times)
//
// Prints the median, the least and the most of the repetitions' wall-clock times, the PDF's
// pages and size, and the program's peak memory during the saving beyond what it held before
// (the records the list is made of included, 169 bytes each): the kernel's high-water mark of
// the resident memory, reset before each saving. The PDF lies in the temporary folder and is
// removed at the end. Not a test: the figures depend on the machine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include <QDate>
#include <QGuiApplication>

#include "document_output.h"
#include "spread.h"
#include "star_list_document.h"
#include "varied_star_file.h"

namespace {

std::vector<StarRecord> Records(int stars) {
    std::vector<StarRecord> records;
    records.reserve(static_cast<std::size_t>(stars));
    for (int number = 0; number < stars; ++number) {
        records.push_back(VariedStar(number));
    }
    return records;
}

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS").
double StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double value = 0;
    while (status >> name) {
        if (name == key + ":") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// From now on VmHWM counts from the resident memory of now.
void ResetPeakMemory() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

int PdfPages(const std::string& path) {
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null | awk '/^Pages:/ {print $2}'";
    FILE* pipe = ::popen(command.c_str(), "r");
    int pages = 0;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%d", &pages) != 1) {
            pages = 0;
        }
        ::pclose(pipe);
    }
    return pages;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const int stars = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100'000;
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("zenitor-list-bench-" + std::to_string(::getpid()) + ".pdf"))
                                .string();
    std::vector<double> seconds;
    double peakMiB = 0;
    for (int run = 0; run < repetitions; ++run) {
        ResetPeakMemory();
        const double before = StatusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        {
            StarListDocument list(Records(stars), "sterne.txt", QDate(2025, 1, 1));
            SaveAsPdf(list, pdf);
        }
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakMiB = std::max(peakMiB, (StatusKiB("VmHWM") - before) / 1024);
    }
    const Spread spread = SpreadOf(seconds);
    const double recordsMiB = stars * 169.0 / (1 << 20);
    std::printf("The star list of %d stars saved as PDF, offscreen, %d repetitions:\n", stars,
                repetitions);
    std::printf("  time (s): median %.2f, least %.2f, most %.2f\n", spread.median, spread.least,
                spread.most);
    std::printf("  PDF: %d pages, %.1f MB\n", PdfPages(pdf),
                static_cast<double>(std::filesystem::file_size(pdf)) / 1e6);
    std::printf("  peak memory while saving: %.0f MiB, of which the records %.0f MiB\n", peakMiB,
                recordsMiB);
    std::filesystem::remove(pdf);
    return 0;
}

/*
 * Holds the page arithmetic, the shared wording and the saving of printed documents. Both forms of
 * SaveDocumentFile end in the one taking a callback, so the replacement of the file and the
 * translation of its failures happen in one place.
 */
#include "printing/printed_pages.h"

#include <algorithm>

#include "stars/star_file.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

std::vector<PageSpan> SplitIntoPages(std::size_t lines, std::size_t linesPerPage) {
    // At least 1, because a step of 0 would keep the loop below from ending.
    const std::size_t perPage = std::max<std::size_t>(linesPerPage, 1);
    std::vector<PageSpan> pages;
    for (std::size_t first = 0; first < lines; first += perPage) {
        // The last page takes what is left: 10 lines at 4 a page give {0, 4}, {4, 4} and {8, 2}.
        pages.push_back({first, std::min(perPage, lines - first)});
    }
    if (pages.empty()) {
        pages.push_back({0, 0});
    }
    return pages;
}

std::string PageNumberText(std::size_t page, std::size_t pages) {
    return "Seite " + std::to_string(page) + " von " + std::to_string(pages);
}

std::string StarFileHeading(const std::string& starFile) {
    return "Sterndatei: " + starFile;
}

DocumentNotSavedFailure::DocumentNotSavedFailure(const std::string& fileName,
                                                 const std::string& cause)
    : Failure("Die Datei " + QuotedForMessage(fileName) +
              " konnte nicht gespeichert werden: " + cause) {}

void SaveDocumentFile(const std::string& fileName, const std::string& bytes) {
    SaveDocumentFile(fileName, [&](FileReplacement& file) { file.Write(bytes); });
}

void SaveDocumentFile(const std::string& fileName,
                      const std::function<void(FileReplacement& file)>& write) {
    try {
        FileReplacement file(fileName);
        write(file);
        // Reached only if the callback returned normally. An IoFailure from the callback is
        // translated below like one from the file itself; other exceptions pass through unchanged.
        file.Finish();
    } catch (const IoFailure& failure) {
        throw DocumentNotSavedFailure(fileName, failure.what());
    }
}

// What every printed document shares: lines shared out among pages, the page number below each
// page, and saving a document file whole.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "numeric/failures.h"

class FileReplacement;

// The lines of one page: `count` lines from line `first` on.
struct PageSpan {
    std::size_t first;
    std::size_t count;
    friend bool operator==(const PageSpan&, const PageSpan&) = default;
};

// The lines shared out among pages of at most `linesPerPage` lines each, in order; a page
// holds at least one line even when not even one would fit. A document without lines still has
// its one (empty) page, so that its headings are printed.
std::vector<PageSpan> SplitIntoPages(std::size_t lines, std::size_t linesPerPage);

// "Seite 2 von 3"; pages are counted from 1.
std::string PageNumberText(std::size_t page, std::size_t pages);

// The heading of what is printed of a star file: "Sterndatei: sterne.txt".
std::string StarFileHeading(const std::string& starFile);

// Raised when a document could not be saved, naming the file (its control characters escaped)
// and the cause:
// "Die Datei „blatt.pdf“ konnte nicht gespeichert werden: Dateizugriff verweigert".
class DocumentNotSavedFailure : public Failure {
public:
    DocumentNotSavedFailure(const std::string& fileName, const std::string& cause);
};

// Puts the bytes in place of the named file only once every byte is on the disk: on a failure
// an existing file stays as it was and no part of the new one is left. Raises
// DocumentNotSavedFailure.
void SaveDocumentFile(const std::string& fileName, const std::string& bytes);

// The same for a document written piece by piece as it is made: `write` writes it into the
// replacement of the file (a temporary file beside it), which is put in place once `write` has
// returned and every byte is on the disk. Whatever `write` raises (WorkCancelled when the user
// stops it) leaves the file as it was and nothing else; a failure of the file raises
// DocumentNotSavedFailure.
void SaveDocumentFile(const std::string& fileName,
                      const std::function<void(FileReplacement& file)>& write);

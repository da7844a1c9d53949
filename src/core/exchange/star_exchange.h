// Star files to and from CSV files, as the window's "Extras" menu and the command line program
// use them. Files are read from their start to their end, pipes too, and written only as a
// whole: a temporary file beside the target, renamed over it once every byte is on the disk.
// Star files and CSV files are read and written in blocks, so that memory does not grow with
// them; only the bytes of a CSV file being imported are held, or mapped where it is a plain
// file.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "numeric/failures.h"
#include "stars/mapped_file.h"
#include "stars/star_file_texts.h"
#include "stars/star_record.h"

// Every record of the star file as CSV text, handed to `write` in blocks in order; the texts'
// control characters kept, or escaped for a terminal. Raises IoFailure, or what `write` raises;
// the number of records.
std::size_t WriteStarFileAsCsv(const std::string& starFile,
                               const std::function<void(std::string_view)>& write,
                               CsvControls controls = CsvControls::Kept);

// Every record of the star file as CSV text. Raises IoFailure.
std::string StarFileAsCsv(const std::string& starFile);

// Writes every record of the star file into the CSV file, replacing it whole; the number of
// records written. Raises IoFailure.
std::size_t ExportStarFileToCsv(const std::string& starFile, const std::string& csvFile);

// The longest line and the largest file a CSV star list is read from: a star's line has a few
// hundred bytes, a million stars some hundred MB. Beyond them a file is refused as it is read,
// so that endless input (cat /dev/zero) ends at once with a message instead of filling memory.
inline constexpr std::size_t LongestCsvLine = std::size_t{64} << 10;
inline constexpr std::size_t LargestCsvFile = std::size_t{1} << 30;

// Raised when a CSV file to be imported is beyond those bounds:
// "Die CSV-Datei „x.csv“ wurde nicht übernommen: Zeile 3 ist länger als 64 KiB".
class CsvTooLargeFailure : public Failure {
public:
    CsvTooLargeFailure(std::string_view fileName, const std::string& what);
};

// Raised when a CSV file being imported was changed by another program while it was read:
// "Die CSV-Datei „x.csv“ wurde nicht übernommen: sie wurde beim Lesen von einem anderen Programm
// geändert. Bitte noch einmal."
class CsvChangedFailure : public Failure {
public:
    explicit CsvChangedFailure(std::string_view fileName);
};

// The bytes of a CSV file read whole: a plain file's mapped into memory, a pipe's read into
// memory that is not cleared before: of a million stars some 60 MB, which clearing first would
// touch once more.
class StarCsvBytes {
public:
    StarCsvBytes() = default;
    explicit StarCsvBytes(std::string_view bytes); // a copy
    explicit StarCsvBytes(std::unique_ptr<MappedFile> mapped);

    std::string_view View() const { return mapped_ ? mapped_->Bytes() : HeldView(); }
    operator std::string_view() const { return View(); } // NOLINT: read as a text everywhere
    std::size_t Size() const { return View().size(); }

    // The bytes are those of the file still, which its mapping shows: another program may have
    // changed them since.
    bool ChangedSinceRead() const { return mapped_ && mapped_->Changed(); }

    // Room for `capacity` bytes in all, the bytes so far kept; then Free() more may be read
    // into FreeSpace() and Grown by.
    void Reserve(std::size_t capacity);
    char* FreeSpace() { return data_.get() + size_; }
    std::size_t Free() const { return capacity_ - size_; }
    void Grown(std::size_t read) { size_ += read; }

private:
    std::string_view HeldView() const { return {data_.get(), size_}; }

    std::unique_ptr<MappedFile> mapped_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Every byte of the CSV file, read in turn to its end (pipes too) within those bounds. Raises
// IoFailure or CsvTooLargeFailure.
StarCsvBytes ReadStarCsvBytes(const std::string& csvFile);

// A CSV file read whole and checked line by line: its name, its bytes, its lines and the
// number of records they give.
struct CheckedStarCsv {
    std::string fileName;
    StarCsvBytes bytes;
    std::size_t lines = 0; // LF, CRLF and a lone CR end lines; a last line without one counts
    std::size_t records = 0;
};

// The CSV file read whole within those bounds and its lines counted, its records not yet
// (CheckStarCsv), so that a long check can be shown. Raises IoFailure or CsvTooLargeFailure.
CheckedStarCsv ReadStarCsvToCheck(const std::string& csvFile);

// Checks every line of the CSV file read, counting its records. `progress` (when given) is
// told the bytes gone through, the last time all of them, and may raise WorkCancelled to stop.
// Raises StarCsvFailure or CsvChangedFailure.
void CheckStarCsv(CheckedStarCsv& csv, const std::function<void(std::size_t done)>& progress = {});

// Hands every record of the CSV file's bytes to `each` in batches as ForEachStarOfCsv does;
// raises CsvChangedFailure in place of StarCsvFailure, and after the last record, when another
// program changed the file while it was read.
void ForEachStarOfCsvFile(const StarCsvBytes& bytes, std::string_view fileName,
                          const std::function<void(StarBatch)>& each,
                          const std::function<void(std::size_t done)>& progress = {});

// Both. Raises IoFailure, CsvTooLargeFailure, CsvChangedFailure or StarCsvFailure.
CheckedStarCsv CheckStarCsvFile(const std::string& csvFile);

// Writes the records of a checked CSV file as the whole new content of the star file, one by
// one as they are read; `progress` as CheckStarCsv's. The star file is replaced only once every
// record is on the disk: a failure, or WorkCancelled raised by `progress`, leaves it as it was
// and no temporary file behind. Raises IoFailure or CsvChangedFailure.
void ImportStarCsv(const CheckedStarCsv& csv, const std::string& starFile,
                   const std::function<void(std::size_t done)>& progress = {});

// The records of the CSV file, all checked and held. Raises IoFailure, StarCsvFailure or
// CsvChangedFailure.
std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile);

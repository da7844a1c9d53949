// Star files to and from CSV files, as the window's "Extras" menu and the command line program
// use them. Files are read from their start to their end, pipes too, and written only as a
// whole: a temporary file beside the target, renamed over it once every byte is on the disk.
// Star files and CSV files are read and written in blocks, so that memory does not grow with
// them; only the bytes of a CSV file being imported are held.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/star_csv_writer.h"
#include "numeric/failures.h"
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

// Every byte of the CSV file, read in turn to its end (pipes too) within those bounds. Raises
// IoFailure or CsvTooLargeFailure.
std::string ReadStarCsvBytes(const std::string& csvFile);

// A CSV file read whole and checked line by line: its name, its bytes and the number of
// records they give. Raises IoFailure or StarCsvFailure.
struct CheckedStarCsv {
    std::string fileName;
    std::string bytes;
    std::size_t records = 0;
};
CheckedStarCsv CheckStarCsvFile(const std::string& csvFile);

// Writes the records of a checked CSV file as the whole new content of the star file, one by
// one as they are read. Raises IoFailure.
void ImportStarCsv(const CheckedStarCsv& csv, const std::string& starFile);

// The records of the CSV file, all checked and held. Raises IoFailure or StarCsvFailure.
std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile);

#include "exchange/star_exchange.h"

#include <filesystem>
#include <system_error>

#include "exchange/star_csv_columns.h"
#include "exchange/star_csv_reader.h"
#include "exchange/star_csv_writer.h"
#include "stars/star_file_kinds.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

// CSV text is handed on in blocks of about this many bytes.
constexpr std::size_t CsvBlockBytes = std::size_t{1} << 16;

} // namespace

std::size_t WriteStarFileAsCsv(const std::string& starFile,
                               const std::function<void(std::string_view)>& write,
                               CsvControls controls) {
    std::string block = StarCsvHead();
    std::size_t records = 0;
    ForEachRecord(starFile, [&](const StarRecord& record) {
        AppendStarCsvLine(block, record, controls);
        ++records;
        if (block.size() >= CsvBlockBytes) {
            write(block);
            block.clear();
        }
    });
    write(block);
    return records;
}

std::string StarFileAsCsv(const std::string& starFile) {
    std::string text;
    WriteStarFileAsCsv(starFile, [&](std::string_view block) { text.append(block); });
    return text;
}

std::size_t ExportStarFileToCsv(const std::string& starFile, const std::string& csvFile) {
    FileReplacement replacement(csvFile);
    const std::size_t records =
        WriteStarFileAsCsv(starFile, [&](std::string_view block) { replacement.Write(block); });
    replacement.Finish();
    return records;
}

CheckedStarCsv CheckStarCsvFile(const std::string& csvFile) {
    CheckedStarCsv csv{csvFile, ReadWholeFile(csvFile), 0};
    ForEachStarOfCsv(csv.bytes, csvFile, [&](const StarRecord&) { ++csv.records; });
    return csv;
}

void ImportStarCsv(const CheckedStarCsv& csv, const std::string& starFile) {
    CheckIsStarFile(starFile);
    FileReplacement replacement(starFile);
    ForEachStarOfCsv(csv.bytes, csv.fileName, [&](const StarRecord& record) {
        replacement.Write(std::string_view(reinterpret_cast<const char*>(&record), sizeof record));
    });
    replacement.Finish();
}

std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile) {
    return StarRecordsOfCsv(ReadWholeFile(csvFile), csvFile);
}

#include "exchange/star_exchange.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

constexpr std::size_t ReadBlockBytes = std::size_t{1} << 20;

// The number (from 1) of the line that begins at `start`: LF, CRLF and a lone CR end lines.
std::size_t LineNumberAt(std::string_view bytes, std::size_t start) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < start; ++at) {
        if (bytes[at] == '\n' ||
            (bytes[at] == '\r' && (at + 1 >= bytes.size() || bytes[at + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

// Looks through the bytes read last for a line longer than the longest: LF found fast, a
// long stretch without one looked through for carriage returns, which end lines too.
class LineLengthCheck {
public:
    // The bytes up to `end` are read; raises CsvTooLargeFailure.
    void Check(std::string_view bytes, std::size_t end, std::string_view fileName) {
        const char* const data = bytes.data();
        while (searched_ < end) {
            const void* found = std::memchr(data + searched_, '\n', end - searched_);
            const std::size_t stop =
                found == nullptr ? end
                                 : static_cast<std::size_t>(static_cast<const char*>(found) - data);
            if (stop - lineStart_ > LongestCsvLine) {
                CheckStretch(bytes, stop, fileName);
            }
            if (found == nullptr) {
                searched_ = end;
                return;
            }
            lineStart_ = stop + 1;
            searched_ = stop + 1;
        }
    }

private:
    void CheckStretch(std::string_view bytes, std::size_t stop, std::string_view fileName) {
        std::size_t start = lineStart_;
        for (std::size_t at = lineStart_; at < stop; ++at) {
            if (bytes[at] == '\r') {
                if (at - start > LongestCsvLine) {
                    break;
                }
                start = at + 1;
            }
        }
        if (stop - start > LongestCsvLine || start == lineStart_) {
            throw CsvTooLargeFailure(fileName, "Zeile " +
                                                   std::to_string(LineNumberAt(bytes, lineStart_)) +
                                                   " ist länger als 64 KiB");
        }
        lineStart_ = start;
    }

    std::size_t lineStart_ = 0;
    std::size_t searched_ = 0;
};

} // namespace

CsvTooLargeFailure::CsvTooLargeFailure(std::string_view fileName, const std::string& what)
    : Failure("Die CSV-Datei " + QuotedForMessage(fileName) + " wurde nicht übernommen: " + what) {}

std::string ReadStarCsvBytes(const std::string& csvFile) {
    FileReader reader(csvFile);
    std::string bytes;
    const auto reported = static_cast<std::uint64_t>(reader.ReportedSize());
    if (reported > LargestCsvFile) {
        throw CsvTooLargeFailure(csvFile, "sie ist größer als 1 GiB");
    }
    bytes.reserve(static_cast<std::size_t>(reported) + 1);
    LineLengthCheck lines;
    std::size_t filled = 0;
    while (true) {
        if (filled > LargestCsvFile) {
            throw CsvTooLargeFailure(csvFile, "sie ist größer als 1 GiB");
        }
        const std::size_t wanted = std::max(ReadBlockBytes, bytes.capacity() - filled);
        bytes.resize(filled + wanted);
        const std::size_t got = reader.Read(bytes.data() + filled, wanted);
        filled += got;
        lines.Check(bytes, filled, csvFile);
        if (got < wanted) {
            break; // the end of the file
        }
    }
    bytes.resize(filled);
    return bytes;
}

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
    CheckedStarCsv csv{csvFile, ReadStarCsvBytes(csvFile), 0};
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
    return StarRecordsOfCsv(ReadStarCsvBytes(csvFile), csvFile);
}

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
#include "stars/star_file_system.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

// CSV text is handed on in blocks of about this many bytes.
constexpr std::size_t CsvBlockBytes = std::size_t{1} << 16;

constexpr std::size_t ReadBlockBytes = std::size_t{1} << 20;

// From this size on the bytes of a CSV file are read into large pages, where the system has
// them: a million stars' 60 MB then take some 30 page faults instead of 15,000.
constexpr std::size_t LargeBufferBytes = std::size_t{4} << 20;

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

// Looks through the bytes read last for a line longer than the longest. Each step looks for
// the last LF within the longest line's length after the line's start, from the back, so that
// it reads a few bytes of a file of short lines; a long stretch without one is looked through
// for carriage returns, which end lines too.
class LineLengthCheck {
public:
    // The bytes up to `end` are read; raises CsvTooLargeFailure.
    void Check(std::string_view bytes, std::size_t end, std::string_view fileName) {
        const char* const data = bytes.data();
        while (lineStart_ + LongestCsvLine < end) {
            // The line may end at lineStart_ + LongestCsvLine at the latest.
            if (const void* found = ::memrchr(data + lineStart_, '\n', LongestCsvLine + 1)) {
                lineStart_ = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
                continue;
            }
            const std::size_t after = lineStart_ + LongestCsvLine + 1;
            const void* found = std::memchr(data + after, '\n', end - after);
            const std::size_t stop =
                found == nullptr ? end
                                 : static_cast<std::size_t>(static_cast<const char*>(found) - data);
            CheckStretch(bytes, stop, fileName);
            if (found == nullptr) {
                return;
            }
            lineStart_ = stop + 1;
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
};

} // namespace

CsvTooLargeFailure::CsvTooLargeFailure(std::string_view fileName, const std::string& what)
    : Failure("Die CSV-Datei " + QuotedForMessage(fileName) + " wurde nicht übernommen: " + what) {}

CsvChangedFailure::CsvChangedFailure(std::string_view fileName)
    : Failure("Die CSV-Datei " + QuotedForMessage(fileName) +
              " wurde nicht übernommen: sie wurde beim Lesen von einem anderen Programm geändert. "
              "Bitte noch einmal.") {}

StarCsvBytes::StarCsvBytes(std::unique_ptr<MappedFile> mapped) : mapped_(std::move(mapped)) {}

StarCsvBytes::StarCsvBytes(std::string_view bytes) {
    Reserve(bytes.size());
    std::memcpy(FreeSpace(), bytes.data(), bytes.size());
    Grown(bytes.size());
}

void StarCsvBytes::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (capacity >= LargeBufferBytes) {
        star_file_system::AdviseLargePages(data.get(), capacity);
    }
    if (size_ > 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}

StarCsvBytes ReadStarCsvBytes(const std::string& csvFile) {
    FileReader reader(csvFile);
    StarCsvBytes bytes;
    const auto reported = static_cast<std::uint64_t>(reader.ReportedSize());
    if (reported > LargestCsvFile) {
        throw CsvTooLargeFailure(csvFile, "sie ist größer als 1 GiB");
    }
    LineLengthCheck lines;
    if (auto mapped = reader.MapReportedSize()) {
        StarCsvBytes whole(std::move(mapped));
        lines.Check(whole.View(), whole.Size(), csvFile);
        return whole;
    }
    // Room for the reported size and one byte more, so that the read finding the end needs
    // no more; a pipe's bytes get room as they come, twice as much each time.
    bytes.Reserve(static_cast<std::size_t>(reported) + 1);
    while (true) {
        if (bytes.Size() > LargestCsvFile) {
            throw CsvTooLargeFailure(csvFile, "sie ist größer als 1 GiB");
        }
        bytes.Reserve(
            std::max(bytes.Size() + ReadBlockBytes, bytes.Free() == 0 ? 2 * bytes.Size() : 0));
        const std::size_t wanted = bytes.Free();
        const std::size_t got = reader.Read(bytes.FreeSpace(), wanted);
        bytes.Grown(got);
        lines.Check(bytes.View(), bytes.Size(), csvFile);
        if (got < wanted) {
            break; // the end of the file
        }
    }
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

namespace {

std::size_t LineCount(std::string_view bytes) {
    const auto lineFeeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    std::size_t loneReturns = 0;
    const char* const end = bytes.data() + bytes.size();
    for (const char* at = bytes.data();
         (at = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(end - at))));
         ++at) {
        loneReturns += at + 1 == end || at[1] != '\n' ? 1 : 0;
    }
    const bool unended = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
    return lineFeeds + loneReturns + (unended ? 1 : 0);
}

} // namespace

CheckedStarCsv ReadStarCsvToCheck(const std::string& csvFile) {
    CheckedStarCsv csv{csvFile, ReadStarCsvBytes(csvFile), 0, 0};
    csv.lines = LineCount(csv.bytes);
    return csv;
}

void ForEachStarOfCsvFile(const StarCsvBytes& bytes, std::string_view fileName,
                          const std::function<void(StarBatch)>& each,
                          const std::function<void(std::size_t done)>& progress) {
    try {
        ForEachStarOfCsv(bytes, fileName, each, progress);
    } catch (const StarCsvFailure&) {
        if (bytes.ChangedSinceRead()) {
            throw CsvChangedFailure(fileName); // the problems found may be of the change
        }
        throw;
    }
    if (bytes.ChangedSinceRead()) {
        throw CsvChangedFailure(fileName);
    }
}

void CheckStarCsv(CheckedStarCsv& csv, const std::function<void(std::size_t done)>& progress) {
    std::size_t records = 0;
    ForEachStarOfCsvFile(
        csv.bytes, csv.fileName, [&](StarBatch batch) { records += batch.size(); }, progress);
    csv.records = records;
}

CheckedStarCsv CheckStarCsvFile(const std::string& csvFile) {
    CheckedStarCsv csv = ReadStarCsvToCheck(csvFile);
    CheckStarCsv(csv);
    return csv;
}

void ImportStarCsv(const CheckedStarCsv& csv, const std::string& starFile,
                   const std::function<void(std::size_t done)>& progress) {
    CheckIsStarFile(starFile);
    FileReplacement replacement(starFile);
    ForEachStarOfCsvFile(
        csv.bytes, csv.fileName, [&](StarBatch batch) { replacement.Write(BytesOf(batch)); },
        progress);
    replacement.Finish();
}

std::vector<StarRecord> ReadStarCsvFile(const std::string& csvFile) {
    std::vector<StarRecord> records;
    ForEachStarOfCsvFile(ReadStarCsvBytes(csvFile), csvFile, [&](StarBatch batch) {
        records.insert(records.end(), batch.begin(), batch.end());
    });
    return records;
}

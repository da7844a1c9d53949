// A star list from a spreadsheet (CSV) read and checked as a whole: UTF-8 with or without a
// byte-order mark, or Windows-1252; ";" or "," between fields, whichever the header line holds
// (";" when it holds both); quotes, separators and line breaks inside quoted fields as RFC 4180
// has them. Empty lines are skipped.
//
// The encoding is decided for the whole text: UTF-8 when it holds a byte-order mark or any
// valid UTF-8 character of more than one byte, and then every byte that is no part of a valid
// character is a problem of its line; Windows-1252 only for a text without any such character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/failures.h"
#include "stars/star_record.h"

// Records read one after the other, in file order.
using StarBatch = std::span<const StarRecord>;

// The records as a star file holds them.
inline std::string_view BytesOf(StarBatch batch) {
    return {reinterpret_cast<const char*>(batch.data()), batch.size_bytes()};
}

// One thing wrong with one line, "Name länger als 20 Zeichen", counted from line 1 of the file
// (the header line); a star spread over several lines is counted at its first.
struct CsvProblem {
    std::int64_t line;
    std::string text;

    std::string Shown() const; // "Zeile 7: Name länger als 20 Zeichen"
    friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

// The problems of a text in line order: the first `listed` of them, and how many there are.
struct CsvProblems {
    std::vector<CsvProblem> listed;
    std::size_t count = 0;

    bool Any() const { return count > 0; }
};

// Reads every line and checks it: the header line first, then per star line 8 fields, each of
// the seven texts at most 20 characters that a star file can hold (Windows-1252), the last
// "ja" or "nein" in any case. A line of 8 empty fields is a blanked record. A text keeps its
// characters as they are, but the "'" that guards a formula is taken away (formula_guard.h),
// and a control character (tab, a line break in a quoted field) becomes a blank, as it does
// when typed into the window. The stars' records go to `records` as their lines are read, in
// batches of a few thousand, the last when the text ends, until the first problem is found;
// records handed out before it are of no use then. At most
// `listed` problems are kept, the others only counted, so that memory does not grow with them.
// `progress` (when given) is told the bytes gone through every few thousand lines and at the
// end; it may raise WorkCancelled to stop the reading.
CsvProblems ReadStarCsv(std::string_view bytes, const std::function<void(StarBatch)>& records,
                        std::size_t listed,
                        const std::function<void(std::size_t done)>& progress = {});

struct StarCsvReading {
    std::vector<StarRecord> records; // one per star line, in order; none when there are problems
    std::vector<CsvProblem> problems;
};

// The whole reading of a text, every record and every problem held.
StarCsvReading ReadStarCsv(std::string_view bytes);

// How many problems the message of a failed reading lists; it says how many more there are.
inline constexpr std::size_t ListedCsvProblems = 10;

// "Die CSV-Datei „…“ wurde nicht übernommen (3 Probleme):" and one line per problem listed.
class StarCsvFailure : public Failure {
public:
    StarCsvFailure(std::string_view fileName, const CsvProblems& problems);
};

// Hands every record of a CSV text to `each` as it is read, in batches as ReadStarCsv does, and
// raises StarCsvFailure when any line fails; the records handed out before are then of no use.
// `progress` as ReadStarCsv's.
void ForEachStarOfCsv(std::string_view bytes, std::string_view fileName,
                      const std::function<void(StarBatch)>& each,
                      const std::function<void(std::size_t done)>& progress = {});

// The records of a CSV text, all or nothing: raises StarCsvFailure when any line fails.
std::vector<StarRecord> StarRecordsOfCsv(std::string_view bytes, std::string_view fileName);

// A star list from a spreadsheet (CSV) read and checked as a whole: UTF-8 with or without a
// byte-order mark, or else (bytes that are not UTF-8 throughout) Windows-1252; ";" or ","
// between fields, whichever the header line holds (";" when it holds both); quotes, separators
// and line breaks inside quoted fields as RFC 4180 has them. Empty lines are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/failures.h"
#include "stars/star_record.h"

// One thing wrong with one line, "Name länger als 20 Zeichen", counted from line 1 of the file
// (the header line); a star spread over several lines is counted at its first.
struct CsvProblem {
    int line;
    std::string text;

    std::string Shown() const; // "Zeile 7: Name länger als 20 Zeichen"
    friend bool operator==(const CsvProblem&, const CsvProblem&) = default;
};

struct StarCsvReading {
    std::vector<StarRecord> records; // one per star line, in order
    std::vector<CsvProblem> problems;
};

// Reads every line and checks it: the header line first, then per star line 8 fields, each of
// the seven texts at most 20 characters that a star file can hold (Windows-1252), the last
// "ja" or "nein" in any case. A line of 8 empty fields is a blanked record. A text keeps its
// characters as they are, but a control character (tab, a line break in a quoted field)
// becomes a blank, as it does when typed into the window.
StarCsvReading ReadStarCsv(std::string_view bytes);

// How many problems the message of a failed reading lists; it says how many more there are.
inline constexpr std::size_t ListedCsvProblems = 10;

// "Die CSV-Datei „…“ wurde nicht übernommen (3 Probleme):" and one line per problem.
class StarCsvFailure : public Failure {
public:
    StarCsvFailure(std::string_view fileName, const std::vector<CsvProblem>& problems);
};

// The records of a CSV text, all or nothing: raises StarCsvFailure when any line fails.
std::vector<StarRecord> StarRecordsOfCsv(std::string_view bytes, std::string_view fileName);

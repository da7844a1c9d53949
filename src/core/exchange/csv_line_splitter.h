// One line of a CSV text split into its fields in a single pass over its bytes, sixteen bytes at
// a time where the processor allows: the way most lines of a star list are read. A line it
// cannot split alone (a quote within an unquoted field, text behind a closing quote, a quoted
// field going on on the next line, bytes that are not the same in UTF-8) is left to libcsv,
// which the reader feeds; what it splits it splits exactly as libcsv does (not strict, nothing
// trimmed).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/star_csv_columns.h"

// The fields of a row: as many as a star has are held, all of them counted, for a row of more
// fields is told only by their number.
class RowFields {
public:
    void Clear() { count_ = 0; }
    void Add(std::string_view field) {
        if (count_ < held_.size()) {
            held_[count_] = field;
        }
        ++count_;
    }
    // The field that Add gave number `index` (from 0), if it is held.
    void Replace(std::size_t index, std::string_view field) {
        if (index < held_.size()) {
            held_[index] = field;
        }
    }
    std::size_t Count() const { return count_; }
    // One of the fields held.
    std::string_view operator[](std::size_t index) const { return held_[index]; }
    std::span<const std::string_view> Held() const {
        return std::span(held_).first(std::min(count_, held_.size()));
    }

private:
    std::array<std::string_view, StarCsvColumnCount> held_{};
    std::size_t count_ = 0;
};

class CsvLineSplitter {
public:
    // The separator the text uses; whether it is UTF-8 (else Windows-1252).
    CsvLineSplitter(char separator, bool utf8) : separator_(separator), utf8_(utf8) {}

    // Splits the line at `start`, which must begin a row, into `fields` when it is a whole row
    // whose quoted fields are closed on it (each quote inside them doubled) and whose bytes are
    // the same in UTF-8 (ASCII, or valid UTF-8 in a UTF-8 text); `printable` then tells whether
    // every byte of it is printable ASCII. Answers the position just after its line end (LF,
    // CRLF or a lone CR), or 0 when the line is to be read the general way. The fields are
    // views into the text, or into the splitter for a quoted field with doubled quotes: they
    // hold until the next line is split.
    std::size_t Split(std::string_view text, std::size_t start, RowFields& fields, bool& printable);

private:
    // What SplitWithoutQuotes answers for a line that holds quotes.
    static constexpr std::size_t HoldsQuotes = std::string_view::npos;

    std::size_t SplitWithoutQuotes(std::string_view text, std::size_t start, RowFields& fields,
                                   bool& printable) const;
    std::size_t SplitWithQuotes(std::string_view text, std::size_t start, RowFields& fields,
                                bool& printable);
    std::size_t NextStop(const char* data, std::size_t at, std::size_t size) const;
    std::size_t LineChecked(std::string_view text, std::size_t start, std::size_t end,
                            bool printable) const;

    char separator_;
    bool utf8_;
    // The texts of the quoted fields with doubled quotes in them, undoubled, one after the
    // other: which field each is, and where in unquoted_ it lies.
    struct UnquotedField {
        std::size_t index;
        std::size_t offset;
        std::size_t size;
    };
    std::string unquoted_;
    std::vector<UnquotedField> unquotedFields_;
};

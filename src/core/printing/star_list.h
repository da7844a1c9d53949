// The printed list of the stars of a star file: the database window's table, with every record
// of the file instead of its 17 rows, shared out among pages. Rows are made when a page is
// painted, so that a list of a million records holds little more than its records.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "stars/star_file_texts.h"
#include "stars/star_record.h"

// One row: the number, then the record's eight texts, under the table's column headings
// (StarTableHeader).
using StarListRow = std::array<std::string, StarTableColumns>;

// How many rows the column widths are taken from: the first and the last so many, and in each
// column so many of the longest texts.
inline constexpr std::size_t StarListSampleEnds = 256;
inline constexpr std::size_t StarListSampleLongest = 16;

class StarList {
public:
    // Every record that is not deleted, in file order; row i is numbered i + 1, as the table
    // numbers its rows.
    explicit StarList(std::vector<StarRecord> records);

    std::size_t RowCount() const { return records_.size(); }
    // The row as the window's table shows the record.
    StarListRow Row(std::size_t row) const;
    const StarRecord& Record(std::size_t row) const { return records_[row]; }

    // The rows whose texts the columns' widths are measured from, ascending, each once: the
    // first and the last StarListSampleEnds rows, whose numbers are the shortest and the
    // longest, and in each text column the StarListSampleLongest rows of the most characters.
    std::vector<std::size_t> SampleRows() const;

private:
    std::vector<StarRecord> records_;
};

/*
 * Keeps the undeleted records of a star file and turns them into table rows on request. Row
 * borrows the database table's own display routine, so print and window agree. SampleRows picks a
 * limited set of rows for measuring, which spares laying out the texts of the whole list.
 */
#include "printing/star_list.h"

#include <algorithm>
#include <variant>

#include "database/star_database.h"

StarList::StarList(std::vector<StarRecord> records) : records_(std::move(records)) {
    std::erase_if(records_, [](const StarRecord& record) { return IsDeleted(record); });
}

StarListRow StarList::Row(std::size_t row) const {
    DatabaseOutcome shown;
    // The routine reports its output as cell writes, which are gathered here by column. A write of
    // another kind would make std::get throw, and a column without a write stays empty.
    ShowRecordInRow(records_[row], static_cast<int>(row + 1), shown);
    StarListRow texts;
    for (const DatabaseWrite& write : shown.writes) {
        const TableCell& cell = std::get<TableCell>(write);
        texts[static_cast<std::size_t>(cell.column)] = cell.text;
    }
    return texts;
}

std::vector<std::size_t> StarList::SampleRows() const {
    std::vector<std::size_t> rows;
    const std::size_t count = records_.size();
    // In a short list the two ends overlap: 3 rows give 0, 2, 1, 1, 2, 0. The repeats are removed
    // at the end.
    for (std::size_t row = 0; row < std::min(count, StarListSampleEnds); ++row) {
        rows.push_back(row);
        rows.push_back(count - 1 - row);
    }
    // A text holds a character a byte: its length is its number of characters.
    for (std::size_t text = 0; text + 1 < StarTableColumns; ++text) {
        const auto length = [&](std::size_t row) {
            return std::min<std::size_t>(records_[row].Texts()[text]->length, RecordText::Capacity);
        };
        // The longest few, kept in a small heap whose top is the shortest of them.
        const auto longer = [&](std::size_t a, std::size_t b) { return length(a) > length(b); };
        std::vector<std::size_t> longest;
        for (std::size_t row = 0; row < count; ++row) {
            if (longest.size() < StarListSampleLongest) {
                longest.push_back(row);
                std::push_heap(longest.begin(), longest.end(), longer);
            } else if (length(row) > length(longest.front())) {
                // pop_heap moves the shortest kept row to the back, where the new one overwrites
                // it, and push_heap restores the order. A row that merely equals the shortest does
                // not get in.
                std::pop_heap(longest.begin(), longest.end(), longer);
                longest.back() = row;
                std::push_heap(longest.begin(), longest.end(), longer);
            }
        }
        rows.insert(rows.end(), longest.begin(), longest.end());
    }
    // std::unique drops neighbouring repeats only, hence the sort first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

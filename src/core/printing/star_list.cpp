#include "printing/star_list.h"

#include "database/star_database.h"
#include "printing/printed_pages.h"

namespace {

// The row as the window's table shows the record.
StarListRow RowOf(const StarRecord& record, int number) {
    DatabaseOutcome shown;
    ShowRecordInRow(record, number, shown);
    StarListRow row;
    for (const DatabaseWrite& write : shown.writes) {
        const TableCell& cell = std::get<TableCell>(write);
        row[static_cast<std::size_t>(cell.column)] = cell.text;
    }
    return row;
}

} // namespace

std::vector<StarListRow> StarListRows(const std::vector<StarRecord>& records) {
    std::vector<StarListRow> rows;
    for (const StarRecord& record : records) {
        if (IsDeleted(record)) {
            continue;
        }
        rows.push_back(RowOf(record, static_cast<int>(rows.size() + 1)));
    }
    return rows;
}

std::vector<StarListPage> StarListPages(std::vector<StarListRow> rows, std::size_t rowsPerPage) {
    std::vector<StarListPage> pages;
    for (const PageSpan& span : SplitIntoPages(rows.size(), rowsPerPage)) {
        const auto first = rows.begin() + static_cast<std::ptrdiff_t>(span.first);
        pages.emplace_back(
            std::make_move_iterator(first),
            std::make_move_iterator(first + static_cast<std::ptrdiff_t>(span.count)));
    }
    return pages;
}

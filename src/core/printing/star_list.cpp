/*
 * Builds the printed star table by letting ShowRecordInRow, which also fills the window's table,
 * write into strings through RowCells. StarListRows makes one row for each record that is not
 * deleted, and StarListPages then cuts the rows by the spans of SplitIntoPages.
 */
#include "printing/star_list.h"

#include "printing/printed_pages.h"
#include "stars/star_database.h"

namespace {

// The cells of one row, filled as the window fills a row of its table.
class RowCells : public TableCells {
public:
    explicit RowCells(StarListRow& row) : row_(row) {}
    // The row number is ignored, because each RowCells is bound to a single row. The column must
    // be below StarTableColumns, as the array access is unchecked.
    void SetCell(int, int column, const std::string& text) override {
        row_[static_cast<std::size_t>(column)] = text;
    }

private:
    StarListRow& row_;
};

} // namespace

std::vector<StarListRow> StarListRows(const std::vector<StarRecord>& records) {
    std::vector<StarListRow> rows;
    for (const StarRecord& record : records) {
        if (IsDeleted(record)) {
            continue;
        }
        StarListRow row;
        RowCells cells(row);
        // Counting the rows already kept, not the records read, leaves no gap in the numbers after
        // a deleted record.
        ShowRecordInRow(record, static_cast<int>(rows.size() + 1), cells);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<StarListPage> StarListPages(std::vector<StarListRow> rows, std::size_t rowsPerPage) {
    std::vector<StarListPage> pages;
    for (const PageSpan& span : SplitIntoPages(rows.size(), rowsPerPage)) {
        const auto first = rows.begin() + static_cast<std::ptrdiff_t>(span.first);
        // The texts are moved, not copied. The spans do not overlap, so no row is moved from
        // twice.
        pages.emplace_back(
            std::make_move_iterator(first),
            std::make_move_iterator(first + static_cast<std::ptrdiff_t>(span.count)));
    }
    return pages;
}

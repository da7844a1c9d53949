/*
 * Lays out and paints a table of stars over as many pages as it needs. The constructor turns the
 * records into text rows once, and layout and painting then work on those rows. Layout must run
 * before PaintBody: it settles the font, padding, column widths, row height and page division that
 * painting reads. PaintBody then draws a single page from that state, header row first.
 */
#include "star_list_document.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>

#include "printing/printed_pages.h"

namespace {

const QColor HeaderShade(192, 192, 192); // the silver of the window's header row
const QColor RuleColour(128, 128, 128);

// A smaller font still keeps the list readable.
constexpr qreal SmallestScale = 0.6;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Copies the headings into an ordinary row, so that PaintRow can draw them like a star's row.
StarListRow HeaderRow() {
    StarListRow header;
    std::transform(StarTableHeader.begin(), StarTableHeader.end(), header.begin(),
                   [](std::string_view text) { return std::string(text); });
    return header;
}

} // namespace

StarListDocument::StarListDocument(const std::vector<StarRecord>& records, std::string starFile,
                                   QDate date)
    : rows_(StarListRows(records)), starFile_(std::move(starFile)), date_(date) {}

QString StarListDocument::Title() const {
    return FromUtf8(StarFileHeading(starFile_));
}

QString StarListDocument::Heading() const {
    return Title();
}

// Headings are measured in bold and cells in the plain font, as PaintBody draws them, and both
// against the painter's device, so that the widths hold at its resolution.
std::array<qreal, StarTableColumns> StarListDocument::ColumnWidths(const QPainter& painter) const {
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF plain(painter.font(), painter.device());
    const QFontMetricsF header(bold, painter.device());
    std::array<qreal, StarTableColumns> widths{};
    const StarListRow headings = HeaderRow();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = header.horizontalAdvance(FromUtf8(headings[column]));
        for (const StarListRow& row : rows_) {
            widths[column] =
                std::max(widths[column], plain.horizontalAdvance(FromUtf8(row[column])));
        }
        widths[column] += 2 * padding_;
    }
    return widths;
}

int StarListDocument::Layout(QPainter& painter, QSizeF body) {
    font_ = painter.font();
    padding_ = QFontMetricsF(font_, painter.device()).averageCharWidth() * 0.6;
    columnWidths_ = ColumnWidths(painter);
    // A list wider than the page is set in a smaller font, all of it.
    const qreal wanted = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0);
    if (wanted > body.width()) {
        // With 1000 wanted and 800 there, the scale is 0.8; with 2000 wanted, 0.4 is raised to
        // 0.6.
        const qreal scale = std::max(SmallestScale, body.width() / wanted);
        font_.setPointSizeF(font_.pointSizeF() * scale);
        painter.setFont(font_);
        // Scaled before the second measurement, because ColumnWidths adds the padding to its
        // widths.
        padding_ *= scale;
        columnWidths_ = ColumnWidths(painter);
    }
    rowHeight_ = QFontMetricsF(font_, painter.device()).height() * 1.5;
    // One row goes to the header: a body 500 high with rows of 24 holds 20, so 19 stars. A very
    // low body still gets one star per page.
    const auto rowsPerPage =
        static_cast<std::size_t>(std::max(1.0, std::floor(body.height() / rowHeight_) - 1));
    pages_ = StarListPages(rows_, rowsPerPage);
    return static_cast<int>(pages_.size());
}

// Leaves the pen in the rule's colour, so a caller sets the text colour again before the next row.
// After the loop x is the table's right edge, where the rule ends.
void StarListDocument::PaintRow(QPainter& painter, const StarListRow& row, qreal top,
                                qreal left) const {
    qreal x = left;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const QRectF cell(x, top, columnWidths_[column], rowHeight_);
        painter.drawText(cell.adjusted(padding_, 0, -padding_, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8(row[column]));
        x += columnWidths_[column];
    }
    painter.setPen(RuleColour);
    painter.drawLine(QPointF(left, top + rowHeight_), QPointF(x, top + rowHeight_));
}

// Pages count from 0; a number outside the last layout makes at() throw.
void StarListDocument::PaintBody(QPainter& painter, int page, const QRectF& body) {
    const qreal width = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0);
    painter.fillRect(QRectF(body.left(), body.top(), width, rowHeight_), HeaderShade);
    QFont bold = font_;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    PaintRow(painter, HeaderRow(), body.top(), body.left());
    painter.setFont(font_);
    qreal top = body.top() + rowHeight_;
    for (const StarListRow& row : pages_.at(static_cast<std::size_t>(page))) {
        painter.setPen(Qt::black);
        PaintRow(painter, row, top, body.left());
        top += rowHeight_;
    }
}

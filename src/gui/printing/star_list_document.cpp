#include "star_list_document.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>

#include "stars/windows1252.h"

namespace {

const QColor HeaderShade(192, 192, 192); // the silver of the window's header row
const QColor RuleColour(128, 128, 128);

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

// The advance of each of the 256 characters of Windows-1252 in the font: a text of a record is
// as wide as the sum of its characters' advances, less what kerning takes away (kerning that
// widens a pair is rare and small: it runs into the cell's padding, and nothing is clipped).
using Advances = std::array<qreal, 256>;

Advances AdvancesOf(const QFontMetricsF& metrics) {
    Advances advances{};
    for (std::size_t byte = 0; byte < advances.size(); ++byte) {
        const char character = static_cast<char>(byte);
        const QString text = FromUtf8(Windows1252ToUtf8(std::string_view(&character, 1)));
        advances[byte] = text.isEmpty() ? 0 : metrics.horizontalAdvance(text.front());
    }
    return advances;
}

qreal SummedAdvances(const Advances& advances, std::string_view bytes) {
    qreal sum = 0;
    for (const char byte : bytes) {
        sum += advances[static_cast<unsigned char>(byte)];
    }
    return sum;
}

std::string_view BytesOf(const RecordText& text) {
    return {reinterpret_cast<const char*>(text.chars),
            std::min<std::size_t>(text.length, RecordText::Capacity)};
}

} // namespace

StarListDocument::StarListDocument(std::vector<StarRecord> records, std::string starFile,
                                   QDate date)
    : list_(std::move(records)), starFile_(std::move(starFile)), date_(date) {}

QString StarListDocument::Title() const {
    return FromUtf8(StarFileHeading(starFile_));
}

QString StarListDocument::Heading() const {
    return Title();
}

// Each column as wide as its widest text, so that no text is ever cut, without shaping every
// cell of a long list: the heading and the texts of the sample rows (the first and the last
// rows, and the rows of the longest texts) are measured; every other row only when the sum of
// the advances of a text's characters is wider than its column so far and its padding, and
// then the column is widened to what it measures.
std::array<qreal, StarTableColumns>
StarListDocument::MeasureColumns(const QPainter& painter) const {
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF plain(painter.font(), painter.device());
    const QFontMetricsF header(bold, painter.device());
    std::array<qreal, StarTableColumns> widths{};
    const StarListRow headings = HeaderRow();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = header.horizontalAdvance(FromUtf8(headings[column]));
    }
    const auto measure = [&](std::size_t row) {
        const StarListRow texts = list_.Row(row);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            widths[column] =
                std::max(widths[column], plain.horizontalAdvance(FromUtf8(texts[column])));
        }
    };
    for (const std::size_t row : list_.SampleRows()) {
        measure(row);
    }
    const Advances advances = AdvancesOf(plain);
    // Kerning makes most texts a little narrower than their sum: a text whose sum is wider than
    // the column by less than the padding may take the padding at its right, and the next
    // column's text still stands apart.
    const auto beyond = [&](qreal sum, std::size_t column) {
        return sum > widths[column] + padding_;
    };
    for (std::size_t row = 0; row < list_.RowCount(); ++row) {
        const std::string number = std::to_string(row + 1);
        bool wider = beyond(SummedAdvances(advances, number), 0);
        const auto texts = list_.Record(row).Texts();
        for (std::size_t text = 0; text < texts.size() && !wider; ++text) {
            wider = beyond(SummedAdvances(advances, BytesOf(*texts[text])), text + 1);
        }
        if (wider) {
            measure(row);
        }
    }
    for (qreal& width : widths) {
        width += 2 * padding_;
    }
    return widths;
}

int StarListDocument::Layout(QPainter& painter, QSizeF body) {
    font_ = painter.font();
    padding_ = QFontMetricsF(font_, painter.device()).averageCharWidth() * 0.6;
    columnWidths_ = MeasureColumns(painter);
    // A list wider than the page is set in a smaller font, all of it, as small as it takes:
    // a text is never cut at the paper's edge.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const qreal wanted = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0);
        if (wanted <= body.width()) {
            break;
        }
        const qreal scale = body.width() / wanted * 0.99;
        font_.setPointSizeF(font_.pointSizeF() * scale);
        painter.setFont(font_);
        padding_ *= scale;
        columnWidths_ = MeasureColumns(painter);
    }
    rowHeight_ = QFontMetricsF(font_, painter.device()).height() * 1.5;
    const auto rowsPerPage =
        static_cast<std::size_t>(std::max(1.0, std::floor(body.height() / rowHeight_) - 1));
    pages_ = SplitIntoPages(list_.RowCount(), rowsPerPage);
    return static_cast<int>(pages_.size());
}

// Each text from its cell's left padding, on the line centred in the row; drawn at a point,
// never clipped.
void StarListDocument::PaintRow(QPainter& painter, const StarListRow& row, qreal top,
                                qreal left) const {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal baseline = top + (rowHeight_ - metrics.height()) / 2 + metrics.ascent();
    qreal x = left;
    for (std::size_t column = 0; column < row.size(); ++column) {
        painter.drawText(QPointF(x + padding_, baseline), FromUtf8(row[column]));
        x += columnWidths_[column];
    }
    painter.setPen(RuleColour);
    painter.drawLine(QPointF(left, top + rowHeight_), QPointF(x, top + rowHeight_));
}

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
    const PageSpan& span = pages_.at(static_cast<std::size_t>(page));
    for (std::size_t row = span.first; row < span.first + span.count; ++row) {
        painter.setPen(Qt::black);
        PaintRow(painter, list_.Row(row), top, body.left());
        top += rowHeight_;
    }
}

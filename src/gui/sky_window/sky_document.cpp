/*
 * Lays out and paints a sky as chart, info line and table on paper. The constructor turns the
 * report into rows of text, Layout measures them for the given page body and splits them into
 * pages, and PaintBody draws one page from those measures. Layout therefore has to run before
 * PaintBody, with the same body size and painter font. The chart is not stored: it is painted
 * through the view when the first page is drawn.
 */
#include "sky_document.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include "horizon_chart_view.h"
#include "regional_settings.h"
#include "sky_view/shown_sky.h"
#include "sky_view/sky_table.h"
#include "sky_view/sky_texts.h"

namespace {

// The chart is painted at this many pixels across, then scaled to the paper: its dots, lines
// and names keep the proportions they have on the screen.
constexpr qreal PaintedSide = 720;
// Table text shrinks to 0.6 of the painter's font at the least; what is still too wide then is
// elided in PaintRow.
constexpr qreal SmallestScale = 0.6;
const QColor HeaderShade(210, 210, 210);
const QColor RuleColour(128, 128, 128);

} // namespace

SkyDocument::SkyDocument(HorizonChartView& chart, QString heading, QString infoLine, QDate date)
    : chart_(chart), heading_(std::move(heading)), infoLine_(std::move(infoLine)), date_(date) {
    // Headings and rows follow the same order of SkyTableColumns, so one column index serves
    // headings_, each row and widths_. Without a sky the table has its heading row alone.
    for (const SkyTableColumn& column : SkyTableColumns()) {
        headings_ << QString::fromUtf8(column.heading);
    }
    if (const ShownSky* sky = chart.Sky()) {
        const SkyTexts texts{RegionalDecimalSeparator(), sky->Zone(), sky->Day().day};
        for (const ObjectReport& object : sky->Report().objects) {
            QStringList row;
            for (const SkyTableColumn& column : SkyTableColumns()) {
                row << QString::fromStdString(column.text(object, texts));
            }
            rows_.push_back(row);
        }
    }
}

int SkyDocument::Layout(QPainter& painter, QSizeF body) {
    font_ = painter.font();
    // Sets padding, column widths and row height for the current font_. A column is as wide as its
    // bold heading or its widest plain cell, whichever is more, plus padding on both sides.
    const auto measure = [&] {
        const QFontMetricsF metrics(font_, painter.device());
        QFont bold = font_;
        bold.setBold(true);
        const QFontMetricsF header(bold, painter.device());
        padding_ = metrics.averageCharWidth() * 0.5;
        widths_.assign(static_cast<std::size_t>(headings_.size()), 0.0);
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            widths_[column] = header.horizontalAdvance(headings_[static_cast<qsizetype>(column)]);
            for (const QStringList& row : rows_) {
                widths_[column] =
                    std::max(widths_[column],
                             metrics.horizontalAdvance(row[static_cast<qsizetype>(column)]));
            }
            widths_[column] += 2 * padding_;
        }
        rowHeight_ = metrics.height() * 1.4;
    };
    measure();
    const qreal wanted = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    if (wanted > body.width()) {
        // Columns that want 1000 on a body 800 wide give a factor of 0.8; wanting 2000 would give
        // 0.4, which is raised to 0.6. Measuring again is needed because widths, padding and row
        // height all depend on the font.
        font_.setPointSizeF(font_.pointSizeF() * std::max(SmallestScale, body.width() / wanted));
        measure();
    }
    // On a body of 500 by 700 the height allows 700 * 0.62 = 434, so the chart is 434 wide and
    // high.
    chartSide_ = std::min(body.width(), body.height() * ChartShare);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Measured in the painter's own font, not the shrunken font_, because PaintBody draws the line
    // before it sets the table's font. The extra line height leaves a gap above the table.
    infoHeight_ =
        metrics.boundingRect(QRectF(0, 0, body.width(), body.height()), Qt::TextWordWrap, infoLine_)
            .height() +
        metrics.height();
    // Rows that fit below a heading row: a height of 205 with rows of 20 holds 10, less the
    // heading 9. At least one is returned, so that each page takes some row and the split can end.
    const auto fitting = [this](qreal height) {
        return static_cast<std::size_t>(std::max(1.0, std::floor(height / rowHeight_) - 1));
    };
    const std::size_t onFirst = fitting(body.height() - chartSide_ - infoHeight_);
    pages_.clear();
    pages_.push_back({0, std::min(onFirst, rows_.size())});
    if (rows_.size() > onFirst) {
        for (const PageSpan& span :
             SplitIntoPages(rows_.size() - onFirst, fitting(body.height()))) {
            // The split counts from the first row left over: with 9 rows on the first page, a span
            // starting at 0 becomes one starting at row 9.
            pages_.push_back({onFirst + span.first, span.count});
        }
    }
    return static_cast<int>(pages_.size());
}

// Draws in the painter's current font and pen but leaves the pen on RuleColour, so callers set the
// text colour again before each row.
void SkyDocument::PaintRow(QPainter& painter, const QStringList& row, qreal top, qreal left) const {
    qreal x = left;
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        const QRectF cell(x, top, widths_[column], rowHeight_);
        // The widest cell fills its column exactly; the 1 added to the room keeps rounding from
        // eliding it.
        painter.drawText(cell.adjusted(padding_, 0, -padding_, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(row[static_cast<qsizetype>(column)], Qt::ElideRight,
                                            widths_[column] - 2 * padding_ + 1));
        x += widths_[column];
    }
    painter.setPen(RuleColour);
    painter.drawLine(QPointF(left, top + rowHeight_), QPointF(x, top + rowHeight_));
}

void SkyDocument::PaintBody(QPainter& painter, int page, const QRectF& body) {
    qreal top = body.top();
    if (page == 0) {
        const QRectF chart(body.left() + (body.width() - chartSide_) / 2, top, chartSide_,
                           chartSide_);
        // The scaling must end before the text below is drawn in page units. A chart side of 360,
        // for instance, scales the painted 720 by 0.5.
        painter.save();
        painter.translate(chart.topLeft());
        painter.scale(chartSide_ / PaintedSide, chartSide_ / PaintedSide);
        QFont chartFont = QGuiApplication::font();
        chartFont.setPixelSize(12);
        // Paper: dark on white whatever the desktop's palette.
        chart_.PaintChart(painter, QRectF(0, 0, PaintedSide, PaintedSide),
                          HorizonChartColours::For(false, Qt::white, Qt::black), chartFont);
        painter.restore();
        top += chartSide_;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(body.left(), top, body.width(), infoHeight_),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, infoLine_);
        top += infoHeight_;
    }
    // The heading row is repeated on every page, under the chart on the first and at the top of
    // the others.
    const qreal width = std::accumulate(widths_.begin(), widths_.end(), 0.0);
    painter.fillRect(QRectF(body.left(), top, width, rowHeight_), HeaderShade);
    QFont bold = font_;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    PaintRow(painter, headings_, top, body.left());
    painter.setFont(font_);
    top += rowHeight_;
    const PageSpan& span = pages_.at(static_cast<std::size_t>(page));
    for (std::size_t row = span.first; row < span.first + span.count; ++row) {
        painter.setPen(Qt::black);
        PaintRow(painter, rows_[row], top, body.left());
        top += rowHeight_;
    }
}

#include "chart_pages_document.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

#include "charts/star_charts.h"
#include "left_out_list_model.h"
#include "window_zoom.h"

namespace {

constexpr qreal PrintedWidth = 1100;
constexpr qreal LineSpacing = 1.3;

// The plot area, and with it the names and points that follow it, before anything is painted.
void LayOutNow(QChart& chart) {
    if (QGraphicsLayout* layout = chart.layout()) {
        layout->activate();
    }
}

} // namespace

ChartPagesDocument::ChartPagesDocument(std::array<QChartView*, 2> views,
                                       std::array<const LeftOutListModel*, 2> leftOut,
                                       QString heading, QDate date)
    : views_(views), leftOut_(leftOut), heading_(std::move(heading)), date_(date) {}

// Each chart's page holds as many lines of its list as its share of the page takes, after the
// caption; the rest follow on pages of lines alone.
int ChartPagesDocument::Layout(QPainter& painter, QSizeF body) {
    font_ = painter.font();
    lineHeight_ = QFontMetricsF(font_, painter.device()).height() * LineSpacing;
    const auto fitting = [this](qreal height) {
        return static_cast<std::size_t>(std::max(1.0, std::floor(height / lineHeight_) - 1));
    };
    pages_.clear();
    for (std::size_t chart = 0; chart < views_.size(); ++chart) {
        const auto lines = static_cast<std::size_t>(leftOut_.at(chart)->rowCount());
        const std::size_t underChart = std::min(lines, fitting(body.height() * MostListShare));
        pages_.push_back({chart, true, {0, underChart}});
        if (lines > underChart) {
            for (const PageSpan& span :
                 SplitIntoPages(lines - underChart, fitting(body.height()))) {
                pages_.push_back({chart, false, {underChart + span.first, span.count}});
            }
        }
    }
    return static_cast<int>(pages_.size());
}

void ChartPagesDocument::PaintBody(QPainter& painter, int pageNumber, const QRectF& body) {
    const Page& page = pages_.at(static_cast<std::size_t>(pageNumber));
    if (!page.withChart) {
        PaintList(painter, page, body);
        return;
    }
    const qreal listHeight =
        page.lines.count == 0 ? 0 : static_cast<qreal>(page.lines.count + 1) * lineHeight_;
    PaintChart(painter, page.chart, body.adjusted(0, 0, 0, -listHeight));
    PaintList(painter, page,
              QRectF(body.left(), body.bottom() - listHeight, body.width(), listHeight));
}

// The chart is laid out afresh for the area's shape at a width in screen pixels that gives its
// texts and points the size they have on the screen, painted, and given back its size: a chart
// on a tab never shown has not even been laid out.
void ChartPagesDocument::PaintChart(QPainter& painter, std::size_t chart,
                                    const QRectF& area) const {
    QChart* shownChart = views_.at(chart)->chart();
    const QRectF shown = shownChart->geometry();
    // Zoomed on the screen, the chart is laid out as much wider: the page shows it as at 100 %.
    const qreal width = PrintedWidth * ZoomFactor();
    shownChart->resize(width, width * area.height() / area.width());
    LayOutNow(*shownChart);
    shownChart->scene()->render(&painter, area, shownChart->sceneBoundingRect(),
                                Qt::KeepAspectRatio);
    shownChart->setGeometry(shown);
    LayOutNow(*shownChart);
}

// "nicht darstellbar:" and the page's lines under it, each cut to the width.
void ChartPagesDocument::PaintList(QPainter& painter, const Page& page, const QRectF& area) const {
    if (page.lines.count == 0) {
        return;
    }
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font_, painter.device());
    qreal top = area.top();
    const auto line = [&](const QString& text) {
        painter.drawText(QRectF(area.left(), top, area.width(), lineHeight_),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, area.width()));
        top += lineHeight_;
    };
    line(QString::fromUtf8(LeftOutCaption));
    const LeftOutListModel& lines = *leftOut_.at(page.chart);
    for (std::size_t index = page.lines.first; index < page.lines.first + page.lines.count;
         ++index) {
        line(lines.Line(index));
    }
}

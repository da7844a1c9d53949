#include "chart_pages_document.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace {

constexpr qreal PrintedWidth = 1100;

// The plot area, and with it the names and points that follow it, before anything is painted.
void LayOutNow(QChart& chart) {
    if (QGraphicsLayout* layout = chart.layout()) {
        layout->activate();
    }
}

} // namespace

ChartPagesDocument::ChartPagesDocument(std::array<QChartView*, 2> views, QString heading,
                                       QDate date)
    : views_(views), heading_(std::move(heading)), date_(date) {}

int ChartPagesDocument::Layout(QPainter&, QSizeF) {
    return static_cast<int>(views_.size());
}

// The chart is laid out afresh for the page's shape at a width in screen pixels that gives its
// texts and points the size they have on the screen, painted, and given back its size: a chart
// on a tab never shown has not even been laid out.
void ChartPagesDocument::PaintBody(QPainter& painter, int page, const QRectF& body) {
    QChart* chart = views_.at(static_cast<std::size_t>(page))->chart();
    const QRectF shown = chart->geometry();
    chart->resize(PrintedWidth, PrintedWidth * body.height() / body.width());
    LayOutNow(*chart);
    chart->scene()->render(&painter, body, chart->sceneBoundingRect(), Qt::KeepAspectRatio);
    chart->setGeometry(shown);
    LayOutNow(*chart);
}

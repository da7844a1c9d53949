/*
 * Keeps the item's rectangle equal to the chart's plot area and asks for a repaint when that area
 * or the range of a value axis changes. The constructor connects the signals first and then takes
 * over the present area itself; subclasses paint within that area, using the font and text helpers
 * here.
 */
#include "chart_overlay_item.h"

#include <algorithm>

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QValueAxis>

ChartOverlayItem::ChartOverlayItem(QChart* chart, qreal z) : QGraphicsObject(chart), chart_(chart) {
    setZValue(z);
    connect(chart, &QChart::plotAreaChanged, this, &ChartOverlayItem::FollowPlotArea);
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
        }
    }
    FollowPlotArea();
}

void ChartOverlayItem::FollowPlotArea() {
    // The bounding rectangle is plotArea_, so the scene must be told before the member changes, or
    // it would keep an outdated index of the item.
    prepareGeometryChange();
    plotArea_ = chart_->plotArea();
    update();
}

QFont ChartOverlayItem::SceneFont(qreal pointSize) const {
    constexpr qreal PointsPerInch = 72;
    const QList<QGraphicsView*> views =
        scene() != nullptr ? scene()->views() : QList<QGraphicsView*>();
    const qreal dotsPerInch = views.isEmpty() ? 96 : views.first()->logicalDpiY();
    QFont font = chart_->font();
    // At 96 dots per inch, also assumed while no view shows the scene, 7.5 points become 10
    // pixels. The lower bound of 1 keeps the size valid for setPixelSize.
    font.setPixelSize(std::max(1, qRound(pointSize * dotsPerInch / PointsPerInch)));
    return font;
}

void ChartOverlayItem::DrawCentredText(QPainter* painter, QPointF centre, std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(painter->font());
    const QSizeF size(metrics.horizontalAdvance(shown), metrics.height());
    painter->drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                      Qt::AlignCenter, shown);
}

#include "star_points_item.h"

#include <cmath>
#include <numbers>

#include <QAbstractAxis>
#include <QChart>
#include <QPainter>
#include <QPolygonF>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

// The outline of a marker one pixel wide, centred on the origin, as Qt Charts draws it: a
// rotated rectangle stands on a corner, a triangle on its base, a star has five spikes with
// half the radius between them and one spike up.
QPolygonF UnitOutline(QScatterSeries::MarkerShape shape) {
    QPolygonF outline;
    switch (shape) {
    case QScatterSeries::MarkerShapeRotatedRectangle:
        outline << QPointF(-0.5, 0) << QPointF(0, 0.5) << QPointF(0.5, 0) << QPointF(0, -0.5);
        break;
    case QScatterSeries::MarkerShapeTriangle:
        outline << QPointF(-0.5, 0.5) << QPointF(0.5, 0.5) << QPointF(0, -0.5);
        break;
    case QScatterSeries::MarkerShapeStar: {
        constexpr int Spikes = 5;
        constexpr double Step = std::numbers::pi / Spikes;
        double angle = std::numbers::pi * 1.5;
        for (int corner = 0; corner < 2 * Spikes; ++corner, angle += Step) {
            const double radius = corner % 2 == 0 ? 0.5 : 0.25;
            outline << QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        break;
    }
    case QScatterSeries::MarkerShapePentagon: {
        double angle = std::numbers::pi * 1.5;
        for (int corner = 0; corner < 5; ++corner, angle += 2 * std::numbers::pi / 5) {
            outline << QPointF(std::cos(angle) * 0.5, std::sin(angle) * 0.5);
        }
        break;
    }
    default: // circles and rectangles are drawn as such
        break;
    }
    return outline;
}

void DrawMarker(QPainter* painter, QScatterSeries::MarkerShape shape, const QPolygonF& outline,
                QPointF centre, qreal size) {
    const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
    if (shape == QScatterSeries::MarkerShapeCircle) {
        painter->drawEllipse(box);
    } else if (outline.isEmpty()) {
        painter->drawRect(box);
    } else {
        QPolygonF placed(outline.size());
        for (qsizetype corner = 0; corner < outline.size(); ++corner) {
            placed[corner] = centre + outline[corner] * size;
        }
        painter->drawPolygon(placed);
    }
}

} // namespace

StarPointsItem::StarPointsItem(QChart* chart, std::vector<StarDot> dots)
    : QGraphicsObject(chart), chart_(chart), dots_(std::move(dots)) {
    setObjectName(QStringLiteral("StarPoints"));
    // Above the lines and the axes, below the names.
    setZValue(9);
    connect(chart, &QChart::plotAreaChanged, this, &StarPointsItem::FollowPlotArea);
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
        }
    }
    // The dots come series by series: one connection per series, not per point.
    QScatterSeries* series = nullptr;
    for (const StarDot& dot : dots_) {
        if (dot.series != series) {
            series = dot.series;
            connect(series, &QAbstractSeries::visibleChanged, this, [this] { update(); });
        }
    }
    FollowPlotArea();
}

void StarPointsItem::FollowPlotArea() {
    prepareGeometryChange();
    plotArea_ = chart_->plotArea();
    update();
}

int StarPointsItem::DrawnPoints() const {
    int drawn = 0;
    for (const StarDot& dot : dots_) {
        drawn += dot.series->isVisible() ? 1 : 0;
    }
    return drawn;
}

QRectF StarPointsItem::boundingRect() const {
    return plotArea_;
}

void StarPointsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (dots_.empty()) {
        return;
    }
    painter->save();
    painter->setClipRect(plotArea_);
    QScatterSeries* series = nullptr;
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
    QPolygonF outline;
    QPointF origin, perX, perY; // the axes are linear: a point's place is origin + x perX + y perY
    for (const StarDot& dot : dots_) {
        if (dot.series != series) {
            series = dot.series;
            shape = series->markerShape();
            outline = UnitOutline(shape);
            origin = chart_->mapToPosition(QPointF(0, 0), series);
            perX = chart_->mapToPosition(QPointF(1, 0), series) - origin;
            perY = chart_->mapToPosition(QPointF(0, 1), series) - origin;
            painter->setPen(series->pen());
        }
        if (!series->isVisible()) {
            continue;
        }
        painter->setBrush(dot.fill.isValid() ? QBrush(dot.fill) : series->brush());
        DrawMarker(painter, shape, outline, origin + dot.value.x() * perX + dot.value.y() * perY,
                   dot.size);
    }
    painter->restore();
}

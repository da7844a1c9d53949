#include "star_points_item.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <QChart>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QScatterSeries>

#include "chart_mapping.h"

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

// A marker drawn once into an image of its own, centred in it, to be copied onto every point
// that has the same look.
QImage MarkerStamp(QScatterSeries::MarkerShape shape, const QPolygonF& outline, const QPen& pen,
                   const QBrush& fill, qreal size, qreal pixelRatio, bool antialiased) {
    const int pixels = static_cast<int>(std::ceil((size + pen.widthF() + 2) * pixelRatio));
    QImage stamp(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    stamp.setDevicePixelRatio(pixelRatio);
    stamp.fill(Qt::transparent);
    QPainter painter(&stamp);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(pen);
    painter.setBrush(fill);
    const qreal middle = pixels / (2 * pixelRatio);
    DrawMarker(&painter, shape, outline, QPointF(middle, middle), size);
    return stamp;
}

} // namespace

// Above the lines and the axes, below the names.
StarPointsItem::StarPointsItem(QChart* chart, std::vector<StarDot> dots)
    : ChartOverlayItem(chart, 9), dots_(std::move(dots)) {
    setObjectName(QStringLiteral("StarPoints"));
    // The dots come series by series: one connection per series, not per point.
    QScatterSeries* series = nullptr;
    for (const StarDot& dot : dots_) {
        if (dot.series != series) {
            series = dot.series;
            connect(series, &QAbstractSeries::visibleChanged, this, [this] { update(); });
        }
    }
}

int StarPointsItem::DrawnPoints() const {
    int drawn = 0;
    for (const StarDot& dot : dots_) {
        drawn += dot.series->isVisible() ? 1 : 0;
    }
    return drawn;
}

void StarPointsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (dots_.empty()) {
        return;
    }
    // On the screen and into pictures each distinct marker is drawn once and copied onto its
    // points: many times quicker than thousands of antialiased outlines. Other painters, such as
    // SVG, get the outlines themselves.
    const bool stamped =
        painter->paintEngine() != nullptr && painter->paintEngine()->type() == QPaintEngine::Raster;
    const qreal pixelRatio = painter->device()->devicePixelRatioF();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->save();
    painter->setClipRect(PlotArea());
    QScatterSeries* series = nullptr;
    QScatterSeries::MarkerShape shape = QScatterSeries::MarkerShapeCircle;
    QPolygonF outline;
    QPen pen;
    std::optional<LinearChartMapping> place;
    for (const StarDot& dot : dots_) {
        if (dot.series != series) {
            series = dot.series;
            shape = series->markerShape();
            outline = UnitOutline(shape);
            pen = series->pen();
            place.emplace(Chart(), series);
            painter->setPen(pen);
        }
        if (!series->isVisible()) {
            continue;
        }
        const QBrush fill =
            dot.fill != StarDot::SeriesFill ? QBrush(QColor::fromRgba(dot.fill)) : series->brush();
        const QPointF centre = (*place)(dot.value.x(), dot.value.y());
        if (!stamped) {
            painter->setBrush(fill);
            DrawMarker(painter, shape, outline, centre, dot.size);
            continue;
        }
        const StampKey key{series, dot.size, fill.color().rgba(), pixelRatio, antialiased};
        auto stamp = stamps_.find(key);
        if (stamp == stamps_.end()) {
            stamp = stamps_
                        .emplace(key, MarkerStamp(shape, outline, pen, fill, dot.size, pixelRatio,
                                                  antialiased))
                        .first;
        }
        const qreal middle = stamp->second.width() / (2 * pixelRatio);
        painter->drawImage(centre - QPointF(middle, middle), stamp->second);
    }
    painter->restore();
}

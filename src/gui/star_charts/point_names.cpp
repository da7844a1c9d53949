/*
 * Sets names beside chart points without overlaps. The Add methods only collect entries; Place
 * computes all marker boxes in pixels, lets PlaceNames choose the positions together, and shows or
 * hides each item accordingly. A changed plot area runs Place again, but adding a name does not,
 * so a caller who adds names to a settled chart must call Place.
 */
#include "point_names.h"

#include <cstddef>
#include <optional>

#include <QAbstractSeries>
#include <QBrush>
#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "charts/name_placement.h"
#include "window_zoom.h"

namespace {

// Between a star's marker and its name.
constexpr qreal StarNameGap = 3;

Box BoxOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QRectF RectOf(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

} // namespace

PointNames::PointNames(QChart* chart) : QObject(chart), chart_(chart) {
    connect(chart, &QChart::plotAreaChanged, this, &PointNames::Place);
}

// The text becomes a child of the chart, which owns it and whose coordinates mapToPosition also
// uses; names_ merely points to it.
void PointNames::Add(const QString& text, QGraphicsRectItem* tip, QPointF point,
                     QAbstractSeries* series, qreal markerSize, qreal gap, qreal rise) {
    auto* item = new QGraphicsSimpleTextItem(text, chart_);
    item->setZValue(10); // over the points
    names_.push_back({item, tip, point, series, markerSize, gap, rise});
}

void PointNames::AddLineName(const QString& text, QPointF point, QAbstractSeries* series, qreal gap,
                             qreal rise) {
    Add(text, nullptr, point, series, 0, gap, rise);
}

void PointNames::AddStarName(const QString& text, QPointF point, QAbstractSeries* series,
                             qreal markerSize) {
    // An unpainted rectangle still receives the pointer, so it can carry the tooltip for the
    // marker beneath it.
    auto* tip = new QGraphicsRectItem(chart_);
    tip->setPen(Qt::NoPen);
    tip->setBrush(Qt::NoBrush);
    tip->setToolTip(text);
    tip->setZValue(11);
    Add(text, tip, point, series, markerSize, StarNameGap * ZoomFactor(), 0);
}

void PointNames::Place() {
    const QRectF plotArea = chart_->plotArea();
    std::vector<NameToPlace> wanted;
    wanted.reserve(names_.size());
    for (const Name& name : names_) {
        const QPointF at = chart_->mapToPosition(name.point, name.series);
        const qreal half = name.markerSize / 2;
        const QRectF text = name.item->boundingRect();
        // The marker's box in pixels: a point at (100, 50) with marker size 8 and no rise gives
        // left 96, top 46, width and height 8. A line's name has size 0, so its box is the bare
        // point, moved up by the rise.
        wanted.push_back({BoxOf(QRectF(at.x() - half, at.y() - half - name.rise, name.markerSize,
                                       name.markerSize)),
                          text.width(), text.height(), name.gap});
    }
    const std::vector<std::optional<Box>> placed = PlaceNames(wanted, {}, BoxOf(plotArea));

    for (std::size_t index = 0; index < names_.size(); ++index) {
        const Name& name = names_[index];
        const std::optional<Box>& place = placed[index];
        if (place) {
            // The text's bounding rectangle need not begin at the item's origin, so its offset is
            // taken off to bring the visible text into the box.
            name.item->setPos(RectOf(*place).topLeft() - name.item->boundingRect().topLeft());
        }
        name.item->setVisible(place.has_value());
        if (name.tip != nullptr) {
            const QRectF marker = RectOf(wanted[index].point);
            name.tip->setRect(marker);
            // The tip steps in only for a name that found no place, and not for a point that lies
            // outside the plot area.
            name.tip->setVisible(!place && plotArea.contains(marker.center()));
        }
    }
}

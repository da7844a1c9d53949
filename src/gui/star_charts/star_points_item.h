// The stars of a chart as one graphics item that paints them all. Qt Charts gives every point
// of a scatter series a graphics item of its own, which takes seconds for a file of thousands
// of stars; this item paints them in one pass instead. Each point takes its marker shape, its
// border and (unless it has a colour of its own) its fill from a scatter series of the chart,
// which stays empty: so the legend shows the very shapes and colours the points have, and a
// hidden series hides its points. The item covers the plot area and follows the axes when the
// chart is resized or zoomed.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>

#include "chart_overlay_item.h"

class QScatterSeries;

// One a star, so small: a file may hold a million.
struct StarDot {
    static constexpr QRgb SeriesFill = 0; // no fill of its own: the series' colour

    QPointF value;          // in the units of the axes
    QScatterSeries* series; // its look; attached to the chart's axes
    float size;             // the marker's width in pixels
    QRgb fill;              // opaque, or SeriesFill
};

static_assert(sizeof(StarDot) <= 32);

class StarPointsItem : public ChartOverlayItem {
    Q_OBJECT
    // The points the item draws: those of visible series.
    Q_PROPERTY(int drawnPoints READ DrawnPoints)

public:
    // The chart has its axes and every series of the dots already; the dots of a series come
    // one after the other.
    StarPointsItem(QChart* chart, std::vector<StarDot> dots);

    int DrawnPoints() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    std::vector<StarDot> dots_;
    // Markers drawn once, by series, size, fill, pixel ratio and antialiasing.
    using StampKey = std::tuple<const QScatterSeries*, qreal, QRgb, qreal, bool>;
    std::map<StampKey, QImage> stamps_;
};

// A graphics item that paints over a chart's plot area in the units of its axes: it covers the
// plot area and is painted again when the chart is resized or an axis range changes. Items of
// this kind draw the stars, the sky behind them and the regions of the Hertzsprung-Russell
// diagram, each in one pass.
#pragma once

#include <string_view>

#include <QFont>
#include <QGraphicsObject>
#include <QRectF>

class QChart;

class ChartOverlayItem : public QGraphicsObject {
    Q_OBJECT

public:
    // The chart has its axes already. Items of a higher z value are painted over those of a
    // lower one.
    ChartOverlayItem(QChart* chart, qreal z);

    QRectF boundingRect() const override { return plotArea_; }

protected:
    QChart* Chart() const { return chart_; }
    const QRectF& PlotArea() const { return plotArea_; }

    // The chart's font at this point size in the units of the scene, so that a text keeps its
    // size against the chart on every device: a painter resolves point sizes for its own
    // device, the printer's too, while the scene is scaled onto it.
    QFont SceneFont(qreal pointSize) const;

    // A UTF-8 text in the painter's font and pen, centred on the point.
    static void DrawCentredText(QPainter* painter, QPointF centre, std::string_view text);

private:
    void FollowPlotArea();

    QChart* chart_;
    QRectF plotArea_;
};

// The names on a chart, beside the points they name: each where it covers no other name and no
// point, or left out; a star's name left out is shown in its point's tooltip. They follow the
// points when the plot area changes.
#pragma once

#include <vector>

#include <QObject>
#include <QPointF>
#include <QString>

class QAbstractSeries;
class QChart;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

class PointNames : public QObject {
public:
    explicit PointNames(QChart* chart);

    // A line's name beside a point of the line, raised by `rise` pixels so that it stands above
    // a level line; it starts `gap` pixels right of the point where it can. Star names come
    // first: the legend names the line as well.
    void AddLineName(const QString& text, QPointF point, QAbstractSeries* series, qreal gap,
                     qreal rise);

    // A star's name beside its point, whose marker is `markerSize` pixels wide.
    void AddStarName(const QString& text, QPointF point, QAbstractSeries* series, qreal markerSize);

    void Place();

private:
    struct Name {
        QGraphicsSimpleTextItem* item;
        QGraphicsRectItem* tip; // over a star's point: its name, when left out; null for lines
        QPointF point;          // in the units of the axes
        QAbstractSeries* series;
        qreal markerSize;
        qreal gap;
        qreal rise;
    };

    void Add(const QString& text, QGraphicsRectItem* tip, QPointF point, QAbstractSeries* series,
             qreal markerSize, qreal gap, qreal rise);

    QChart* chart_;
    std::vector<Name> names_;
};

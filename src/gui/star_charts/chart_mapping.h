// The place of a value on a chart whose axes are linear: origin + x perX + y perY, asked of the
// chart three times per paint instead of once per point.
#pragma once

#include <QChart>
#include <QPointF>

class LinearChartMapping {
public:
    // The series is attached to the axes whose values are mapped.
    LinearChartMapping(QChart* chart, QAbstractSeries* series)
        : origin_(chart->mapToPosition(QPointF(0, 0), series)),
          perX_(chart->mapToPosition(QPointF(1, 0), series) - origin_),
          perY_(chart->mapToPosition(QPointF(0, 1), series) - origin_) {}

    QPointF operator()(qreal x, qreal y) const { return origin_ + x * perX_ + y * perY_; }

private:
    QPointF origin_;
    QPointF perX_;
    QPointF perY_;
};

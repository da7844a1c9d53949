// The regions a class learns in the Hertzsprung-Russell diagram (main sequence, giants,
// supergiants, white dwarfs), shaded and labelled behind the diagram's points.
#pragma once

#include "chart_overlay_item.h"

class QAbstractSeries;

class HrRegionsItem : public ChartOverlayItem {
    Q_OBJECT

public:
    // The series is attached to the chart's axes of spectral class and absolute magnitude.
    HrRegionsItem(QChart* chart, QAbstractSeries* axesSeries);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    QAbstractSeries* axesSeries_;
};

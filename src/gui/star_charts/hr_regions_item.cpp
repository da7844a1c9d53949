#include "hr_regions_item.h"

#include <array>

#include <QPainter>
#include <QPolygonF>

#include "chart_mapping.h"
#include "charts/hr_regions.h"

namespace {

// Light, half transparent shades, one a region in the order of HrRegions(): supergiants,
// giants, main sequence, white dwarfs.
const std::array<QColor, 4> Shades = {QColor(235, 120, 100, 70), QColor(240, 170, 60, 70),
                                      QColor(90, 140, 230, 60), QColor(150, 150, 170, 80)};
const QColor LabelColour(70, 70, 90);

} // namespace

// Above the shading of the plot area, below the grid and the points.
HrRegionsItem::HrRegionsItem(QChart* chart, QAbstractSeries* axesSeries)
    : ChartOverlayItem(chart, 1.5), axesSeries_(axesSeries) {
    setObjectName(QStringLiteral("HrRegions"));
}

void HrRegionsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const LinearChartMapping place(Chart(), axesSeries_);
    painter->save();
    painter->setClipRect(PlotArea());
    QFont font = SceneFont(Chart()->font().pointSizeF());
    font.setBold(true);
    painter->setFont(font);
    std::size_t shade = 0;
    for (const HrRegion& region : HrRegions()) {
        QPolygonF outline;
        for (const RegionCorner& corner : region.outline) {
            outline << place(corner.spectralPosition, corner.absoluteMagnitude);
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(Shades.at(shade++ % Shades.size()));
        painter->drawPolygon(outline);
        painter->setPen(LabelColour);
        DrawCentredText(painter,
                        place(region.label.spectralPosition, region.label.absoluteMagnitude),
                        region.name);
    }
    painter->restore();
}

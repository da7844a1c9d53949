#include "hr_regions_item.h"

#include <array>

#include <QPainter>
#include <QPolygonF>

#include "chart_mapping.h"
#include "chart_palette.h"
#include "charts/hr_regions.h"

namespace {

// Light, half transparent shades, one a region in the order of HrRegions(): supergiants,
// giants, main sequence, white dwarfs. Each region also has a hatching of its own, so that
// regions differ without their colours.
const std::array<QColor, 4> Shades = {QColor(235, 120, 100, 70), QColor(240, 170, 60, 70),
                                      QColor(90, 140, 230, 60), QColor(150, 150, 170, 80)};
const std::array<Qt::BrushStyle, 4> Hatchings = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::HorPattern,
                                                 Qt::CrossPattern};
constexpr int HatchingAlpha = 45;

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
        painter->setBrush(Shades.at(shade % Shades.size()));
        painter->drawPolygon(outline);
        QColor hatching = ChartTextColour(Chart());
        hatching.setAlpha(HatchingAlpha);
        painter->setBrush(QBrush(hatching, Hatchings.at(shade++ % Hatchings.size())));
        painter->drawPolygon(outline);
        painter->setPen(ChartTextColour(Chart()));
        DrawCentredText(painter,
                        place(region.label.spectralPosition, region.label.absoluteMagnitude),
                        region.name);
    }
    painter->restore();
}

// The sky behind the pupils' stars on the sky chart: the catalogue's stars down to a limiting
// magnitude as grey dots, the constellation figures as thin lines and the constellations'
// German names, painted in one pass below the chart's lines and the pupils' stars; lines, dots
// and names grow with the zoom of the windows, and the names stand out from the chart's
// background by at least 4.5 : 1. Pointing at
// a dot shows the star's tooltip (CatalogueStarTip); a pupil's star over it keeps its own.
#pragma once

#include <memory>

#include "catalogue/sky_background.h"
#include "chart_overlay_item.h"
#include "dot_stamps.h"

class LinearChartMapping;
class QAbstractSeries;

class SkyBackgroundItem : public ChartOverlayItem {
    Q_OBJECT
    // What the item draws while it is visible: stars, pieces of figure lines, names.
    Q_PROPERTY(int drawnStars READ DrawnStars)
    Q_PROPERTY(int drawnLines READ DrawnLines)
    Q_PROPERTY(int drawnNames READ DrawnNames)
    // The colour of the constellations' names, legible on the chart's background.
    Q_PROPERTY(QColor nameColour READ NameColour)
    // Their font, which grows with the zoom.
    Q_PROPERTY(QFont nameFont READ NameFont)

public:
    // The series is attached to the chart's axes of right ascension and declination.
    SkyBackgroundItem(QChart* chart, QAbstractSeries* axesSeries,
                      std::shared_ptr<const SkyBackground> background, double magnitudeLimit);

    void SetMagnitudeLimit(double magnitudeLimit);

    int DrawnStars() const;
    int DrawnLines() const;
    int DrawnNames() const;
    QColor NameColour() const;
    QFont NameFont() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // The catalogue star whose dot is drawn nearest to the point of the chart, within a few
    // pixels; null where none is.
    const CatalogueStar* StarAt(QPointF point) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Sets the item's tooltip to the star at the place the scene is asked about, before the
    // scene looks for the tooltip to show.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintLines(QPainter* painter, const LinearChartMapping& place) const;
    void PaintStars(QPainter* painter, const LinearChartMapping& place);
    void PaintNames(QPainter* painter, const LinearChartMapping& place) const;

    QAbstractSeries* axesSeries_;
    std::shared_ptr<const SkyBackground> background_;
    double magnitudeLimit_;
    DotStamps stamps_;
};

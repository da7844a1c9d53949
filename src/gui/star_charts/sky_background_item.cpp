/*
 * Paints the sky behind the chart's stars, in the order figure lines, catalogue stars,
 * constellation names, and finds the star under the pointer for a tooltip. Painting and pointing
 * use the same mapping and the same choice of stars by the magnitude limit, so a tip belongs to a
 * star that is drawn. The item watches its scene through an event filter, which itemChange moves
 * along when the scene changes.
 */
#include "sky_background_item.h"

#include <cmath>

#include <QGraphicsScene>
#include <QGraphicsSceneHelpEvent>
#include <QPainter>
#include <QPainterPath>

#include "catalogue/catalogue_records.h"
#include "chart_mapping.h"
#include "chart_palette.h"
#include "regional_settings.h"
#include "window_zoom.h"

namespace {

const QColor FigureColour(150, 170, 205);
constexpr qreal FigureLineWidth = 0.8;
// As large as the charts' other texts, at 100 %.
constexpr qreal NamePointSize = 9;
// A dot is pointed at within this many pixels of its middle, however small it is drawn.
constexpr qreal PointingPixels = 4;

QColor Grey(std::uint8_t level) {
    return QColor(level, level, level);
}

} // namespace

// Above the grid, below the axes, the chart's lines and the pupils' stars.
SkyBackgroundItem::SkyBackgroundItem(QChart* chart, QAbstractSeries* axesSeries,
                                     std::shared_ptr<const SkyBackground> background,
                                     double magnitudeLimit)
    : ChartOverlayItem(chart, 2.5), axesSeries_(axesSeries), background_(std::move(background)),
      magnitudeLimit_(magnitudeLimit) {
    setObjectName(QStringLiteral("SkyBackground"));
}

void SkyBackgroundItem::SetMagnitudeLimit(double magnitudeLimit) {
    magnitudeLimit_ = magnitudeLimit;
    update();
}

// Counts the stars the limit lets through, including those that the clipping in paint cuts off at
// the plot area's edge.
int SkyBackgroundItem::DrawnStars() const {
    return isVisible() ? static_cast<int>(StarsDownTo(*background_, magnitudeLimit_).size()) : 0;
}

int SkyBackgroundItem::DrawnLines() const {
    return isVisible() ? static_cast<int>(background_->figurePieces.size()) : 0;
}

QColor SkyBackgroundItem::NameColour() const {
    return ConstellationNameColour(Chart());
}

QFont SkyBackgroundItem::NameFont() const {
    QFont font = SceneFont(NamePointSize * ZoomFactor());
    font.setItalic(true);
    return font;
}

int SkyBackgroundItem::DrawnNames() const {
    return isVisible() ? static_cast<int>(background_->labels.size()) : 0;
}

void SkyBackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Built anew for each paint, because the mapping holds pixel positions that a resize or a new
    // axis range makes stale.
    const LinearChartMapping place(Chart(), axesSeries_);
    painter->save();
    // Lines, dots and names may reach beyond the axes; the clip cuts them there, and restore()
    // lifts it for whatever is painted next.
    painter->setClipRect(PlotArea());
    PaintLines(painter, place);
    PaintStars(painter, place);
    PaintNames(painter, place);
    painter->restore();
}

void SkyBackgroundItem::PaintLines(QPainter* painter, const LinearChartMapping& place) const {
    QPainterPath path;
    for (const std::vector<SkyPosition>& piece : background_->figurePieces) {
        // moveTo begins a new subpath, so separate pieces are not joined although all are drawn in
        // one call. A piece must hold at least one position, since front() is undefined on an
        // empty vector.
        path.moveTo(place(piece.front().rightAscension, piece.front().declination));
        for (std::size_t next = 1; next < piece.size(); ++next) {
            path.lineTo(place(piece[next].rightAscension, piece[next].declination));
        }
    }
    painter->setPen(QPen(FigureColour, FigureLineWidth * ZoomFactor()));
    // With a brush left set, drawPath would fill the figures as areas.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}

void SkyBackgroundItem::PaintStars(QPainter* painter, const LinearChartMapping& place) {
    const double zoom = ZoomFactor();
    // Bright stars dark on a light chart, light on a dark one.
    const bool dark = IsDarkChart(Chart());
    for (const BackgroundStar& star : StarsDownTo(*background_, magnitudeLimit_)) {
        const QPointF centre = place(star.position.rightAscension, star.position.declination);
        // Mirrors the grey for a dark chart: 40 becomes 215.
        const std::uint8_t grey = dark ? std::uint8_t(255 - star.grey) : star.grey;
        stamps_.Draw(*painter, centre, star.diameter * zoom, Grey(grey));
    }
}

void SkyBackgroundItem::PaintNames(QPainter* painter, const LinearChartMapping& place) const {
    painter->setFont(NameFont());
    painter->setPen(NameColour());
    for (const ConstellationLabel& label : background_->labels) {
        DrawCentredText(painter, place(label.position.rightAscension, label.position.declination),
                        label.name);
    }
}

// Goes through all drawn stars and keeps the nearest within reach; at equal distance the earlier
// one stays. The point is in the item's coordinates.
const CatalogueStar* SkyBackgroundItem::StarAt(QPointF point) const {
    const LinearChartMapping place(Chart(), axesSeries_);
    const double zoom = ZoomFactor();
    const CatalogueStar* nearest = nullptr;
    qreal nearestPixels = 0;
    for (const BackgroundStar& star : StarsDownTo(*background_, magnitudeLimit_)) {
        const QPointF centre = place(star.position.rightAscension, star.position.declination);
        const qreal pixels = std::hypot(centre.x() - point.x(), centre.y() - point.y());
        // The reach is the larger of the fixed distance and the dot's radius, times the zoom: at
        // zoom 1.5 a dot of diameter 2 is hit within 6 pixels, one of diameter 12 within 9. The
        // null check is needed because nearestPixels starts at 0, which no distance could
        // undercut.
        if (pixels <= std::max(PointingPixels, star.diameter / 2) * zoom &&
            (nearest == nullptr || pixels < nearestPixels)) {
            nearest = star.star;
            nearestPixels = pixels;
        }
    }
    return nearest;
}

QVariant SkyBackgroundItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Sent before the change takes effect: scene() is still the old scene and the value the new
    // one, null when the item is being removed. The filter thus leaves the one before it enters
    // the other.
    if (change == ItemSceneChange) {
        if (scene() != nullptr) {
            scene()->removeEventFilter(this);
        }
        if (auto* next = value.value<QGraphicsScene*>()) {
            next->installEventFilter(this);
        }
    }
    return ChartOverlayItem::itemChange(change, value);
}

// Runs before the scene handles its help event, so the tooltip set here is the one the scene looks
// up right afterwards. The event is passed on, not consumed, or no tooltip would appear.
bool SkyBackgroundItem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::GraphicsSceneHelp) {
        const auto* help = static_cast<QGraphicsSceneHelpEvent*>(event);
        const QPointF point = mapFromScene(help->scenePos());
        const CatalogueStar* star =
            isVisible() && PlotArea().contains(point) ? StarAt(point) : nullptr;
        // An empty text clears the last star's tip; the scene then goes on to other items under
        // the pointer.
        setToolTip(star == nullptr ? QString()
                                   : QString::fromStdString(
                                         CatalogueStarTip(*star, RegionalDecimalSeparator())));
    }
    return ChartOverlayItem::eventFilter(watched, event);
}

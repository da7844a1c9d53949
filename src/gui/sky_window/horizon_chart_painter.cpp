/*
 * Paints a ShownSky as a round picture and answers what lies under a point of it. Paint and At
 * both take the disc from Disc and the places from Pixel and Markers, so an answer fits the
 * picture as long as area, options and font are the same. Paint works from back to front: sky,
 * lines, background stars, markers, names and, last, the frame. The painter keeps only a reference
 * to the ShownSky, which has to outlive it, and its methods change none of its members.
 */
#include "horizon_chart_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "charts/name_placement.h"
#include "dot_stamps.h"
#include "legible_colour.h"

namespace {

// The font size the chart's sizes are drawn for.
constexpr qreal DesignedFontPixels = 12;
// Markers, in pixels of the designed font.
constexpr qreal SunDiameter = 14;
constexpr qreal MoonDiameter = 16;
constexpr qreal PlanetDiameter = 7;
constexpr qreal PupilsStarDiameter = 10;
constexpr qreal NameGap = 3;
// A point is pointed at within this many pixels, however small it is drawn.
constexpr qreal PointingPixels = 4;
constexpr int MoonOutlineSteps = 24;
// The altitude circles drawn, degrees.
constexpr double AltitudeCircles[] = {30.0, 60.0};

struct Compass {
    const char* letter;
    double azimuth;
};
// The azimuth counts from north through east, in degrees; the letters are the German ones, O for
// Ost.
constexpr Compass CompassPoints[] = {{"N", 0}, {"O", 90}, {"S", 180}, {"W", 270}};

// Only planet 1 has a colour of its own for the dark chart. A number without a case gets the blue
// of the default.
QColor PlanetColour(int planet, bool dark) {
    switch (planet) {
    case 1:
        return dark ? QColor(190, 190, 190) : QColor(140, 140, 140);
    case 2:
        return QColor(235, 215, 140);
    case 4:
        return QColor(215, 85, 50);
    case 5:
        return QColor(215, 170, 110);
    case 6:
        return QColor(205, 185, 105);
    case 7:
        return QColor(120, 200, 210);
    default:
        return QColor(80, 115, 225);
    }
}

Box BoxOf(const QRectF& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QRectF RectOf(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

// setPixelSize takes whole pixels above 0, so the size is rounded and held at 1 or more. At scale
// 1 the sizes 11.5 and 10.5 become 12 and 11.
QFont ScaledFont(const QFont& font, qreal pixels, bool bold, bool italic) {
    QFont scaled = font;
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    scaled.setBold(bold);
    scaled.setItalic(italic);
    return scaled;
}

// The values stand in the order in which HorizonChartColours declares its members, with the dark
// flag last. A member added there has to be added at the same place here and in LightColours, or
// the colours after it shift by one.
HorizonChartColours DarkColours(const QColor& outside, const QColor& text) {
    return {QColor(18, 22, 36),
            outside,
            QColor(170, 170, 180),
            QColor(70, 76, 92),
            text,
            QColor(235, 235, 240),
            QColor(85, 105, 150),
            QColor(150, 165, 205),
            QColor(230, 170, 40),
            QColor(110, 160, 220),
            QColor(150, 150, 150),
            QColor(255, 210, 60),
            QColor(255, 160, 0),
            QColor(250, 245, 220),
            QColor(70, 70, 80),
            QColor(200, 200, 200),
            QColor(255, 110, 170),
            true};
}

// The sky is white here whatever the window's palette, so the text has a fixed dark colour;
// DarkColours takes it from the caller.
HorizonChartColours LightColours(const QColor& outside) {
    return {Qt::white,
            outside,
            QColor(60, 60, 70),
            QColor(205, 205, 215),
            QColor(40, 40, 60),
            QColor(20, 20, 20),
            QColor(150, 170, 205),
            QColor(105, 120, 150),
            QColor(200, 140, 0),
            QColor(60, 120, 180),
            QColor(120, 120, 120),
            QColor(255, 200, 40),
            QColor(200, 120, 0),
            QColor(250, 228, 120),
            QColor(145, 145, 160),
            QColor(60, 60, 70),
            QColor(200, 0, 100),
            false};
}

} // namespace

HorizonChartColours HorizonChartColours::For(bool dark, const QColor& outside, const QColor& text) {
    HorizonChartColours colours = dark ? DarkColours(outside, text) : LightColours(outside);
    // Pale, so that they stay behind the pupils' stars, as far as the contrast lets them; names
    // near the horizon may reach past the sky's disc.
    colours.names = LegibleTextColour(colours.names, {colours.sky, colours.outside});
    return colours;
}

// QFontInfo gives the pixel size also of a font that was set in points. An 18-pixel font makes the
// scale 1.5, and one under 6 pixels still gets 0.5. The class declares scale_ ahead of the three
// fonts, so it has its value when they are made from it; keep that order.
HorizonChartPainter::HorizonChartPainter(const ShownSky& sky, const HorizonChartOptions& options,
                                         HorizonChartColours colours, const QFont& font)
    : sky_(sky), options_(options), colours_(std::move(colours)),
      scale_(std::max<qreal>(0.5, QFontInfo(font).pixelSize() / DesignedFontPixels)),
      nameFont_(ScaledFont(font, 11.5 * scale_, false, false)),
      labelFont_(ScaledFont(font, 10.5 * scale_, false, true)),
      compassFont_(ScaledFont(font, 14 * scale_, true, false)) {}

// The margin is 1.3 heights of the compass font, and PaintFrame centres the letters 0.65 heights
// outside the rim, the middle of that margin: change the two factors together. In an area of 600
// by 400 with a font height of 20 the margin is 26 and the radius 200 - 26 = 174. An area too
// small for the margin leaves a radius of 1, not a negative one.
QRectF HorizonChartPainter::Disc(const QRectF& area) const {
    const qreal side = std::min(area.width(), area.height());
    const qreal margin = QFontMetricsF(compassFont_).height() * 1.3;
    const qreal radius = std::max<qreal>(1, side / 2 - margin);
    const QPointF middle = area.center();
    return {middle.x() - radius, middle.y() - radius, 2 * radius, 2 * radius};
}

// Chart points are in units of the disc's radius, with y growing downwards as on the screen. With
// the middle at (300, 200) and a radius of 174, the point (0, -1) lands at (300, 26), the top of
// the rim.
QPointF HorizonChartPainter::Pixel(const HorizonPoint& point, const QRectF& disc) const {
    const qreal radius = disc.width() / 2;
    return disc.center() + QPointF(point.x * radius, point.y * radius);
}

// Makes one marker for each object of the chart, in the chart's order. Two indexes are in play:
// row counts the chart's objects, and the index stored in such an object leads into Shown() and
// the report's objects. A marker carries the row, so its users look up the index first.
std::vector<HorizonChartPainter::Marker> HorizonChartPainter::Markers(const QRectF& disc) const {
    std::vector<Marker> markers;
    const std::vector<HorizonObject>& objects = sky_.Chart().objects;
    for (std::size_t row = 0; row < objects.size(); ++row) {
        const ShownObject& shown = sky_.Shown().at(objects[row].index);
        qreal diameter = PlanetDiameter;
        switch (shown.object.kind) {
        case SkyObjectKind::Sun:
            diameter = SunDiameter;
            break;
        case SkyObjectKind::Moon:
            diameter = MoonDiameter;
            break;
        case SkyObjectKind::Planet:
            break;
        case SkyObjectKind::Star:
            // The star file is asked first, so a star that is in it and in the catalogue gets the
            // pupils' ring size. A catalogue star's marker follows the size of its background dot,
            // and a star of neither kind gets the planets' size.
            diameter = shown.fromStarFile ? PupilsStarDiameter
                       : shown.catalogueStar != nullptr
                           ? BackgroundDotDiameter(shown.catalogueStar->magnitude)
                           : PlanetDiameter;
            break;
        }
        markers.push_back({row, Pixel(objects[row].at, disc), diameter * scale_});
    }
    return markers;
}

// The objects' names beside their markers, then the constellations' names centred on their
// places where they cover no name, no marker and no other constellation's name.
std::vector<HorizonChartPainter::PlacedName>
HorizonChartPainter::Names(const std::vector<Marker>& markers, const QRectF& disc) const {
    // Each object's name as it would stand, and where its marker is, for the placement.
    // A catalogue star that a pupils' star marks as well is named once, as the pupils' star.
    const auto markedByPupils = [&](const Marker& star) {
        return std::any_of(markers.begin(), markers.end(), [&](const Marker& other) {
            return sky_.Shown().at(sky_.Chart().objects[other.row].index).fromStarFile &&
                   std::hypot(other.at.x() - star.at.x(), other.at.y() - star.at.y()) <
                       star.diameter / 2 + other.diameter / 2;
        });
    };
    std::vector<PlacedName> candidates;
    std::vector<NameToPlace> wanted;
    for (const Marker& marker : markers) {
        const ShownObject& shown = sky_.Shown().at(sky_.Chart().objects[marker.row].index);
        // A name left out becomes an empty text, not a missing entry: candidates, wanted and
        // placed are read with one index below, and the marker still has to keep constellation
        // names off itself.
        const QString text = shown.catalogueStar != nullptr && markedByPupils(marker)
                                 ? QString()
                                 : QString::fromStdString(shown.object.name);
        QFont font = nameFont_;
        // Measured in the weight in which Paint draws it, as a bold name can be wider than a plain
        // one and would not fit a box measured for the plain one.
        font.setBold(shown.fromStarFile);
        const QFontMetricsF metrics(font);
        const qreal half = marker.diameter / 2;
        wanted.push_back({BoxOf(QRectF(marker.at.x() - half, marker.at.y() - half, marker.diameter,
                                       marker.diameter)),
                          metrics.horizontalAdvance(text) + 1, metrics.height(), NameGap * scale_});
        candidates.push_back({text, QRectF(),
                              shown.fromStarFile               ? colours_.pupils
                              : shown.catalogueStar != nullptr ? colours_.names
                                                               : colours_.text,
                              shown.fromStarFile, false});
    }
    // This is the square round the disc, not the disc itself, so a constellation's name may stand
    // partly beyond the rim towards a corner.
    const Box area = BoxOf(disc);
    const std::vector<std::optional<Box>> placed = PlaceNames(wanted, {}, area);
    std::vector<PlacedName> names;
    std::vector<Box> taken;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        taken.push_back(wanted[index].point);
        if (placed[index] && !candidates[index].text.isEmpty()) {
            candidates[index].box = RectOf(*placed[index]);
            names.push_back(candidates[index]);
            taken.push_back(*placed[index]);
        }
    }
    if (options_.figures) {
        const QFontMetricsF labelMetrics(labelFont_);
        for (const HorizonLabel& label : sky_.Chart().labels) {
            const QString text = QString::fromUtf8(label.name);
            const QPointF at = Pixel(label.at, disc);
            const qreal width = labelMetrics.horizontalAdvance(text) + 1;
            const qreal height = labelMetrics.height();
            const Box box{at.x() - width / 2, at.y() - height / 2, width, height};
            const bool free = area.Contains(box) &&
                              std::none_of(taken.begin(), taken.end(),
                                           [&](const Box& other) { return other.Overlaps(box); });
            if (free) {
                names.push_back({text, RectOf(box), colours_.names, false, true});
                // Each name put down blocks those after it: of two constellation names that
                // overlap, the one earlier in the chart's list stays.
                taken.push_back(box);
            }
        }
    }
    return names;
}

// Draws the lines that are switched on and returns the number of their pieces, not of their
// segments: a line in two pieces counts 2, however many points each has.
int HorizonChartPainter::PaintLines(QPainter& painter, const QRectF& disc) const {
    const HorizonChart& chart = sky_.Chart();
    int pieces = 0;
    const auto draw = [&](const HorizonLine& line, const QPen& pen) {
        QPainterPath path;
        for (const std::vector<HorizonPoint>& piece : line) {
            // Lifting the pen at each piece keeps a stroke from joining the end of one to the
            // start of the next. Taking front() needs a piece to hold at least one point.
            path.moveTo(Pixel(piece.front(), disc));
            for (std::size_t next = 1; next < piece.size(); ++next) {
                path.lineTo(Pixel(piece[next], disc));
            }
        }
        painter.setPen(pen);
        painter.drawPath(path);
        pieces += static_cast<int>(line.size());
    };
    painter.setBrush(Qt::NoBrush);
    if (options_.figures) {
        draw(chart.figures, QPen(colours_.figures, 0.9 * scale_));
    }
    if (options_.meridian) {
        QPen pen(colours_.meridian, 1.0 * scale_, Qt::DotLine);
        painter.setPen(pen);
        // North and south lie opposite each other on the rim, so the meridian is the straight line
        // from top to bottom through the zenith and needs no points from the chart.
        painter.drawLine(Pixel({0, -1}, disc), Pixel({0, 1}, disc));
        ++pieces;
    }
    if (options_.equator) {
        draw(chart.equator, QPen(colours_.equator, 1.3 * scale_, Qt::DashLine));
    }
    if (options_.ecliptic) {
        draw(chart.ecliptic, QPen(colours_.ecliptic, 1.4 * scale_));
    }
    return pieces;
}

int HorizonChartPainter::PaintStars(QPainter& painter, const QRectF& disc,
                                    DotStamps& stamps) const {
    int drawn = 0;
    for (const HorizonStar& star : sky_.Chart().stars) {
        if (star.star->magnitude > options_.magnitudeLimit) {
            continue; // faintest first: the brighter ones follow
        }
        // The catalogue dot's grey is used as it stands on the light chart and mirrored on the
        // dark one: 40 becomes 215.
        const int grey = colours_.dark ? 255 - star.star->grey : star.star->grey;
        stamps.Draw(painter, Pixel(star.at, disc), star.star->diameter * scale_,
                    QColor(grey, grey, grey));
        ++drawn;
    }
    return drawn;
}

// Paints the whole disc dark, the lit part over it and then the rim once more, because the lit
// polygon covers the inner half of the first rim's stroke.
void HorizonChartPainter::PaintMoon(QPainter& painter, const Marker& marker) const {
    const qreal radius = marker.diameter / 2;
    painter.setPen(QPen(colours_.rim, 0.8 * scale_));
    painter.setBrush(colours_.moonDark);
    painter.drawEllipse(marker.at, radius, radius);
    const ObjectReport& moon = sky_.Report().objects.at(sky_.Chart().objects[marker.row].index);
    // A Moon without a phase in the report is given a lit fraction of 0.
    const double lit = moon.moonPhase ? moon.moonPhase->illuminatedFraction : 0.0;
    QPolygonF outline;
    for (const HorizonPoint& point :
         MoonLitOutline({marker.at.x(), marker.at.y()}, radius, sky_.Chart().moonLitAngle, lit,
                        MoonOutlineSteps)) {
        outline << QPointF(point.x, point.y);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_.moonLit);
    painter.drawPolygon(outline);
    painter.setPen(QPen(colours_.rim, 0.8 * scale_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(marker.at, radius, radius);
}

// The planets, the Sun and the Moon, then the pupils' stars over everything; the bright
// catalogue stars are dots of the background already.
void HorizonChartPainter::PaintMarkers(QPainter& painter,
                                       const std::vector<Marker>& markers) const {
    for (const bool pupils : {false, true}) {
        for (const Marker& marker : markers) {
            const ShownObject& shown = sky_.Shown().at(sky_.Chart().objects[marker.row].index);
            if (shown.fromStarFile != pupils) {
                continue;
            }
            const qreal radius = marker.diameter / 2;
            switch (shown.object.kind) {
            case SkyObjectKind::Sun:
                painter.setPen(QPen(colours_.sunRim, 1.2 * scale_));
                painter.setBrush(colours_.sun);
                painter.drawEllipse(marker.at, radius, radius);
                break;
            case SkyObjectKind::Moon:
                PaintMoon(painter, marker);
                break;
            case SkyObjectKind::Planet:
                painter.setPen(QPen(colours_.planet, 0.8 * scale_));
                painter.setBrush(PlanetColour(shown.object.planet, colours_.dark));
                painter.drawEllipse(marker.at, radius, radius);
                break;
            case SkyObjectKind::Star:
                if (pupils) {
                    painter.setPen(QPen(colours_.pupils, 1.8 * scale_));
                    // The ring stays unfilled, so that a background star under it can still be
                    // seen round the dot in the middle.
                    painter.setBrush(Qt::NoBrush);
                    painter.drawEllipse(marker.at, radius, radius);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(colours_.pupils);
                    painter.drawEllipse(marker.at, 1.5 * scale_, 1.5 * scale_);
                }
                break;
            }
        }
    }
}

// Has to run after Paint has lifted the clip: the rim's stroke lies half outside the disc and the
// compass letters wholly, so the clip would cut them.
void HorizonChartPainter::PaintFrame(QPainter& painter, const QRectF& disc) const {
    const qreal radius = disc.width() / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours_.circles, 0.8 * scale_));
    for (const double altitude : AltitudeCircles) {
        // Altitude maps linearly to the distance from the middle, 90 degrees at the zenith and 0
        // at the rim. The circle of 30 degrees thus has 60 / 90 of the radius and that of 60
        // degrees 30 / 90: 116 and 58 pixels for a radius of 174.
        const qreal r = radius * (90.0 - altitude) / 90.0;
        painter.drawEllipse(disc.center(), r, r);
    }
    const qreal cross = 4 * scale_; // the zenith
    painter.drawLine(disc.center() - QPointF(cross, 0), disc.center() + QPointF(cross, 0));
    painter.drawLine(disc.center() - QPointF(0, cross), disc.center() + QPointF(0, cross));
    painter.setPen(QPen(colours_.rim, 1.5 * scale_));
    painter.drawEllipse(disc.center(), radius, radius);
    painter.setFont(compassFont_);
    painter.setPen(colours_.text);
    const QFontMetricsF metrics(compassFont_);
    for (const Compass& point : CompassPoints) {
        const QString letter = QString::fromLatin1(point.letter);
        // At altitude 0 the point lies on the rim, one radius from the middle, so it serves as a
        // direction that is stretched to the letters' distance. Taking it from the chart's own
        // mapping keeps the letters in line with the objects.
        const HorizonPoint on = HorizonChartPoint(0, point.azimuth);
        const qreal away = radius + metrics.height() * 0.65;
        const QPointF at = disc.center() + QPointF(on.x * away, on.y * away);
        const qreal width = metrics.horizontalAdvance(letter);
        // The rectangle is twice the letter's width and height, which centres the letter on the
        // point with room to spare.
        painter.drawText(
            QRectF(at.x() - width, at.y() - metrics.height(), 2 * width, 2 * metrics.height()),
            Qt::AlignCenter, letter);
    }
}

HorizonChartDrawn HorizonChartPainter::Paint(QPainter& painter, const QRectF& area,
                                             DotStamps& stamps) const {
    HorizonChartDrawn drawn;
    const QRectF disc = Disc(area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours_.sky);
    painter.drawEllipse(disc);
    QPainterPath sky;
    sky.addEllipse(disc);
    // Keeps lines, dots and markers inside the horizon: a Sun whose centre lies on the rim is cut
    // in half.
    painter.setClipPath(sky);
    drawn.lines = PaintLines(painter, disc);
    drawn.stars = PaintStars(painter, disc, stamps);
    const std::vector<Marker> markers = Markers(disc);
    PaintMarkers(painter, markers);
    // Counts the markers, including those of bright catalogue stars, for which PaintMarkers draws
    // nothing.
    drawn.objects = static_cast<int>(markers.size());
    // A name may reach past the rim and must not be cut there. The restore at the end brings back
    // the clip that the caller had set.
    painter.setClipping(false);
    for (const PlacedName& name : Names(markers, disc)) {
        QFont font = name.italic ? labelFont_ : nameFont_;
        font.setBold(name.bold);
        painter.setFont(font);
        painter.setPen(name.colour);
        // Without TextDontClip a slanted letter that leans over the edge of its box would be cut.
        painter.drawText(name.box, Qt::AlignCenter | Qt::TextDontClip, name.text);
        ++drawn.names;
    }
    PaintFrame(painter, disc);
    painter.restore();
    return drawn;
}

// Searches the markers first and the background stars only when no marker is in reach, so an
// object wins even over a star that is nearer to the point. The object and its shown entry are
// pointers into the ShownSky and last no longer than it does.
HorizonPointedAt HorizonChartPainter::At(QPointF point, const QRectF& area) const {
    const QRectF disc = Disc(area);
    HorizonPointedAt pointed;
    const auto distance = [&point](QPointF at) {
        return std::hypot(at.x() - point.x(), at.y() - point.y());
    };
    // The 0 is no limit: nearest is compared only once something has been found, and each find
    // sets it. The second loop runs only when the first found nothing, so it starts from the same
    // state.
    qreal nearest = 0;
    for (const Marker& marker : Markers(disc)) {
        const qreal pixels = distance(marker.at);
        // At scale 1 a planet of 7 pixels is reached within max(4, 3.5 + 1) = 4.5 pixels of its
        // centre and the Sun of 14 within 8.
        if (pixels <= std::max(PointingPixels * scale_, marker.diameter / 2 + 1) &&
            (pointed.object == nullptr || pixels < nearest)) {
            const std::size_t index = sky_.Chart().objects[marker.row].index;
            pointed.object = &sky_.Report().objects.at(index);
            pointed.shown = &sky_.Shown().at(index);
            nearest = pixels;
        }
    }
    if (pointed.object != nullptr) {
        return pointed;
    }
    for (const HorizonStar& star : sky_.Chart().stars) {
        // The same limit as in PaintStars, so that a star left off the chart cannot be pointed at.
        if (star.star->magnitude > options_.magnitudeLimit) {
            continue;
        }
        const qreal pixels = distance(Pixel(star.at, disc));
        if (pixels <= std::max(PointingPixels * scale_, star.star->diameter * scale_ / 2) &&
            (pointed.star == nullptr || pixels < nearest)) {
            pointed.star = star.star->star;
            nearest = pixels;
        }
    }
    return pointed;
}

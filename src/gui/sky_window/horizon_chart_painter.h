// The round chart of the sky painted with QPainter: the disc of the sky above the horizon with
// its altitude circles and the compass points N, O, S, W round it, the catalogue's stars down
// to a magnitude, the constellation figures and names, the ecliptic, the celestial equator and
// the meridian, the Sun, the Moon in its phase, the planets, and the pupils' stars marked and
// named on top. Names are placed by the rule of the star diagrams: beside their point, over no
// other name and no object, or left out. Sizes follow the font, so that a larger font draws a
// larger chart's dots, lines and names alike.
#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "catalogue/sky_background.h"
#include "sky_view/shown_sky.h"

class DotStamps;
class QPainter;

// What the user switches on and off.
struct HorizonChartOptions {
    double magnitudeLimit = DefaultMagnitudeLimit;
    bool figures = true; // the constellations' figures and names
    bool ecliptic = true;
    bool equator = true;
    bool meridian = true;
};

// How many of each were drawn by the last paint.
struct HorizonChartDrawn {
    int stars = 0;   // of the catalogue
    int lines = 0;   // pieces of figures, ecliptic, equator and the meridian
    int names = 0;   // of objects and constellations
    int objects = 0; // Sun, Moon, planets, bright and pupils' stars above the horizon
};

// What lies under a point of the chart: an object of the report, else a catalogue star, else
// nothing.
struct HorizonPointedAt {
    const ObjectReport* object = nullptr;
    const ShownObject* shown = nullptr;  // of the object
    const CatalogueStar* star = nullptr; // a star of the background, when no object
};

// The colours of a light chart (the printed look) and of a dark one. The names of the
// constellations and of the catalogue's stars stand out from the sky and from what lies outside
// it by at least 4.5 : 1.
struct HorizonChartColours {
    QColor sky, outside, rim, circles, text, stars, figures, names, ecliptic, equator, meridian;
    QColor sun, sunRim, moonLit, moonDark, planet, pupils;
    bool dark;
    static HorizonChartColours For(bool dark, const QColor& outside, const QColor& text);
};

class HorizonChartPainter {
public:
    // The font's pixel size scales the chart's dots, lines and texts (a 12-pixel font: 1).
    HorizonChartPainter(const ShownSky& sky, const HorizonChartOptions& options,
                        HorizonChartColours colours, const QFont& font);

    // The disc of the sky in the area: a square in its middle, less a margin for the compass
    // points.
    QRectF Disc(const QRectF& area) const;

    HorizonChartDrawn Paint(QPainter& painter, const QRectF& area, DotStamps& stamps) const;

    HorizonPointedAt At(QPointF point, const QRectF& area) const;

private:
    struct Marker {
        std::size_t row; // of the chart's objects
        QPointF at;
        qreal diameter;
    };
    struct PlacedName {
        QString text;
        QRectF box;
        QColor colour;
        bool bold;   // a pupils' star's
        bool italic; // a constellation's
    };

    QPointF Pixel(const HorizonPoint& point, const QRectF& disc) const;
    std::vector<Marker> Markers(const QRectF& disc) const;
    std::vector<PlacedName> Names(const std::vector<Marker>& markers, const QRectF& disc) const;
    int PaintLines(QPainter& painter, const QRectF& disc) const;
    int PaintStars(QPainter& painter, const QRectF& disc, DotStamps& stamps) const;
    void PaintMarkers(QPainter& painter, const std::vector<Marker>& markers) const;
    void PaintMoon(QPainter& painter, const Marker& marker) const;
    void PaintFrame(QPainter& painter, const QRectF& disc) const;

    const ShownSky& sky_;
    HorizonChartOptions options_;
    HorizonChartColours colours_;
    qreal scale_;
    QFont nameFont_;
    QFont labelFont_;
    QFont compassFont_;
};

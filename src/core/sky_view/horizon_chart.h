// The round chart of the sky above a place: the zenith in the middle, the horizon as its edge,
// north at the top and east on the left, as the sky is seen looking up. Pure geometry: where
// the catalogue's stars, the constellation figures and names, the ecliptic, the celestial
// equator and the objects of a report stand on the chart at one moment. The window scales it
// to its pixels; a test reads it as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/sky_background.h"
#include "sky/sky_angles.h"
#include "sky/sky_report.h"

// A point of the chart in units of its radius: the middle at (0, 0), x to the right, y
// downwards.
struct HorizonPoint {
    double x = 0.0;
    double y = 0.0;
};

// Where a direction lies on the chart, from its altitude and azimuth in degrees (azimuth from
// north through east). The distance from the middle grows evenly with the zenith distance (an
// azimuthal equidistant projection): the horizon is the circle of radius 1, the circles of 30°
// and 60° altitude are evenly spaced, and what lies below the horizon lands beyond radius 1.
HorizonPoint HorizonChartPoint(double altitude, double azimuth);

// The altitude and azimuth of a point of the chart, for pointing at it.
HorizontalPlace HorizontalOfChartPoint(HorizonPoint point);

// The catalogue's directions in the sky of one day: the background's stars, the points of its
// figures and of the ecliptic and the places of the constellations' names, each at its apparent
// place of date, taken once at the frame's instant (they move by well under 1″ in a day, which
// is nothing on a chart), so that each moment of the day needs only the turn of the sky.
class HorizonDirections {
public:
    // The background must hold what the directions point into while they are used; the
    // shared pointer keeps it.
    HorizonDirections(std::shared_ptr<const SkyBackground> background, const SkyFrame& frame);

    struct Direction {
        double rightAscension; // apparent, of date, hours
        double declination;    // degrees
    };
    struct Star {
        const BackgroundStar* star;
        Direction direction;
    };
    struct Label {
        std::string_view name;
        Direction direction;
    };

    const std::vector<Star>& Stars() const { return stars_; } // faintest first
    const std::vector<std::vector<Direction>>& Figures() const { return figures_; }
    const std::vector<Label>& Labels() const { return labels_; }
    const std::vector<Direction>& Ecliptic() const { return ecliptic_; } // a closed line

private:
    std::shared_ptr<const SkyBackground> background_;
    std::vector<Star> stars_;
    std::vector<std::vector<Direction>> figures_;
    std::vector<Label> labels_;
    std::vector<Direction> ecliptic_;
};

struct HorizonStar {
    HorizonPoint at;
    const BackgroundStar* star; // its magnitude, dot and catalogue star
};

struct HorizonLabel {
    std::string_view name; // the constellation's German name
    HorizonPoint at;
};

// An object of the report above the horizon.
struct HorizonObject {
    std::size_t index; // in the report's objects
    HorizonPoint at;
};

// A line on the chart in pieces: each piece a run of points in which every stroke has an end
// above the horizon; a stroke that crosses the horizon reaches beyond the edge, where a
// painter clips it.
using HorizonLine = std::vector<std::vector<HorizonPoint>>;

struct HorizonChart {
    std::vector<HorizonStar> stars;   // the catalogue's stars above the horizon, faintest first
    HorizonLine figures;              // the constellation figures
    std::vector<HorizonLabel> labels; // names whose place is above the horizon
    HorizonLine ecliptic;
    HorizonLine equator;                // the celestial equator of date
    std::vector<HorizonObject> objects; // in the report's order
    // The direction on the chart in which the Moon's lit limb faces (towards the Sun), in
    // radians from the x axis towards the y axis; its lit fraction is in the report.
    double moonLitAngle = 0.0;
};

// The sky of the report's moment on the chart. Above the horizon means a positive altitude as
// seen, with refraction; the directions must be those of the report's day and place.
HorizonChart MakeHorizonChart(const HorizonDirections& directions, const SkyReport& report);

// The lit part of the Moon's disc drawn at the middle with the radius: the limb on the lit side
// (facing litAngle) and the terminator, an ellipse's half, back; `steps` points each. Empty at
// new moon, the whole disc at full moon.
std::vector<HorizonPoint> MoonLitOutline(HorizonPoint middle, double radius, double litAngle,
                                         double litFraction, int steps);

// Everything a rotating star chart for one place, year and paper shows, in millimetres on its
// parts (see planisphere_geometry.h for the frame): the star disc with the catalogue's stars,
// the constellation figures and names, the ecliptic with the Sun's monthly places, the
// celestial equator, the pupils' stars, the date scale and the right-ascension ring; the mask
// with the horizon window, the compass points, the zenith, the altitude circles and the clock
// scale. A PDF writer only draws it; the stars inside the window at a date and clock time follow
// from it alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/sky_catalogue.h"
#include "planisphere/chart_year.h"
#include "planisphere/planisphere_geometry.h"
#include "planisphere/planisphere_layout.h"
#include "sky/places.h"
#include "sky/sky_objects.h"
#include "sky/time_zone.h"

// The faintest stars drawn, mag.
inline constexpr std::array<double, 3> PlanisphereMagnitudeLimits = {4.0, 4.5, 5.0};
inline constexpr double DefaultPlanisphereMagnitudeLimit = 4.5;

// The nearest a place may be to the equator, degrees: nearer, the pole in the middle would have
// the other pole's sky as a thin rim stretched beyond use, and the window would close in on the
// rivet.
inline constexpr double LeastPlanisphereLatitude = 10.0;

// The altitudes of the circles drawn in the window, degrees.
inline constexpr std::array<double, 2> PlanisphereAltitudeCircles = {30.0, 60.0};

struct PlanisphereRequest {
    Place place;
    int year = 2025; // of the positions and of the date scale
    double magnitudeLimit = DefaultPlanisphereMagnitudeLimit;
    PaperFormat paper = PaperFormat::A4;
    std::vector<SkyObject> pupilStars; // the stars of a star file, J2000; none: no file
    bool altitudeCircles = true;
};

struct DiscStar {
    ChartPoint at;
    double magnitude = 0.0;
    double diameter = 0.0; // millimetres
    const CatalogueStar* star = nullptr;
};

struct ChartLabel {
    std::string text;
    ChartPoint at; // the text's centre, or the point it names
};

// A radial stroke of a scale, from one radius to another (millimetres).
struct RimTick {
    double hours = 0.0; // chart hours
    double inner = 0.0;
    double outer = 0.0;
};

// A text on a scale, centred on its place and written along the rim.
struct RimLabel {
    std::string text;
    double hours = 0.0;  // chart hours of its centre
    double radius = 0.0; // millimetres, of its centre
};

struct PupilStarMark {
    std::string name;
    ChartPoint at;
};

// A pupil's star the disc cannot show: it never rises at the place.
struct StarOffChart {
    std::string name;
    double declination = 0.0; // degrees, as read from its record
};

struct PlanisphereDisc {
    std::vector<DiscStar> stars;                  // faintest first, brighter drawn over fainter
    std::vector<std::vector<ChartPoint>> figures; // the constellations' lines
    std::vector<ChartLabel> constellations;       // German names at their figures' middles
    std::vector<ChartLabel> starNames;            // German names of the brightest, at their stars
    std::vector<ChartPoint> ecliptic;             // the Sun's path through the year, closed
    std::vector<RimTick> eclipticTicks;           // across it where the Sun stands on each first
    std::vector<ChartLabel> eclipticMonths;       // "Jan.", … beside the Sun's mid-month place
    double equatorRadius = 0.0;                   // the celestial equator, a circle
    std::vector<RimTick> raTicks;                 // every 10 min of right ascension
    std::vector<RimLabel> raLabels;               // "0h" to "23h"
    std::vector<RimTick> dateTicks;               // every day, at the day's middle
    std::vector<RimTick> monthBounds;             // across the date scale, where months begin
    std::vector<RimLabel> dayNumbers;             // 5, 10, … 30
    std::vector<RimLabel> monthNames;             // "Januar" to "Dezember"
    std::vector<PupilStarMark> pupilStars;
    std::vector<StarOffChart> offChart; // "nicht auf der Karte"
};

struct CompassMark {
    std::string text;     // "N", "NO", …
    ChartPoint onHorizon; // the horizon's point
    ChartPoint outward;   // the unit vector across the horizon away from the window
};

struct AltitudeRing {
    double altitude = 0.0;          // degrees
    std::vector<ChartPoint> points; // closed
    ChartLabel label;               // "30°", on the meridian's side the observer faces
};

struct PlanisphereMask {
    std::vector<ChartPoint> window; // the horizon, closed, from north through east
    std::vector<CompassMark> compass;
    ChartPoint zenith;
    std::vector<AltitudeRing> altitudeCircles;
    // The horizon's point nearest the pole, straight above the centre: the bridge from the
    // rivet's pad runs up to it and on into the mask.
    ChartPoint bridgeEnd;
    std::vector<RimTick> clockTicks;  // every 10 minutes, inwards from the rim
    std::vector<RimLabel> clockHours; // "0" to "23"
};

struct PlanisphereChart {
    Place place;
    int year = 0;
    double magnitudeLimit = 0.0;
    PlanisphereLayout layout;
    ChartProjection projection;
    ChartYear scales;
    double epoch = 0.0; // UTC seconds of the positions: the middle of the year
    PlanisphereDisc disc;
    PlanisphereMask mask;
};

// The chart. Raises a Failure in German for a latitude nearer the equator than
// LeastPlanisphereLatitude, a magnitude limit not among PlanisphereMagnitudeLimits, a year the
// chart is not drawn for.
PlanisphereChart MakePlanisphere(const PlanisphereRequest& request, const TimeZone& zone,
                                 const SkyCatalogue& catalogue);

// The diameter in millimetres on A4 of a star's dot by its magnitude: 1,7 mm at 0 mag, 0,27 mm
// less per magnitude, never below 0,3 mm.
double StarDotDiameter(double magnitude);

// The disc's stars inside the mask's window when the disc is set to the date (its mark's
// middle at the clock time, standard time in hours).
std::vector<const DiscStar*> StarsInWindow(const PlanisphereChart& chart, const CivilDate& date,
                                           double clockHours);

// The geometry of the rotating star chart, as small pure functions with their units: a star disc
// that turns under a mask whose window is the sky above the horizon at one latitude.
//
// The projection is the equidistant polar one, on the disc and on the mask alike: the distance
// from the centre is proportional to the distance from the celestial pole in the centre (the
// north pole for a place north of the equator, the south pole for one south of it). Against the
// stereographic projection it keeps the rim's sky far less enlarged (a disc for 52,5° N reaches
// 127,5° from the pole; stereographic, the rim would be drawn at 5,1 times the scale of the
// centre) and so draws the circumpolar constellations 1,8 times as large on the same paper.
//
// Paper coordinates are millimetres from the centre (the rivet), x to the right and y
// downwards, as on the printed page. Angles around the centre are counted in "chart hours" u:
// u = 0 points straight down from the centre, where the mask's meridian runs to the horizon the
// observer faces (south on a northern chart, north on a southern one), and u grows towards the
// west, to the right on a northern chart and to the left on a southern one (held overhead, the
// chart shows east on the left when one faces south). A star of right ascension α stands on the
// disc at u = −α; an object of hour angle H stands on the mask at u = H; the disc turned by θ
// hours puts u = −α + θ, so θ is the local sidereal time the chart is set to.
#pragma once

#include <span>
#include <vector>

enum class Hemisphere { North, South };

struct ChartPoint {
    double x = 0.0; // millimetres, to the right
    double y = 0.0; // millimetres, downwards
};

struct ChartPolar {
    double radius = 0.0; // millimetres from the centre
    double hours = 0.0;  // chart hours u, 0 to below 24
};

// A place on the sphere in the mask's frame.
struct EquatorialPoint {
    double hourAngle = 0.0;   // hours, west positive
    double declination = 0.0; // degrees
};

// The north pole in the centre for a latitude of 0° or more, else the south pole.
Hemisphere HemisphereOf(double latitude);

// The distance in degrees of a declination (degrees) from the pole in the centre.
double PolarDistance(double declination, Hemisphere hemisphere);

// The declination in degrees down to which the disc reaches: φ − 90° for a northern latitude
// φ (degrees), φ + 90° for a southern one. A star there touches the horizon at its culmination;
// beyond it nothing ever rises.
double DeclinationLimit(double latitude);

// The polar distance of the disc's rim in degrees: 180° − |φ|.
double RimPolarDistance(double latitude);

struct ChartProjection {
    Hemisphere hemisphere = Hemisphere::North;
    double millimetresPerDegree = 0.0; // of polar distance
};

// The projection for the latitude (degrees) that draws the rim at the radius (millimetres).
ChartProjection ProjectionFor(double latitude, double rimRadius);

// The radius in millimetres of a declination in degrees.
double RadiusOf(const ChartProjection& projection, double declination);

// The point at a radius (millimetres) and chart hours; and back.
ChartPoint PointAt(const ChartProjection& projection, double radius, double hours);
ChartPolar PolarOf(const ChartProjection& projection, const ChartPoint& point);

// A star of right ascension (hours) and declination (degrees) on the disc as printed.
ChartPoint DiscPoint(const ChartProjection& projection, double rightAscension, double declination);

// A place of hour angle (hours, west positive) and declination (degrees) on the mask.
ChartPoint MaskPoint(const ChartProjection& projection, const EquatorialPoint& place);

// Where a point of the disc lies on the mask when the disc is turned by `turn` hours (the local
// sidereal time the chart is set to).
ChartPoint TurnedDiscPoint(const ChartProjection& projection, const ChartPoint& onDisc,
                           double turn);

// The point of the horizon at an azimuth (degrees from north through east) for a latitude φ
// (degrees): sin δ = cos φ · cos A, H = atan2(−sin A, −sin φ · cos A).
EquatorialPoint HorizonPoint(double latitude, double azimuth);

// The point at an altitude above the horizon (degrees) and an azimuth, for a latitude:
// sin δ = sin φ · sin h + cos φ · cos h · cos A,
// H = atan2(−sin A · cos h, cos φ · sin h − sin φ · cos h · cos A). At h = 0 the horizon's.
EquatorialPoint AltitudePoint(double latitude, double altitude, double azimuth);

// The zenith: hour angle 0, declination φ.
EquatorialPoint ZenithPoint(double latitude);

// The circle of an altitude (0: the horizon, the mask's window) on the mask, in `steps` points of
// equal steps of azimuth from north through east, the first at north; not closed.
std::vector<ChartPoint> AltitudeCircle(const ChartProjection& projection, double latitude,
                                       double altitude, int steps);

// Whether the point lies inside the closed polygon (even–odd rule).
bool IsInside(std::span<const ChartPoint> polygon, const ChartPoint& point);

// The meridian of a zone's standard time in degrees east: 15° per hour of its offset (seconds
// east of UTC).
double ZoneMeridian(int standardOffset);

// The mask's clock scale: the chart hours of the mark of a standard clock time (hours, 0 to
// 24) at a longitude (degrees east) in a zone of that meridian (degrees east). The marks follow
// the local mean time, T + (λ − λ_Z) / 15°, so two towns of one zone get different scales
// (Görlitz at 15° E none, Aachen at 6,1° E 35,6 min); mean noon points straight down.
double ClockMark(double clockHours, double longitude, double zoneMeridian);

// The standard clock time (hours, 0 to below 24) of the clock mark at those chart hours.
double ClockTimeAt(double hours, double longitude, double zoneMeridian);

// The disc's date scale: the chart hours of the mark of an instant whose local sidereal time
// (hours) is given, `clockHours` of standard time after the day's start, at a longitude in a
// zone of that meridian. Set against the clock mark of that clock time, the mark turns the disc
// to that sidereal time: ClockMark(T) − DateMark = sidereal time.
double DateMark(double siderealTime, double clockHours, double longitude, double zoneMeridian);

// The turn of the disc (hours, 0 to below 24) when the date mark at `dateMark` chart hours
// stands at the clock mark at `clockMark` chart hours.
double TurnOf(double clockMark, double dateMark);

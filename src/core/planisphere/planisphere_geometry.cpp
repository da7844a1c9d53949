/*
 * Maps the sky to the chart's plane and back, with the visible pole in the middle and the radius
 * growing evenly with the distance from it. Sky places become polar places, radius and chart
 * hours, and PointAt turns these into millimetres for disc and mask alike. The disc is laid out by
 * negative right ascension and the mask by hour angle, so turning the disc by the sidereal time
 * brings a star to its place behind the mask. The clock and date marks at the end are built so
 * that their difference is that turn.
 */
#include "planisphere/planisphere_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sky/sky_angles.h"

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DegreesPerHour = 15.0;

// +1 where the chart hours grow to the right, −1 where they grow to the left.
double Handedness(Hemisphere hemisphere) {
    return hemisphere == Hemisphere::North ? 1.0 : -1.0;
}

double Degrees(double radians) {
    return radians / RadiansPerDegree;
}

} // namespace

// The equator itself counts as north.
Hemisphere HemisphereOf(double latitude) {
    return latitude >= 0.0 ? Hemisphere::North : Hemisphere::South;
}

double PolarDistance(double declination, Hemisphere hemisphere) {
    return hemisphere == Hemisphere::North ? 90.0 - declination : 90.0 + declination;
}

// The declination at which a star just reaches the horizon: −40° at latitude 50°, 55° at latitude
// −35°.
double DeclinationLimit(double latitude) {
    return latitude >= 0.0 ? latitude - 90.0 : latitude + 90.0;
}

// The distance from the visible pole to the horizon's farthest point on the meridian, 130° at
// latitude 50°. It is at least 90° for a real latitude, so ProjectionFor can divide by it.
double RimPolarDistance(double latitude) {
    return 180.0 - std::fabs(latitude);
}

ChartProjection ProjectionFor(double latitude, double rimRadius) {
    return {HemisphereOf(latitude), rimRadius / RimPolarDistance(latitude)};
}

double RadiusOf(const ChartProjection& projection, double declination) {
    return projection.millimetresPerDegree * PolarDistance(declination, projection.hemisphere);
}

// Hour 0 lies on the positive y axis and one hour is 15°. In the north hour 6 falls on positive x,
// in the south on negative x.
ChartPoint PointAt(const ChartProjection& projection, double radius, double hours) {
    const double angle = hours * DegreesPerHour * RadiansPerDegree;
    return {Handedness(projection.hemisphere) * radius * std::sin(angle), radius * std::cos(angle)};
}

// The inverse of PointAt. Multiplying x by the handedness again undoes it, since it is 1 or −1.
ChartPolar PolarOf(const ChartProjection& projection, const ChartPoint& point) {
    const double radius = std::hypot(point.x, point.y);
    const double angle = std::atan2(Handedness(projection.hemisphere) * point.x, point.y);
    return {radius, NormalizedHours(Degrees(angle) / DegreesPerHour)};
}

ChartPoint DiscPoint(const ChartProjection& projection, double rightAscension, double declination) {
    return PointAt(projection, RadiusOf(projection, declination), -rightAscension);
}

ChartPoint MaskPoint(const ChartProjection& projection, const EquatorialPoint& place) {
    return PointAt(projection, RadiusOf(projection, place.declination), place.hourAngle);
}

// A star of right ascension 5h lies at chart hour 19; with a turn of 7h it comes to hour 2, which
// is its hour angle at that sidereal time.
ChartPoint TurnedDiscPoint(const ChartProjection& projection, const ChartPoint& onDisc,
                           double turn) {
    const ChartPolar polar = PolarOf(projection, onDisc);
    return PointAt(projection, polar.radius, polar.hours + turn);
}

// Azimuth counts from north through east. At 90° the hour angle is −6h and the declination 0, the
// rising point of the equator. The clamp keeps rounding from pushing the sine past 1, where asin
// would give no number.
EquatorialPoint HorizonPoint(double latitude, double azimuth) {
    const double phi = latitude * RadiansPerDegree;
    const double a = azimuth * RadiansPerDegree;
    const double sinDeclination = std::clamp(std::cos(phi) * std::cos(a), -1.0, 1.0);
    const double hourAngle = std::atan2(-std::sin(a), -std::sin(phi) * std::cos(a));
    return {Degrees(hourAngle) / DegreesPerHour, Degrees(std::asin(sinDeclination))};
}

// The general case of HorizonPoint, to which both formulas reduce at altitude 0. At latitude 50°,
// altitude 30° and azimuth 180° it gives declination −10° on the meridian.
EquatorialPoint AltitudePoint(double latitude, double altitude, double azimuth) {
    const double phi = latitude * RadiansPerDegree;
    const double h = altitude * RadiansPerDegree;
    const double a = azimuth * RadiansPerDegree;
    const double sinDeclination = std::clamp(
        std::sin(phi) * std::sin(h) + std::cos(phi) * std::cos(h) * std::cos(a), -1.0, 1.0);
    const double hourAngle =
        std::atan2(-std::sin(a) * std::cos(h),
                   std::cos(phi) * std::sin(h) - std::sin(phi) * std::cos(h) * std::cos(a));
    return {Degrees(hourAngle) / DegreesPerHour, Degrees(std::asin(sinDeclination))};
}

EquatorialPoint ZenithPoint(double latitude) {
    return {0.0, latitude};
}

// The first point is not repeated at the end, so users join the last to the first. No steps, or a
// negative number, give an empty list.
std::vector<ChartPoint> AltitudeCircle(const ChartProjection& projection, double latitude,
                                       double altitude, int steps) {
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(steps, 0)));
    for (int step = 0; step < steps; ++step) {
        const double azimuth = 360.0 * step / steps;
        const EquatorialPoint place = altitude == 0.0 ? HorizonPoint(latitude, azimuth)
                                                      : AltitudePoint(latitude, altitude, azimuth);
        points.push_back(MaskPoint(projection, place));
    }
    return points;
}

// Counts the edges crossed by a ray from the point towards positive x; an odd number means inside.
// The edge from the last point to the first is included, and an empty polygon contains nothing.
bool IsInside(std::span<const ChartPoint> polygon, const ChartPoint& point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const ChartPoint& a = polygon[i];
        const ChartPoint& b = polygon[j];
        // An edge counts only if its ends lie on different sides of the point's height, so the
        // division below never has a zero divisor.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// The offset is in seconds, and the Earth turns one degree in 240 of them: 3600 s give 15°.
double ZoneMeridian(int standardOffset) {
    return standardOffset / 240.0;
}

// Noon falls on mark 0 at the zone's meridian. At longitude 10° in a 15° zone it falls on 23,667,
// as the Sun is 20 minutes later there; ClockTimeAt reverses this.
double ClockMark(double clockHours, double longitude, double zoneMeridian) {
    return NormalizedHours(clockHours + 12.0 + (longitude - zoneMeridian) / DegreesPerHour);
}

double ClockTimeAt(double hours, double longitude, double zoneMeridian) {
    return NormalizedHours(hours - 12.0 - (longitude - zoneMeridian) / DegreesPerHour);
}

// Subtracting the sidereal time here makes TurnOf return it when the same clock mark is set
// against this date mark.
double DateMark(double siderealTime, double clockHours, double longitude, double zoneMeridian) {
    return NormalizedHours(ClockMark(clockHours, longitude, zoneMeridian) - siderealTime);
}

double TurnOf(double clockMark, double dateMark) {
    return NormalizedHours(clockMark - dateMark);
}

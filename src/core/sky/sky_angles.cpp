/*
 * Converts between the angles used for the sky: refraction, the turn from hour angle and
 * declination to altitude and azimuth, wrapping into a fixed range, and naming a compass
 * direction. The functions keep no state, and the wrapping helpers serve the others.
 */
#include "sky/sky_angles.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

double Refraction(double altitude, double pressure, double temperature) {
    if (altitude < LowestRefractedAltitude || altitude >= 90.0) {
        return 0.0;
    }
    const double argument = (altitude + 10.3 / (altitude + 5.11)) / DegreesPerRadian;
    const double minutes = 1.02 / std::tan(argument);
    const double air = (pressure / StandardPressure) * (283.0 / (273.0 + temperature));
    return minutes * air / 60.0;
}

HorizontalPlace HorizontalOf(double hourAngle, double declination, double latitude) {
    const double h = hourAngle * 15.0 / DegreesPerRadian;
    const double d = declination / DegreesPerRadian;
    const double p = latitude / DegreesPerRadian;
    // x points north, y east and z up. With hour angle 0, declination 0 and latitude 50°, x is
    // negative and z is cos 50°: altitude 40°, azimuth 180°.
    const double x = -std::cos(h) * std::cos(d) * std::sin(p) + std::sin(d) * std::cos(p);
    const double y = -std::sin(h) * std::cos(d);
    const double z = std::cos(h) * std::cos(d) * std::cos(p) + std::sin(d) * std::sin(p);
    HorizontalPlace place;
    place.altitude = std::atan2(z, std::hypot(x, y)) * DegreesPerRadian;
    place.azimuth = NormalizedDegrees(std::atan2(y, x) * DegreesPerRadian);
    return place;
}

double NormalizedDegrees(double degrees) {
    const double angle = std::fmod(degrees, 360.0);
    const double positive = angle < 0.0 ? angle + 360.0 : angle;
    // A tiny negative angle plus 360 can round to exactly 360, which the half-open range excludes.
    return positive >= 360.0 ? 0.0 : positive;
}

double NormalizedHours(double hours) {
    const double angle = std::fmod(hours, 24.0);
    const double positive = angle < 0.0 ? angle + 24.0 : angle;
    return positive >= 24.0 ? 0.0 : positive;
}

double SignedHours(double hours) {
    const double positive = NormalizedHours(hours);
    return positive >= 12.0 ? positive - 24.0 : positive;
}

std::string_view CompassPoint(double azimuth) {
    static constexpr std::array<std::string_view, 16> Points = {
        "N", "NNO", "NO", "ONO", "O", "OSO", "SO", "SSO",
        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // Half a sector is added so that sectors are centred: 350° gives floor(361.25 / 22.5) = 16,
    // which the remainder turns into 0, "N".
    const double sector = std::floor((NormalizedDegrees(azimuth) + 11.25) / 22.5);
    return Points[static_cast<std::size_t>(sector) % Points.size()];
}

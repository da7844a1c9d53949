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

double NormalizedDegrees(double degrees) {
    const double angle = std::fmod(degrees, 360.0);
    const double positive = angle < 0.0 ? angle + 360.0 : angle;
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
    const double sector = std::floor((NormalizedDegrees(azimuth) + 11.25) / 22.5);
    return Points[static_cast<std::size_t>(sector) % Points.size()];
}

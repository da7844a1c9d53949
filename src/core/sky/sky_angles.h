// Small pure routines of the sky, each with its units.
#pragma once

#include <string_view>

// The altitude of a body's centre (stars, planets) or upper limb (Sun, Moon) at rising and
// setting, in degrees: the horizon lowered by the refraction an object there shows, −0°34′.
inline constexpr double RisingAltitude = -34.0 / 60.0;

// Standard air of the refraction: pressure in hPa, temperature in °C.
inline constexpr double StandardPressure = 1010.0;
inline constexpr double StandardTemperature = 10.0;

// The altitude below which no refraction is added, degrees.
inline constexpr double LowestRefractedAltitude = -1.0;

// Refraction in degrees for a geometric (airless) altitude in degrees, the pressure in hPa and
// the temperature in °C: Sæmundsson's formula, R = 1,02′ / tan(h + 10,3° / (h + 5,11°)) (Sky
// and Telescope 72, 70, 1986), which is good to 0,1′ from the horizon to the zenith and exact
// for 1010 hPa and 10 °C, scaled by P/1010 · 283/(273 + T). 0 below −1°, and at the zenith.
double Refraction(double altitude, double pressure, double temperature);

// The angle in [0, 360) degrees.
double NormalizedDegrees(double degrees);

// The angle in [0, 24) hours.
double NormalizedHours(double hours);

// The hour angle in [−12, 12) hours.
double SignedHours(double hours);

struct HorizontalPlace {
    double altitude = 0.0; // degrees, without refraction
    double azimuth = 0.0;  // degrees from north through east, 0 to below 360
};

// The altitude and azimuth of a place of date given by its hour angle (hours, west positive)
// and declination (degrees), seen from the latitude (degrees): the turn from the equator's
// frame into the horizon's, as eraHd2ae does it.
HorizontalPlace HorizontalOf(double hourAngle, double declination, double latitude);

// One of the 16 points of the compass in German for an azimuth in degrees counted from north
// through east: N, NNO, NO, ONO, O, OSO, SO, SSO, S, SSW, SW, WSW, W, WNW, NW, NNW, each
// 22,5° wide and centred on its direction.
std::string_view CompassPoint(double azimuth);

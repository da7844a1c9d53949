// The sky seen from one place at one instant: apparent places of date, altitude and azimuth,
// sidereal time and the Moon's phase, through ERFA (IAU 2006/2000A precession-nutation, the
// Earth by eraEpv00, the planets by eraPlan94, the Moon by eraMoon98).
#pragma once

#include <memory>
#include <string_view>

#include "sky/sky_angles.h"
#include "sky/sky_objects.h"
#include "sky/sky_time.h"

// Where the observer stands, and the air the refraction is computed for.
struct Observer {
    double latitude = 0.0;                    // geodetic, degrees, north positive
    double longitude = 0.0;                   // degrees, east positive
    double elevation = 0.0;                   // metres above sea level
    double pressure = StandardPressure;       // hPa
    double temperature = StandardTemperature; // °C
};

struct ApparentPlace {
    // Apparent topocentric place of date (true equator and equinox of date), without
    // refraction: hours 0 to below 24, degrees.
    double rightAscension = 0.0;
    double declination = 0.0;
    double altitude = 0.0;          // degrees, without refraction (airless)
    double refractedAltitude = 0.0; // degrees, with the observer's air (see Refraction)
    double azimuth = 0.0;           // degrees from north through east, 0 to below 360
    double hourAngle = 0.0;         // hours, −12 to below 12, west positive
    double distance = 0.0;          // from the observer, au; 0 for a star
    double semiDiameter = 0.0;      // degrees, of the Sun and the Moon; 0 otherwise
};

struct MoonPhase {
    double illuminatedFraction = 0.0; // 0 new to 1 full, seen from the Earth's centre
    double phaseAngle = 0.0;          // Sun–Moon–Earth, degrees, 180 new to 0 full
    double elongation = 0.0;          // Moon minus Sun in ecliptic longitude, 0 to below 360°
};

class SkyFrame {
public:
    SkyFrame(const Observer& observer, const Instant& instant);

    ApparentPlace PlaceOf(const SkyObject& object) const;

    // Local sidereal time in hours, 0 to below 24: mean (IAU 2006 GMST) and apparent (GAST,
    // with the equation of the equinoxes), each plus the longitude.
    double MeanSiderealTime() const;
    double ApparentSiderealTime() const;

    MoonPhase PhaseOfMoon() const;

    const Instant& When() const;
    const Observer& Where() const { return observer_; }

private:
    struct State;
    Observer observer_;
    std::shared_ptr<const State> state_;
};

// The German name of the Moon's phase from its elongation in degrees, in eight sectors of 45°
// centred on 0°, 45°, …: Neumond, zunehmende Sichel, erstes Viertel, zunehmender Mond, Vollmond,
// abnehmender Mond, letztes Viertel, abnehmende Sichel.
std::string_view MoonPhaseName(double elongation);

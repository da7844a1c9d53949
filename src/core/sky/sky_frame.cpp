/*
 * Turns a star or a body of the solar system into its apparent place for one observer and instant.
 * The constructor does the costly part once, the Earth's position, precession-nutation and
 * rotation, and keeps it in a State that is not changed afterwards, so copies of a frame share it.
 * PlaceOf reaches CIRS coordinates by two paths, one ERFA call for a star and a light-time
 * iteration for a body, and both meet in eraAtioq. The sidereal times and the Moon's phase read
 * the same State.
 */
#include "sky/sky_frame.h"

#include <array>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace {

// The Sun's semi-diameter at 1 au (IAU 2015 nominal radius), and the Moon's mean radius.
constexpr double SunSemiDiameterAt1Au = 959.63 / 3600.0; // degrees
constexpr double MoonRadius = 1737.4e3;                  // metres
// About 499 s / 86400 s = 0.00578 days, in days because light time is subtracted from a TT Julian
// date.
constexpr double DaysPerAu = ERFA_AULT / ERFA_DAYSEC;    // light time per au, days

using Vector = std::array<double, 3>;

Vector Minus(const double a[3], const double b[3]) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

} // namespace

struct SkyFrame::State {
    Instant instant;
    eraASTROM astrom{};
    double equationOfOrigins = 0.0; // ERA − GAST, radians
    double earthRotation = 0.0;     // radians
    double meanSidereal = 0.0;      // GMST, radians
    // Row 0 is the position in au, row 1 the velocity in au per day, the layout eraEpv00 fills.
    double earthHelio[2][3] = {};
    double earthBary[2][3] = {};
};

SkyFrame::SkyFrame(const Observer& observer, const Instant& instant) : observer_(observer) {
    auto state = std::make_shared<State>();
    state->instant = instant;
    const double tt1 = instant.tt[0];
    const double tt2 = instant.tt[1];
    // TDB differs from TT by less than 2 ms, nothing for these positions.
    eraEpv00(tt1, tt2, state->earthHelio, state->earthBary);
    double npb[3][3];
    eraPnm06a(tt1, tt2, npb);
    double x = 0;
    double y = 0;
    eraBpn2xy(npb, &x, &y);
    const double s = eraS06(tt1, tt2, x, y);
    state->earthRotation = eraEra00(instant.ut1[0], instant.ut1[1]);
    const double sp = eraSp00(tt1, tt2);
    // No polar motion; refraction is added afterwards, so none here (refa = refb = 0).
    eraApco(tt1, tt2, state->earthBary, state->earthHelio[0], x, y, s, state->earthRotation,
            observer.longitude / ERFA_DR2D, observer.latitude / ERFA_DR2D, observer.elevation, 0.0,
            0.0, sp, 0.0, 0.0, &state->astrom);
    // Must come from the same matrix and s as astrom, since it links the CIO, from which CIRS
    // right ascension counts, to the equinox of that matrix.
    state->equationOfOrigins = eraEors(npb, s);
    state->meanSidereal = eraGmst06(instant.ut1[0], instant.ut1[1], tt1, tt2);
    state_ = std::move(state);
}

const Instant& SkyFrame::When() const {
    return state_->instant;
}

namespace {

// The barycentric place of a body of the solar system, au, at TT date (tt1, tt2 − lightTime).
struct SolarSystemBody {
    const double (&earthHelio)[2][3];
    const double (&earthBary)[2][3];
    double tt1;
    double tt2;

    Vector SunAt(double lightTime) const {
        Vector sun{};
        for (int i = 0; i < 3; ++i) {
            // Earth from the barycentre minus Earth from the Sun leaves the Sun from the
            // barycentre; its velocity, found the same way, carries it back in a straight line
            // over the light time.
            sun[i] = earthBary[0][i] - earthHelio[0][i] -
                     (earthBary[1][i] - earthHelio[1][i]) * lightTime;
        }
        return sun;
    }

    Vector At(const SkyObject& object, double lightTime) const {
        const Vector sun = SunAt(lightTime);
        if (object.kind == SkyObjectKind::Sun) {
            return sun;
        }
        double pv[2][3];
        if (object.kind == SkyObjectKind::Moon) {
            eraMoon98(tt1, tt2 - lightTime, pv);
            Vector moon{};
            for (int i = 0; i < 3; ++i) {
                // eraMoon98 is geocentric, so the Earth's barycentric place, moved back by the
                // same light time, is added.
                moon[i] = pv[0][i] + earthBary[0][i] - earthBary[1][i] * lightTime;
            }
            return moon;
        }
        // +1 (outside 1000 to 3000) cannot happen within the years computed.
        eraPlan94(tt1, tt2 - lightTime, object.planet, pv);
        // eraPlan94 is heliocentric, hence the Sun's place at the same earlier time is added.
        return {pv[0][0] + sun[0], pv[0][1] + sun[1], pv[0][2] + sun[2]};
    }
};

} // namespace

ApparentPlace SkyFrame::PlaceOf(const SkyObject& object) const {
    const State& state = *state_;
    // A copy, because ERFA takes a non-const pointer while the State is shared and const.
    eraASTROM astrom = state.astrom;
    ApparentPlace place;
    double ri = 0; // CIRS right ascension and declination, radians
    double di = 0;
    if (object.kind == SkyObjectKind::Star) {
        // Hours times 15 are degrees, so 6 h becomes 90°. The four zeros are proper motion in both
        // coordinates, parallax and radial velocity.
        eraAtciq(object.rightAscension * 15.0 / ERFA_DR2D, object.declination / ERFA_DR2D, 0.0, 0.0,
                 0.0, 0.0, &astrom, &ri, &di);
    } else {
        const SolarSystemBody body{state.earthHelio, state.earthBary, state.instant.tt[0],
                                   state.instant.tt[1]};
        // Light time: where the body was when the light left it that reaches the observer now.
        double lightTime = 0.0;
        Vector position{};
        Vector fromObserver{};
        // The first pass uses the body's place now, the later ones its place one light time ago.
        // At 5 au the first pass gives 5 × 0.00578 = 0.029 days, about 42 minutes, and the others
        // allow for the motion in that time.
        for (int pass = 0; pass < 3; ++pass) {
            position = body.At(object, lightTime);
            // astrom.eb is the observer, not the Earth's centre, so the Moon's parallax of up to
            // about 1° is already in this vector.
            fromObserver = Minus(position.data(), astrom.eb);
            lightTime = eraPm(fromObserver.data()) * DaysPerAu;
        }
        double distance = 0;
        double direction[3];
        eraPn(fromObserver.data(), &distance, direction);
        place.distance = distance;
        double deflected[3] = {direction[0], direction[1], direction[2]};
        if (object.kind == SkyObjectKind::Planet) {
            // The Sun's gravity bends the light of a planet (not of the Sun, nor the Moon's,
            // whose bending is far below a milliarcsecond).
            const Vector sun = body.SunAt(lightTime);
            Vector fromSun = Minus(position.data(), sun.data());
            double r = 0;
            double q[3];
            eraPn(fromSun.data(), &r, q);
            // The 1e-9 limits the bending for a planet almost exactly behind the Sun's centre,
            // where the divisor would approach zero.
            eraLd(1.0, direction, q, astrom.eh, astrom.em, 1e-9, deflected);
        }
        double aberrated[3];
        // Aberration follows deflection and precedes the bpn rotation, because astrom.v is given
        // in the unrotated celestial axes.
        eraAb(deflected, astrom.v, astrom.em, astrom.bm1, aberrated);
        double cirs[3];
        eraRxp(astrom.bpn, aberrated, cirs);
        eraC2s(cirs, &ri, &di);
        ri = eraAnp(ri);
        if (object.kind == SkyObjectKind::Sun) {
            // Inverse to distance, as the angle is small: at 0.983 au it is 0.2666° / 0.983 =
            // 0.2712°.
            place.semiDiameter = SunSemiDiameterAt1Au / distance;
        } else if (object.kind == SkyObjectKind::Moon) {
            // Distance is in au and the radius in metres, hence ERFA_DAU. At 384400 km this gives
            // asin(0.00452) = 0.259°.
            place.semiDiameter = std::asin(MoonRadius / (distance * ERFA_DAU)) * ERFA_DR2D;
        }
    }
    double azimuth = 0;
    double zenithDistance = 0;
    double hourAngle = 0;
    double declination = 0;
    double rightAscension = 0;
    eraAtioq(ri, di, &astrom, &azimuth, &zenithDistance, &hourAngle, &declination, &rightAscension);
    place.azimuth = NormalizedDegrees(azimuth * ERFA_DR2D);
    place.altitude = 90.0 - zenithDistance * ERFA_DR2D;
    place.refractedAltitude =
        place.altitude + Refraction(place.altitude, observer_.pressure, observer_.temperature);
    place.hourAngle = SignedHours(hourAngle * ERFA_DR2D / 15.0);
    place.declination = declination * ERFA_DR2D;
    // eraAtioq counts right ascension from the CIO; subtracting ERA − GAST moves it to the true
    // equinox, the origin used for places of date.
    place.rightAscension =
        NormalizedHours(eraAnp(rightAscension - state.equationOfOrigins) * ERFA_DR2D / 15.0);
    return place;
}

double SkyFrame::MeanSiderealTime() const {
    // The sum may pass a full turn: 350° at longitude 15° east is 365° / 15 = 24.33 h, wrapped to
    // 0.33 h.
    return NormalizedHours((state_->meanSidereal * ERFA_DR2D + observer_.longitude) / 15.0);
}

double SkyFrame::ApparentSiderealTime() const {
    // Earth rotation angle minus (ERA − GAST) leaves GAST.
    const double apparent = eraAnp(state_->earthRotation - state_->equationOfOrigins);
    return NormalizedHours((apparent * ERFA_DR2D + observer_.longitude) / 15.0);
}

MoonPhase SkyFrame::PhaseOfMoon() const {
    const State& state = *state_;
    double pv[2][3];
    eraMoon98(state.instant.tt[0], state.instant.tt[1], pv);
    // Geocentric: the Moon and the Sun from the Earth's centre.
    const double* moon = pv[0];
    const double sun[3] = {-state.earthHelio[0][0], -state.earthHelio[0][1],
                           -state.earthHelio[0][2]};
    Vector moonToSun = Minus(sun, moon);
    double moonToEarth[3] = {-moon[0], -moon[1], -moon[2]};
    // The angle at the Moon between Sun and Earth. At full Moon both lie in nearly the same
    // direction and it is near 0, giving a fraction near 1; 60° gives (1 + 0.5) / 2 = 0.75.
    const double phaseAngle = eraSepp(moonToSun.data(), moonToEarth);
    MoonPhase phase;
    phase.phaseAngle = phaseAngle * ERFA_DR2D;
    phase.illuminatedFraction = (1.0 + std::cos(phaseAngle)) / 2.0;
    double ecliptic[3][3];
    eraEcm06(state.instant.tt[0], state.instant.tt[1], ecliptic);
    double moonEcliptic[3];
    double sunEcliptic[3];
    eraRxp(ecliptic, pv[0], moonEcliptic);
    double sunVector[3] = {sun[0], sun[1], sun[2]};
    eraRxp(ecliptic, sunVector, sunEcliptic);
    const double moonLongitude = std::atan2(moonEcliptic[1], moonEcliptic[0]);
    const double sunLongitude = std::atan2(sunEcliptic[1], sunEcliptic[0]);
    // atan2 yields −180° to 180°, so the difference can be negative: Moon −170° and Sun 170° give
    // −340°, normalized to 20°.
    phase.elongation = NormalizedDegrees((moonLongitude - sunLongitude) * ERFA_DR2D);
    return phase;
}

std::string_view MoonPhaseName(double elongation) {
    static constexpr std::array<std::string_view, 8> Names = {
        "Neumond",  "zunehmende Sichel", "erstes Viertel",  "zunehmender Mond",
        "Vollmond", "abnehmender Mond",  "letztes Viertel", "abnehmende Sichel"};
    // Adding half a sector centres each name on its angle. For 350° it is 372.5 / 45, floored to
    // 8, and the modulo below brings that back to 0, Neumond.
    const double sector = std::floor((NormalizedDegrees(elongation) + 22.5) / 45.0);
    return Names[static_cast<std::size_t>(sector) % Names.size()];
}

#include "sky/sky_time.h"

#include <cmath>
#include <string>

#include <erfa.h>
#include <erfam.h>

#include "numeric/failures.h"
#include "sky/civil_time.h"

namespace {

// The years and a day either side, for the local days at their ends.
void CheckYear(double utcSeconds) {
    static const double first =
        static_cast<double>(SecondsSinceEpoch({{FirstSkyYear, 1, 1}, {}})) - ERFA_DAYSEC;
    static const double end =
        static_cast<double>(SecondsSinceEpoch({{LastSkyYear + 1, 1, 1}, {}})) + ERFA_DAYSEC;
    if (utcSeconds < first || utcSeconds >= end) {
        CheckSkyYear(
            DateTimeOfSeconds(static_cast<std::int64_t>(std::floor(utcSeconds))).date.year);
    }
}

// UTC as ERFA's two-part quasi Julian date, the day's start and the fraction of the day, from
// the civil date and clock time (eraDtf2d, which knows the days that have a leap second).
void UtcJulianDate(double utcSeconds, double& day, double& fraction) {
    const double whole = std::floor(utcSeconds);
    const CivilDateTime civil = DateTimeOfSeconds(static_cast<std::int64_t>(whole));
    const double seconds = civil.time.second + (utcSeconds - whole);
    // +1 is ERFA's "dubious year" again, told by eraUtctai.
    if (eraDtf2d("UTC", civil.date.year, civil.date.month, civil.date.day, civil.time.hour,
                 civil.time.minute, seconds, &day, &fraction) < 0) {
        throw Failure("Die Zeit kann nicht in ein julianisches Datum umgerechnet werden");
    }
}

} // namespace

void CheckSkyYear(int year) {
    if (year < FirstSkyYear || year > LastSkyYear) {
        throw Failure("Der Himmel wird für die Jahre " + std::to_string(FirstSkyYear) + " bis " +
                      std::to_string(LastSkyYear) + " berechnet, nicht für " +
                      std::to_string(year));
    }
}

Instant InstantOfUtc(double utcSeconds) {
    CheckYear(utcSeconds);
    Instant instant;
    instant.utc = utcSeconds;
    double utc1 = 0;
    double utc2 = 0;
    UtcJulianDate(utcSeconds, utc1, utc2);
    double tai1 = 0;
    double tai2 = 0;
    // +1 is ERFA's "dubious year": beyond its leap seconds, a warning only.
    const int status = eraUtctai(utc1, utc2, &tai1, &tai2);
    if (status < 0) {
        throw Failure("Die Zeit kann nicht in TT umgerechnet werden");
    }
    instant.dubiousYear = status == 1;
    eraTaitt(tai1, tai2, &instant.tt[0], &instant.tt[1]);
    if (eraUtcut1(utc1, utc2, 0.0, &instant.ut1[0], &instant.ut1[1]) < 0) {
        throw Failure("Die Zeit kann nicht in UT1 umgerechnet werden");
    }
    return instant;
}

Instant InstantWithDeltaT(double utcSeconds, double deltaTSeconds) {
    CheckYear(utcSeconds);
    Instant instant;
    instant.utc = utcSeconds;
    UtcJulianDate(utcSeconds, instant.ut1[0], instant.ut1[1]);
    instant.tt[0] = instant.ut1[0];
    instant.tt[1] = instant.ut1[1] + deltaTSeconds / ERFA_DAYSEC;
    return instant;
}

double TtMinusUtc(const Instant& instant) {
    double utc1 = 0;
    double utc2 = 0;
    UtcJulianDate(instant.utc, utc1, utc2);
    return ((instant.tt[0] - utc1) + (instant.tt[1] - utc2)) * ERFA_DAYSEC;
}

// Instants on the time scales the sky needs, from UTC through ERFA: UT1 (taken as UTC,
// UT1 − UTC = 0, which keeps positions within 1″ of the Earth's turning) for the Earth's
// rotation, TT for the ephemerides.
#pragma once

#include <cstdint>

struct Instant {
    double utc = 0.0;       // seconds since 1970-01-01 00:00 UTC (POSIX time)
    double ut1[2] = {0, 0}; // Julian date UT1 in two parts, as ERFA takes it
    double tt[2] = {0, 0};  // Julian date TT in two parts
    // ERFA's warning for a date outside its table of leap seconds (from 1960 to five years
    // after its last leap second): TT − UTC is then the last known one, a good guess, no fault.
    bool dubiousYear = false;
};

// The instant of a UTC time. Raises a Failure for a time more than a day outside the sky's
// years (FirstSkyYear to LastSkyYear in UTC): the local days of those years, in every zone, lie
// within.
Instant InstantOfUtc(double utcSeconds);

// The instant with TT − UT1 given in seconds, for comparing with a program whose time scales
// use another ΔT (PyEphem's own estimate); UT1 is the UTC time.
Instant InstantWithDeltaT(double utcSeconds, double deltaTSeconds);

// TT − UTC of the instant in seconds (69,184 s from 2017 on).
double TtMinusUtc(const Instant& instant);

// The first and last years the sky is computed for: ERFA's planets are good from 1000 to 3000,
// its Moon far beyond the school's needs; outside 1900 to 2100 the leap seconds, ΔT and the
// summer-time rules would be guesses throughout.
inline constexpr int FirstSkyYear = 1900;
inline constexpr int LastSkyYear = 2100;

// Raises "Der Himmel wird für die Jahre 1900 bis 2100 berechnet, nicht für 2101" for a year
// outside them.
void CheckSkyYear(int year);

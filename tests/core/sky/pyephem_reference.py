#!/usr/bin/python3
"""The reference table of the sky tests, computed by PyEphem (Debian's python3-ephem), which
shares no code with ERFA: positions, rising, culmination and setting, twilight, the Moon's
illuminated fraction, the sidereal time, and the local civil days by Python's own reading of
the zone files (zoneinfo).

    pyephem_reference.py OUTPUT

Conventions, chosen to match what the program computes:
- Positions are compared at PyEphem's own ΔT (TT − UT), which the table holds: PyEphem
  estimates ΔT (108 s in 2050), the program takes TT − UTC from the leap seconds (69,184 s
  from 2017 on), and the Moon moves 0,5″ a second. The tests of the time scales check the
  program's ΔT; events move by less than 2 s with it.
- Apparent places: PyEphem's topocentric ra/dec of date with pressure 0 (its ra/dec include
  refraction otherwise), alt/az with pressure 0; the refracted altitude with 1010 hPa, 10 °C.
- Rising and setting: pressure 0 and the horizon at −0°34′, the centre of stars and planets
  (use_center), the upper limb of the Sun and the Moon; twilight: the Sun's centre at −6°,
  −12°, −18°. Culmination: PyEphem's transit and the altitude without refraction then.
- The Moon's fraction: PyEphem's "phase" (percent illuminated, geocentric) and "moon_phase".
"""
import datetime
import math
import sys
import zoneinfo

import ephem

PLACES = [
    # name, latitude, longitude, elevation, zone
    ("Flensburg", 54.7843, 9.4396, 7, "Europe/Berlin"),
    ("Berlin", 52.5244, 13.4105, 43, "Europe/Berlin"),
    ("München", 48.1374, 11.5755, 524, "Europe/Berlin"),
    ("Wien", 48.2085, 16.3721, 193, "Europe/Vienna"),
    ("Zürich", 47.3667, 8.55, 429, "Europe/Zurich"),
    ("Windhoek", -22.5594, 17.0832, 1656, "Africa/Windhoek"),
]

# Days: across 2000 to 2050; the summer-time changes (a day of 23 and one of 25 hours); the
# Sun at midsummer (at 54° N twilight all night); the Moon new (2024-04-08) and full
# (2024-04-23, 2025-03-14); Venus at its inferior conjunction (2025-03-23) and Jupiter at
# conjunction with the Sun (2024-05-18); days beyond ERFA's table of leap seconds (2035, 2050).
DAYS = [
    (2000, 1, 1), (2003, 8, 27), (2012, 12, 21), (2024, 3, 31), (2024, 4, 8), (2024, 4, 23),
    (2024, 5, 18), (2024, 6, 21), (2024, 10, 27), (2025, 3, 14), (2025, 3, 23), (2035, 9, 2),
    (2050, 6, 21),
]

# HR number, name, J2000 right ascension (h) and declination (°), as in data/bright_stars.csv.
# Near the limits: Mirach just below the circumpolar limit at Flensburg, Wega just above it at
# Berlin, Alp TrA circumpolar at Windhoek, Kochab and Polaris never rising there.
STARS = [
    (2491, "Sirius", 6.7525, -16.7161), (7001, "Wega", 18.6156, 38.7836),
    (1708, "Kapella", 5.2782, 45.9981), (424, "Polarstern", 2.5302, 89.2642),
    (5563, "Kochab", 14.8451, 74.1556), (337, "Mirach", 1.1622, 35.6206),
    (6217, "Atria", 16.8111, -69.0278), (2326, "Canopus", 6.3992, -52.6958),
    (2061, "Beteigeuze", 5.9195, 7.4069), (5340, "Arktur", 14.2610, 19.1825),
    (6134, "Antares", 16.4901, -26.4319), (4301, "Dubhe", 11.0621, 61.7508),
]

BODIES = [
    ("Sonne", ephem.Sun), ("Mond", ephem.Moon), ("Merkur", ephem.Mercury),
    ("Venus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
    ("Saturn", ephem.Saturn), ("Uranus", ephem.Uranus), ("Neptun", ephem.Neptune),
]

UNIX_EPOCH_DJD = 25567.5  # PyEphem's dates count days from 1899-12-31 12:00


def ephem_date(posix):
    return ephem.Date(UNIX_EPOCH_DJD + posix / 86400.0)


def posix_of(date):
    return (float(date) - UNIX_EPOCH_DJD) * 86400.0


def observer(place, posix, pressure=0.0, horizon="0"):
    _, lat, lon, elev, _ = place
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = elev
    o.pressure = pressure
    o.temp = 10.0
    o.horizon = horizon
    o.epoch = ephem.J2000
    o.date = ephem_date(posix)
    return o


def make_body(kind, name, ra=0.0, dec=0.0):
    if kind == "Stern":
        star = ephem.FixedBody()
        star._ra = math.radians(ra * 15.0)
        star._dec = math.radians(dec)
        star._epoch = ephem.J2000
        star.name = name
        return star
    return dict(BODIES)[name]()


def objects():
    for name, _ in BODIES:
        kind = {"Sonne": "Sonne", "Mond": "Mond"}.get(name, "Planet")
        yield kind, name, 0.0, 0.0
    for _, name, ra, dec in STARS:
        yield "Stern", name, ra, dec


def day_span(zone, year, month, day):
    tz = zoneinfo.ZoneInfo(zone)
    begin = datetime.datetime(year, month, day, tzinfo=tz)
    following = begin.date() + datetime.timedelta(days=1)
    end = datetime.datetime(following.year, following.month, following.day, tzinfo=tz)
    return int(begin.timestamp()), int(end.timestamp())


def altitude(place, body, posix):
    o = observer(place, posix)
    body.compute(o)
    return math.degrees(body.alt)


def rate(place, body, posix):
    """Arc minutes per minute of the altitude's change."""
    return abs(altitude(place, body, posix + 30) - altitude(place, body, posix - 30)) * 60.0


def events(place, body, kind, begin, end, horizon, use_center, what):
    """Rises ("rise"), transits ("transit") or sets ("set") in [begin, end)."""
    found = []
    start = begin
    for _ in range(4):
        o = observer(place, start, horizon=horizon)
        try:
            if what == "rise":
                t = o.next_rising(body, use_center=use_center)
            elif what == "set":
                t = o.next_setting(body, use_center=use_center)
            else:
                t = o.next_transit(body)
        except ephem.AlwaysUpError:
            return found, "zirkumpolar"
        except ephem.NeverUpError:
            return found, "nie sichtbar"
        posix = posix_of(t)
        if posix >= end:
            break
        if posix >= begin:
            found.append(posix)
        start = posix + 60
    return found, None


def write_positions(out, place, begin):
    _, lat, lon, elev, _ = place
    for hours in (3.0, 11.25, 20.5):
        posix = begin + hours * 3600.0
        delta_t = ephem.delta_t(ephem_date(posix))
        o = observer(place, posix)
        out.write("S;%s;%s;%s;%.3f;%.6f;%.9f\n" % (lat, lon, elev, posix, delta_t,
                                                  o.sidereal_time() * 12.0 / math.pi))
        for kind, name, ra, dec in objects():
            body = make_body(kind, name, ra, dec)
            body.compute(observer(place, posix))
            refracted = make_body(kind, name, ra, dec)
            refracted.compute(observer(place, posix, pressure=1010.0))
            fraction = ""
            if name == "Mond":
                fraction = "%.6f;%.6f" % (body.phase / 100.0, body.moon_phase)
            out.write("P;%s;%s;%s;%.3f;%.6f;%s;%s;%.4f;%.4f;%.9f;%.9f;%.9f;%.9f;%.9f;%s\n" % (
                lat, lon, elev, posix, delta_t, kind, name, ra, dec,
                body.ra * 12.0 / math.pi, math.degrees(body.dec), math.degrees(body.alt),
                math.degrees(refracted.alt), math.degrees(body.az), fraction))


def write_day(out, place, date):
    name, lat, lon, elev, zone = place
    begin, end = day_span(zone, *date)
    day = "%04d-%02d-%02d" % date
    out.write("D;%s;%s;%s;%s;%s;%d;%d\n" % (lat, lon, elev, zone, day, begin, end))
    head = "%s;%s;%s;%s;%s" % (lat, lon, elev, zone, day)
    for kind, oname, ra, dec in objects():
        limb = kind in ("Sonne", "Mond")
        visibility = None
        for what in ("rise", "transit", "set"):
            body = make_body(kind, oname, ra, dec)
            times, state = events(place, body, kind, begin, end, "-0:34", not limb, what)
            if state and what != "transit":
                visibility = state
            for t in times:
                if what == "transit":
                    value = altitude(place, make_body(kind, oname, ra, dec), t)
                else:
                    o = observer(place, t)
                    b = make_body(kind, oname, ra, dec)
                    b.compute(o)
                    value = math.degrees(b.az)
                out.write("E;%s;%s;%s;%.4f;%.4f;%s;%.3f;%.6f;%.3f\n" % (
                    head, kind, oname, ra, dec, what, t, value,
                    rate(place, make_body(kind, oname, ra, dec), t)))
        if visibility:
            out.write("V;%s;%s;%s;%.4f;%.4f;%s\n" % (head, kind, oname, ra, dec, visibility))
    for twilight, horizon in (("bürgerlich", "-6"), ("nautisch", "-12"),
                              ("astronomisch", "-18")):
        for what in ("rise", "set"):
            times, _ = events(place, ephem.Sun(), "Sonne", begin, end, horizon, True, what)
            for t in times:
                out.write("T;%s;%s;%s;%.3f;%.3f\n" % (
                    head, twilight, what, t, rate(place, ephem.Sun(), t)))
    return begin


def main():
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("# PyEphem %s; written by tests/core/sky/pyephem_reference.py\n" %
                  ephem.__version__)
        for place in PLACES:
            for date in DAYS:
                begin = write_day(out, place, date)
                write_positions(out, place, begin)


if __name__ == "__main__":
    main()

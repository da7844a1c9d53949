#!/usr/bin/python3
"""PyEphem's side of sky_events_benchmark: rising, transit and setting of every star of
data/bright_stars.csv for one day at one place, with the conventions of the sky tests (pressure
0, horizon −0°34′, the centre). Prints "seconds: S stars: N" for the loop alone, without
Python's start and the reading of the file.

    sky_events_pyephem.py BRIGHT_STARS.csv LATITUDE LONGITUDE ELEVATION BEGIN_UTC_SECONDS
"""
import csv
import math
import sys
import time

import ephem

UNIX_EPOCH_DJD = 25567.5


def main():
    path, lat, lon, elev, begin = sys.argv[1:6]
    stars = []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            star = ephem.FixedBody()
            star._ra = math.radians(float(row["right_ascension_h"]) * 15.0)
            star._dec = math.radians(float(row["declination_deg"]))
            star._epoch = ephem.J2000
            stars.append(star)
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = lat, lon, float(elev)
    observer.pressure = 0
    observer.horizon = "-0:34"
    start = ephem.Date(UNIX_EPOCH_DJD + float(begin) / 86400.0)
    events = 0
    clock = time.perf_counter()
    for star in stars:
        for event in ("rising", "transit", "setting"):
            observer.date = start
            try:
                if event == "transit":
                    observer.next_transit(star)
                elif event == "rising":
                    observer.next_rising(star, use_center=True)
                else:
                    observer.next_setting(star, use_center=True)
                events += 1
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                pass
    seconds = time.perf_counter() - clock
    print("seconds: %.6f stars: %d events: %d" % (seconds, len(stars), events))


if __name__ == "__main__":
    main()

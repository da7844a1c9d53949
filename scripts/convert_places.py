#!/usr/bin/env python3
"""Makes data/places.csv, the towns of Germany, Austria and Switzerland, from Debian's
stellarium-data package, once.

    mkdir /tmp/stellarium && cd /tmp/stellarium
    apt-get download stellarium-data && dpkg -x stellarium-data_*.deb unpacked
    python3 /path/to/zenitor/scripts/convert_places.py \\
        unpacked/usr/share/stellarium/data/base_locations.bin.gz /path/to/zenitor/data/places.csv

base_locations.bin.gz is Stellarium's list of places (from GeoNames), as Qt's QDataStream
writes a map of location keys to locations: a 32-bit count, then per place the key and the
location (name, state, region, role as a 16-bit character, population, latitude and longitude
as 64-bit floats, altitude in metres, Bortle index, IANA time zone, planet, landscape key, one
byte of the user flag), strings as a 32-bit byte count and UTF-16 big-endian text (0xFFFFFFFF:
none). Not part of the build: the program and its build read only the file written here.

Chosen: the places of the time zones Europe/Berlin (Germany), Europe/Vienna (Austria) and
Europe/Zurich (Switzerland) with at least 50,000 inhabitants in Germany and 20,000 in Austria
and Switzerland, largest first, leaving out a place within 6 km of a larger one chosen before
and the districts of Berlin, Hamburg, Vienna and Zürich (their names differ from their state's
or say "Bezirk", "Kreis"), which are parts of one town. The list writes names as GeoNames'
ASCII names do ("Koeln", "Nuernberg") or in English ("Munich", "Vienna"): GERMAN_NAMES gives
the German name of each such town, and the script stops when a chosen name looks like a
written-out umlaut or "ß" (ae, oe, ue, ss) and is neither there nor in KEPT_NAMES, so that no
name is left half-translated.
"""
import gzip
import math
import re
import struct
import sys

COUNTRIES = {"Europe/Berlin": "DE", "Europe/Vienna": "AT", "Europe/Zurich": "CH"}
FEWEST_INHABITANTS = {"DE": 50000, "AT": 20000, "CH": 20000}
NEAREST_KM = 6.0
DISTRICT_STATES = {"Berlin", "Hamburg", "Vienna"}
# Parts of a town in the list: Weinzierl of Krems an der Donau, Neubrück of Köln.
LEFT_OUT = {"Weinzierl bei Krems", "Neubrueck"}

GERMAN_NAMES = {
    "Vienna": "Wien", "Munich": "München", "Koeln": "Köln", "Duesseldorf": "Düsseldorf",
    "Nuernberg": "Nürnberg", "Zurich": "Zürich", "Muenster": "Münster",
    "Moenchengladbach": "Mönchengladbach", "Luebeck": "Lübeck", "Geneve": "Genf",
    "Saarbruecken": "Saarbrücken", "Osnabrueck": "Osnabrück", "Wuerzburg": "Würzburg",
    "Goettingen": "Göttingen", "Furth": "Fürth", "Guetersloh": "Gütersloh", "Dueren": "Düren",
    "Luenen": "Lünen", "Klagenfurt am Woerthersee": "Klagenfurt am Wörthersee",
    "Hanau am Main": "Hanau", "Tuebingen": "Tübingen", "Neumuenster": "Neumünster",
    "Luedenscheid": "Lüdenscheid", "Marburg an der Lahn": "Marburg", "Giessen": "Gießen",
    "Lueneburg": "Lüneburg", "Sankt Gallen": "St. Gallen", "Kempten (Allgaeu)": "Kempten (Allgäu)",
    "Schwaebisch Gmuend": "Schwäbisch Gmünd", "Fribourg": "Freiburg im Üechtland",
    "Neuchatel": "Neuenburg", "Sankt Poelten": "St. Pölten", "Moedling": "Mödling",
    "Baden (Lower Austria)": "Baden bei Wien", "Freiburg": "Freiburg im Breisgau",
    "Goerlitz": "Görlitz", "Loerrach": "Lörrach", "Boeblingen": "Böblingen", "Huerth": "Hürth",
    "Bruehl": "Brühl", "Muelheim": "Mülheim an der Ruhr", "Ruesselsheim": "Rüsselsheim am Main",
    "Goeppingen": "Göppingen", "Ibbenbueren": "Ibbenbüren", "Wolfenbuettel": "Wolfenbüttel",
    "Bad Homburg vor der Hoehe": "Bad Homburg vor der Höhe",
    "Neustadt": "Neustadt an der Weinstraße", "Stolberg": "Stolberg (Rheinland)", "Lingen": "Lingen (Ems)",
}
KEPT_NAMES = {"Passau", "Moers", "Neuss", "Kassel", "Essen", "Esslingen", "Dessau", "Plauen",
              "Frauenfeld"}
UMLAUT_LIKE = re.compile(r"ae|oe|ue|ss|Ae|Oe|Ue")


class Stream:
    """QDataStream's big-endian reading."""

    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, fmt):
        value = struct.unpack_from(fmt, self.data, self.at)
        self.at += struct.calcsize(fmt)
        return value[0]

    def text(self):
        size = self.take(">I")
        if size == 0xFFFFFFFF:
            return None
        value = self.data[self.at:self.at + size].decode("utf-16-be")
        self.at += size
        return value


def read_locations(path):
    stream = Stream(gzip.open(path).read())
    for _ in range(stream.take(">I")):
        stream.text()  # the key
        name, state, _region = stream.text(), stream.text(), stream.text()
        stream.take(">H")  # role
        population = stream.take(">i")
        latitude, longitude = stream.take(">d"), stream.take(">d")
        altitude = stream.take(">i")
        stream.take(">i")  # Bortle index
        zone, planet, _landscape = stream.text(), stream.text(), stream.text()
        stream.take(">B")
        yield name, state, population, latitude, longitude, altitude, zone, planet
    if stream.at != len(stream.data):
        sys.exit("base_locations: %d bytes left over" % (len(stream.data) - stream.at))


def kilometres(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a[3], a[4], b[3], b[4]))
    cosine = (math.sin(la1) * math.sin(la2) +
              math.cos(la1) * math.cos(la2) * math.cos(lo1 - lo2))
    return 6371.0 * math.acos(min(1.0, cosine))


def is_district(name, state):
    return ("Bezirk" in name or "(Kreis" in name or
            (state in DISTRICT_STATES and name != state))


def main():
    source, target = sys.argv[1], sys.argv[2]
    places = [p for p in read_locations(source) if p[6] in COUNTRIES and p[7] == "Earth"]
    places.sort(key=lambda p: -p[2])
    chosen = []
    for place in places:
        name, state, population = place[0], place[1], place[2]
        country = COUNTRIES[place[6]]
        if population < FEWEST_INHABITANTS[country] or name in LEFT_OUT:
            continue
        if is_district(name, state) or any(kilometres(place, o) < NEAREST_KM for o in chosen):
            continue
        chosen.append(place)
    rows = []
    for name, _state, population, latitude, longitude, altitude, zone, _ in chosen:
        german = GERMAN_NAMES.get(name, name)
        if german == name and UMLAUT_LIKE.search(name) and name not in KEPT_NAMES:
            sys.exit("no German name for %r: add it to GERMAN_NAMES or KEPT_NAMES" % name)
        if "," in german or '"' in german:
            sys.exit("a name with a comma or a quote: %r" % german)
        rows.append((COUNTRIES[zone], german, latitude, longitude, altitude, zone, population))
    names = [row[1] for row in rows]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        sys.exit("names twice: %s" % ", ".join(sorted(duplicates)))
    order = {"DE": 0, "AT": 1, "CH": 2}
    rows.sort(key=lambda r: (order[r[0]], r[1]))
    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.write("name,country,latitude_deg,longitude_deg,elevation_m,zone,population\n")
        for country, name, latitude, longitude, altitude, zone, population in rows:
            out.write("%s,%s,%.4f,%.4f,%d,%s,%d\n" % (
                name, country, latitude, longitude, altitude, zone, population))
    print("%d places written to %s" % (len(rows), target))


if __name__ == "__main__":
    main()

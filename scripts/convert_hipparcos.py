#!/usr/bin/env python3
"""Adds spectral class and parallax to data/bright_stars.csv from Debian's stellarium-data, once.

    mkdir /tmp/stellarium && cd /tmp/stellarium
    apt-get download stellarium-data && dpkg -x stellarium-data_*.deb unpacked
    python3 /path/to/zenitor/scripts/convert_hipparcos.py \\
        unpacked/usr/share/stellarium/stars/default /path/to/zenitor/data

Run after scripts/convert_catalogue.py, which writes the first ten columns of
data/bright_stars.csv; this script keeps those ten as they are and writes the file again with
three more: the parallax and its error in milliarcseconds and the spectral class (data/README.md
describes them). Not part of the build: the program and its build read only data/, never
Stellarium's files.

Stellarium's Hipparcos stars (the catalogue files of the kind "Star1": 28 bytes a star, little
endian) carry each star's Hipparcos number and component, its magnitude, an index into the list
of spectral types and the parallax in units of 0.01 mas; hip_plx_err.dat gives each parallax's
error in mas and cross-id.dat maps Hipparcos numbers and components to HR and HD numbers.

A catalogue star is found by its HR number in cross-id.dat, else by its HD number; of several
rows, the one whose Stellarium star is nearest in magnitude wins (the first of equals). A row
that names a component takes that component's star; one that names none, the brightest star of
the number, and the spectral type of the number's star that has one. A parallax is written only
with its error; both are left empty where the source has no error. The spectral class is cut to
the 20 characters a star record holds; it is the last column, since some spectral types hold a
comma ("C2,3").
"""
import json
import os
import struct
import sys
from collections import defaultdict
from pathlib import Path

STAR1_MAGIC = 0x835F040A
STAR1_SIZE = 28
FIRST_COLUMNS = 10
RECORD_TEXT = 20
HEADER = ('hr,flamsteed,bayer,bayer_index,constellation,right_ascension_h,declination_deg,'
          'magnitude,hd,sao,parallax_mas,parallax_error_mas,spectral_class')


def read_lines(path):
    return path.read_bytes().decode('ascii').split('\n')


def read_star1_file(path, spectral_types, component_ids, stars):
    """Appends (component, magnitude, spectral type, parallax in 0.01 mas) to stars[hip]."""
    data = path.read_bytes()
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from(
        '<8i', data)
    if magic & 0xFFFFFFFF != STAR1_MAGIC or kind != 0:
        return False
    zones = 20 * (1 << (level << 1))
    counts = struct.unpack_from(f'<{zones}I', data, 32)
    offset = 32 + 4 * zones
    if len(data) != offset + STAR1_SIZE * sum(counts):
        sys.exit(f'{path}: {len(data)} bytes do not hold {sum(counts)} stars')
    for index in range(sum(counts)):
        record = data[offset + STAR1_SIZE * index:offset + STAR1_SIZE * (index + 1)]
        hip = int.from_bytes(record[0:3], 'little', signed=True)
        if hip == 0:
            continue
        magnitude = (mag_min + record[13] * mag_range / mag_steps) / 1000.0
        (spectral,) = struct.unpack_from('<H', record, 14)
        (parallax,) = struct.unpack_from('<i', record, 24)
        stars[hip].append({'component': component_ids[record[3]], 'magnitude': magnitude,
                           'spectral': spectral_types[spectral], 'parallax': parallax})
    return True


def read_stellarium(folder):
    config = json.loads((folder / 'defaultStarsConfig.json').read_text(encoding='utf-8'))
    spectral_types = read_lines(folder / config['hipSpectralFile'])
    component_ids = read_lines(folder / config['hipComponentsIdsFile'])
    stars = defaultdict(list)
    files = [folder / catalogue['fileName'] for catalogue in config['catalogs']]
    read = [path.name for path in files
            if path.exists() and read_star1_file(path, spectral_types, component_ids, stars)]
    if not read:
        sys.exit(f'{folder}: no Hipparcos star file')
    errors = {}
    for line in read_lines(folder / 'hip_plx_err.dat'):
        if line.strip() and not line.startswith('#'):
            hip, error = line.split()
            errors[int(hip)] = error
    by_hr, by_hd = defaultdict(list), defaultdict(list)
    for line in read_lines(folder / 'cross-id.dat'):
        if not line.strip() or line.startswith('#'):
            continue
        hip, component, _sao, hd, hr = line.split('\t')
        row = (int(hip), component)
        if hr:
            by_hr[int(hr)].append(row)
        if hd:
            by_hd[int(hd)].append(row)
    return stars, errors, by_hr, by_hd, read


def star_of_row(stars, row):
    hip, component = row
    entries = stars.get(hip, [])
    named = [entry for entry in entries if component and entry['component'] == component]
    candidates = named or entries
    return min(candidates, key=lambda entry: entry['magnitude']) if candidates else None


def values_of(catalogue_star, stellarium):
    stars, errors, by_hr, by_hd = stellarium
    rows = by_hr.get(int(catalogue_star['hr'])) or by_hd.get(int(catalogue_star['hd'])) or []
    magnitude = float(catalogue_star['magnitude'])
    found = [(row, star_of_row(stars, row)) for row in rows]
    found = [(row, star) for row, star in found if star is not None]
    if not found:
        return '', '', ''
    (hip, component), star = min(found, key=lambda pair: abs(pair[1]['magnitude'] - magnitude))
    spectral = star['spectral']
    if not spectral and not component:
        spectral = next((entry['spectral'] for entry in stars[hip] if entry['spectral']), '')
    parallax, error = '', ''
    if hip in errors:
        parallax, error = f'{star["parallax"] / 100:.2f}', errors[hip]
    return parallax, error, spectral[:RECORD_TEXT]


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: convert_hipparcos.py STELLARIUM_STARS_FOLDER DATA_FOLDER')
    source, target = Path(sys.argv[1]), Path(sys.argv[2]) / 'bright_stars.csv'
    stars, errors, by_hr, by_hd, read = read_stellarium(source)
    lines = [line for line in read_lines(target) if line]
    names = ['hr', 'flamsteed', 'bayer', 'bayer_index', 'constellation', 'ra', 'dec',
             'magnitude', 'hd', 'sao']
    out_lines = [HEADER]
    counts = {'spectral': 0, 'parallax': 0, 'distance': 0}
    for line in lines[1:]:
        first = line.split(',')[:FIRST_COLUMNS]
        parallax, error, spectral = values_of(dict(zip(names, first)),
                                              (stars, errors, by_hr, by_hd))
        counts['spectral'] += bool(spectral)
        counts['parallax'] += bool(parallax)
        counts['distance'] += bool(parallax) and 0 < float(parallax) >= 2 * float(error)
        out_lines.append(','.join(first + [parallax, error, spectral]))
    temporary = target.with_name(target.name + '.new')
    temporary.write_text('\n'.join(out_lines) + '\n', encoding='ascii', newline='\n')
    os.replace(temporary, target)
    print(f'{len(out_lines) - 1} stars from {", ".join(read)}: {counts["spectral"]} with a '
          f'spectral class, {counts["parallax"]} with a parallax, {counts["distance"]} of them '
          f'with a distance (parallax positive, error at most half of it)')


if __name__ == '__main__':
    main()

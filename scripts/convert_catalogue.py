#!/usr/bin/env python3
"""Makes the sky catalogue files of data/ from Debian's xplanet package, once.

    mkdir /tmp/xplanet && cd /tmp/xplanet
    apt-get download xplanet && dpkg -x xplanet_*.deb unpacked
    python3 /path/to/zenitor/scripts/convert_catalogue.py unpacked/usr/share/xplanet \\
        /path/to/zenitor/data

Reads stars/BSC (the Bright Star Catalogue, 5th revised edition, as xplanet carries it) and
arcs/constellations (the lines of the constellation figures) and writes data/bright_stars.csv
and data/constellation_lines.csv, whose columns data/README.md describes; then
scripts/convert_hipparcos.py adds the spectral classes and parallaxes to bright_stars.csv. Not
part of the build: the program and its build read only the files written here, never xplanet's.

Every figure line gets the constellation it belongs to, which xplanet's file names only in its
comments and not always: each end of the line votes for the constellation of the designated
catalogue star standing there (within 0.25 degrees), each name in the comment that begins with a
constellation abbreviation votes for that one; the most votes win, a tie goes to the
constellation of the line before (the file lists the figures one after the other), else to the
first vote.
"""
import math
import re
import sys
from collections import Counter
from pathlib import Path

STAR_LINE = re.compile(
    r'^\s*(?P<dec>-?\d+\.\d+)\s+(?P<ra>\d+\.\d+)\s+(?P<mag>-?\d+\.\d+)\s+'
    r'"(?P<name>.{10})"\s+(?P<hr>\d+)\s+(?P<hd>\d+)\s+(?P<sao>\d+)\s*$')
NEAR_DEGREES = 0.25


def unit_vector(declination, right_ascension):
    dec = math.radians(declination)
    ra = math.radians(right_ascension * 15.0)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def read_stars(path):
    stars = []
    for number, line in enumerate(path.read_text(encoding='ascii').splitlines(), 1):
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        match = STAR_LINE.match(line)
        if not match:
            sys.exit(f'{path}:{number}: unexpected line: {line}')
        name = match['name']
        stars.append({
            'hr': int(match['hr']),
            'flamsteed': name[0:3].strip(),
            'bayer': name[3:6].strip(),
            'bayer_index': name[6].strip(),
            'constellation': name[7:10].strip(),
            'ra': match['ra'],
            'dec': match['dec'],
            'mag': match['mag'],
            'hd': match['hd'],
            'sao': '' if match['sao'] == '0' else match['sao'],
        })
    return stars


def read_lines(path):
    lines = []
    for number, line in enumerate(path.read_text(encoding='ascii').splitlines(), 1):
        if not line.strip() or line.lstrip().startswith('#'):
            continue
        values, _, comment = line.partition('#')
        parts = values.split()
        if len(parts) != 4:
            sys.exit(f'{path}:{number}: unexpected line: {line}')
        lines.append({'dec1': parts[0], 'ra1': parts[1], 'dec2': parts[2], 'ra2': parts[3],
                      'comment': comment.strip()})
    return lines


def constellation_near(designated, declination, right_ascension):
    point = unit_vector(float(declination), float(right_ascension))
    best, best_cos = None, math.cos(math.radians(NEAR_DEGREES))
    for vector, constellation in designated:
        cosine = sum(a * b for a, b in zip(point, vector))
        if cosine >= best_cos:
            best, best_cos = constellation, cosine
    return best


def assign_constellations(lines, stars):
    abbreviations = {star['constellation'] for star in stars if star['constellation']}
    designated = [(unit_vector(float(star['dec']), float(star['ra'])), star['constellation'])
                  for star in stars if star['constellation']]
    previous = None
    for line in lines:
        votes = []
        for dec, ra in ((line['dec1'], line['ra1']), (line['dec2'], line['ra2'])):
            near = constellation_near(designated, dec, ra)
            if near:
                votes.append(near)
        for name in line['comment'].split(','):
            words = name.split()
            if words and words[0] in abbreviations:
                votes.append(words[0])
        if not votes:
            if previous is None:
                sys.exit(f'no constellation for the line {line}')
            line['constellation'] = previous
            continue
        counts = Counter(votes)
        most = max(counts.values())
        winners = [c for c in votes if counts[c] == most]
        line['constellation'] = previous if previous in winners else winners[0]
        previous = line['constellation']


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: convert_catalogue.py XPLANET_SHARE_FOLDER DATA_FOLDER')
    source, target = Path(sys.argv[1]), Path(sys.argv[2])
    stars = sorted(read_stars(source / 'stars' / 'BSC'), key=lambda star: star['hr'])
    lines = read_lines(source / 'arcs' / 'constellations')
    assign_constellations(lines, stars)

    star_columns = ['hr', 'flamsteed', 'bayer', 'bayer_index', 'constellation', 'ra', 'dec',
                    'mag', 'hd', 'sao']
    with open(target / 'bright_stars.csv', 'w', encoding='ascii', newline='\n') as out:
        out.write('hr,flamsteed,bayer,bayer_index,constellation,right_ascension_h,'
                  'declination_deg,magnitude,hd,sao\n')
        for star in stars:
            out.write(','.join(str(star[column]) for column in star_columns) + '\n')
    with open(target / 'constellation_lines.csv', 'w', encoding='ascii', newline='\n') as out:
        out.write('constellation,right_ascension_1_h,declination_1_deg,'
                  'right_ascension_2_h,declination_2_deg\n')
        for line in lines:
            out.write(','.join([line['constellation'], line['ra1'], line['dec1'], line['ra2'],
                                line['dec2']]) + '\n')
    print(f'{len(stars)} stars, {len(lines)} figure lines of '
          f'{len({line["constellation"] for line in lines})} constellations')


if __name__ == '__main__':
    main()

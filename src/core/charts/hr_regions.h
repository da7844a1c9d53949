// The regions of the Hertzsprung-Russell diagram a class learns: main sequence, giants,
// supergiants and white dwarfs, as bands of absolute visual magnitude against spectral class,
// and the range of the diagram's magnitude axis.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "charts/star_charts.h"

struct RegionCorner {
    double spectralPosition; // see SpectralAxisPosition
    double absoluteMagnitude;
};

struct HrRegion {
    std::string_view name; // "Hauptreihe", "Riesen", "Überriesen", "Weiße Zwerge"
    // The band's bright edge from the early to the late classes, then its faint edge back.
    std::vector<RegionCorner> outline;
    RegionCorner label; // where its name stands, inside the band
};

// The four regions, each band one magnitude wide on either side of its table's values (the
// supergiants' one and a half, spanning classes Ia to Ib).
std::span<const HrRegion> HrRegions();

struct MagnitudeRange {
    double brightest;
    double faintest;
};

// The magnitude axis: the points' magnitudes with a magnitude to spare on either side
// (-10 to +16 without points); with the regions shown, their whole extent as well, down to
// the white dwarfs' +16.
MagnitudeRange DiagramMagnitudeRange(std::span<const DiagramPoint> points, bool regionsShown);

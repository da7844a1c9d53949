// The sky behind the pupils' stars: the Bright Star Catalogue and the lines of the
// constellation figures, read from the program's own data files (data/README.md describes
// them; they are installed beside the example star file).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SkyPosition {
    double rightAscension; // hours, 0 to below 24
    double declination;    // degrees, -90 to +90
};

// A Hipparcos parallax with its standard error, both in milliarcseconds. The parallax may be 0
// or negative: a measurement within its error of no parallax at all.
struct Parallax {
    double milliarcseconds = 0.0;
    double error = 0.0; // positive
};

struct CatalogueStar {
    int hr = 0;                // number in the Bright Star Catalogue
    int flamsteed = 0;         // 0: none
    std::string bayer;         // the Greek letter's abbreviation, "Alp", "Mu", ...; empty: none
    int bayerIndex = 0;        // the number after the letter, as in "Alp1 Cen"; 0: none
    std::string constellation; // IAU abbreviation, "Ori"; empty for stars without designation
    SkyPosition position{};    // J2000
    double magnitude = 0.0;    // visual
    int hd = 0;                // Henry Draper number
    int sao = 0;               // SAO number; 0: none
    std::optional<Parallax> parallax; // none where the source has none
    std::string spectralClass;        // as the source writes it, at most 20 characters; empty: none
};

// One straight stroke of a constellation's figure between two stars.
struct FigureLine {
    std::string constellation; // IAU abbreviation
    SkyPosition from;
    SkyPosition to;
};

struct SkyCatalogue {
    std::vector<CatalogueStar> stars; // by HR number
    std::vector<FigureLine> lines;
};

inline constexpr std::string_view CatalogueStarsFileName = "bright_stars.csv";
inline constexpr std::string_view FigureLinesFileName = "constellation_lines.csv";

// Both files from the folder. Raises a Failure naming the file (and the line) that cannot be
// read or does not hold what it should.
SkyCatalogue ReadSkyCatalogue(const std::string& folder);

std::vector<CatalogueStar> ReadCatalogueStars(const std::string& path);
std::vector<FigureLine> ReadFigureLines(const std::string& path);

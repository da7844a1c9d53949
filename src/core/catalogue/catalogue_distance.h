// What a catalogue star's parallax tells: its distance, r = 1000 / p pc for p in mas, where the
// parallax is sure enough, and else why there is none.
#pragma once

#include <string>

#include "catalogue/sky_catalogue.h"

// A parallax whose error is more than this part of it gives no distance.
inline constexpr double MostRelativeParallaxError = 0.5;

struct CatalogueDistance {
    enum class State { Known, Uncertain, NoParallax };
    State state = State::NoParallax;
    // Known only, in parsecs: from the parallax, and from it plus and minus its error.
    double parsecs = 0.0;
    double nearest = 0.0;
    double farthest = 0.0;
};

// Uncertain for a parallax of 0 or less and for one whose error is more than half of it.
CatalogueDistance DistanceOf(const CatalogueStar& star);

// Four significant digits, as a star record holds a distance: "2,637", "152,7", "433".
std::string DistanceText(double parsecs, char separator);

// "6,55 ± 0,83 mas".
std::string ParallaxText(const Parallax& parallax, char separator);

// "Entfernung 152,7 pc", "Entfernung unsicher (Parallaxe 0,52 ± 0,61 mas)", "Entfernung
// unbekannt: keine Parallaxe im Katalog".
std::string DistanceStatement(const CatalogueStar& star, char separator);

// What the sky shows: stars by their J2000 place, the Sun, the Moon and the planets Merkur to
// Neptun, with their German names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class SkyObjectKind { Star, Sun, Moon, Planet };

struct SkyObject {
    std::string name;
    SkyObjectKind kind = SkyObjectKind::Star;
    int planet = 0; // ERFA's number of a planet: 1 Merkur, 2 Venus, 4 Mars, ... 8 Neptun
    double rightAscension = 0.0; // of a star: J2000, hours (no proper motion)
    double declination = 0.0;    // of a star: J2000, degrees
};

SkyObject StarObject(std::string name, double rightAscension, double declination);
SkyObject SunObject();
SkyObject MoonObject();

// Sonne, Mond, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun.
const std::vector<SkyObject>& SolarSystemObjects();

// The object of the solar system of that German name, case not minding; null when none.
const SkyObject* FindSolarSystemObject(std::string_view name);

// "Stern", "Sonne", "Mond", "Planet".
std::string_view KindName(SkyObjectKind kind);

/*
 * Builds the objects the sky is computed for and keeps one fixed list of the Sun, the Moon and the
 * planets, which the search by name walks through. The list is made on first use and lives until
 * the program ends, so the pointer a search returns stays valid.
 */
#include "sky/sky_objects.h"

#include <algorithm>
#include <cctype>

SkyObject StarObject(std::string name, double rightAscension, double declination) {
    return {std::move(name), SkyObjectKind::Star, 0, rightAscension, declination};
}

SkyObject SunObject() {
    return {"Sonne", SkyObjectKind::Sun, 0, 0.0, 0.0};
}

SkyObject MoonObject() {
    return {"Mond", SkyObjectKind::Moon, 0, 0.0, 0.0};
}

const std::vector<SkyObject>& SolarSystemObjects() {
    static const std::vector<SkyObject> objects = [] {
        std::vector<SkyObject> list{SunObject(), MoonObject()};
        struct PlanetName {
            const char* name;
            int number;
        };
        // Number 3 is left out: in eraPlan94 it is the Earth-Moon barycentre.
        for (const PlanetName planet :
             {PlanetName{"Merkur", 1}, PlanetName{"Venus", 2}, PlanetName{"Mars", 4},
              PlanetName{"Jupiter", 5}, PlanetName{"Saturn", 6}, PlanetName{"Uranus", 7},
              PlanetName{"Neptun", 8}}) {
            list.push_back({planet.name, SkyObjectKind::Planet, planet.number, 0.0, 0.0});
        }
        return list;
    }();
    return objects;
}

const SkyObject* FindSolarSystemObject(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        // Sizes are compared first because std::equal reads as many characters from b as a has.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The cast matters, since std::tolower is undefined for negative char values.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const SkyObject& object : SolarSystemObjects()) {
        if (same(object.name, name)) {
            return &object;
        }
    }
    return nullptr;
}

std::string_view KindName(SkyObjectKind kind) {
    switch (kind) {
    case SkyObjectKind::Star:
        return "Stern";
    case SkyObjectKind::Sun:
        return "Sonne";
    case SkyObjectKind::Moon:
        return "Mond";
    case SkyObjectKind::Planet:
        return "Planet";
    }
    return "";
}

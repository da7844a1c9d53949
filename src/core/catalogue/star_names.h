// The German proper names of bright stars and the star groups pupils know by name, by the
// stars' numbers in the Bright Star Catalogue (HR).
#pragma once

#include <span>
#include <string_view>

struct StarName {
    int hr;
    std::string_view name;
};

// A figure of a few bright stars that is no constellation, such as "Großer Wagen".
struct Asterism {
    std::string_view name;
    std::span<const int> hr;
};

// By HR number.
std::span<const StarName> GermanStarNames();

// Empty when the star has no German proper name.
std::string_view GermanStarName(int hr);

std::span<const Asterism> Asterisms();

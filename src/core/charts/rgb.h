// A colour of the charts, 8 bits a channel in sRGB.
#pragma once

#include <cstdint>

struct Rgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

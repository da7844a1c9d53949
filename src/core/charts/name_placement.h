// Where the names of a chart's points go: beside their point, over no other name, no point and
// nothing else the chart shows there, or nowhere. Pure geometry in pixels, y downwards.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    // Boxes that only touch do not overlap.
    bool Overlaps(const Box& other) const;
    bool Contains(const Box& other) const;
    friend bool operator==(const Box&, const Box&) = default;
};

struct NameToPlace {
    Box point;    // the point's marker
    double width; // the name's text
    double height;
    double gap; // between the marker and the name
};

// The places a name may take, in the order they are tried: right of the point and left of it,
// centred on it in height, then above and below it, centred on it in width.
std::array<Box, 4> PlacesBeside(const NameToPlace& name);

// Names the points. Every point is in the way of every name; so are the obstacles (names that
// stand where they stand, say). The names of larger points are placed first, the others in the
// order given; each takes the first of its places that lies inside the area and overlaps no
// point, no obstacle and no name placed before it. A name that finds no such place is left out
// (none).
std::vector<std::optional<Box>> PlaceNames(std::span<const NameToPlace> names,
                                           std::span<const Box> obstacles, const Box& area);

/*
 * Places names beside their points so that they cover neither each other, nor any point, nor an
 * obstacle. PlaceNames goes through the names once, largest point first, and takes the first free
 * place PlacesBeside offers; a place once given is not revised.
 */
#include "charts/name_placement.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

// Strict comparisons: boxes that only share an edge do not overlap, so a name with a gap of 0 may
// touch its point.
bool Box::Overlaps(const Box& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
}

bool Box::Contains(const Box& other) const {
    return left <= other.left && other.Right() <= Right() && top <= other.top &&
           other.Bottom() <= Bottom();
}

// In order of preference: right, left, above, below. Tops grow downwards. A point at left 10, top
// 10, 4 by 4, with a name 30 by 10 and a gap of 2, gets its first place at left 16, top 7.
std::array<Box, 4> PlacesBeside(const NameToPlace& name) {
    const Box& point = name.point;
    const double middleTop = point.top + (point.height - name.height) / 2;
    const double middleLeft = point.left + (point.width - name.width) / 2;
    return {{
        {point.Right() + name.gap, middleTop, name.width, name.height},
        {point.left - name.gap - name.width, middleTop, name.width, name.height},
        {middleLeft, point.top - name.gap - name.height, name.width, name.height},
        {middleLeft, point.Bottom() + name.gap, name.width, name.height},
    }};
}

std::vector<std::optional<Box>> PlaceNames(std::span<const NameToPlace> names,
                                           std::span<const Box> obstacles, const Box& area) {
    std::vector<Box> taken(obstacles.begin(), obstacles.end());
    // All points are entered before any name is placed, so an early name cannot cover the point of
    // a later one.
    for (const NameToPlace& name : names) {
        taken.push_back(name.point);
    }
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not names, so that the result keeps the caller's order. Points of equal area
    // keep their given order, which makes the placement repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return names[a].point.width * names[a].point.height >
               names[b].point.width * names[b].point.height;
    });

    std::vector<std::optional<Box>> placed(names.size());
    for (const std::size_t index : order) {
        for (const Box& place : PlacesBeside(names[index])) {
            const bool free = area.Contains(place) &&
                              std::none_of(taken.begin(), taken.end(),
                                           [&](const Box& box) { return box.Overlaps(place); });
            if (free) {
                placed[index] = place;
                taken.push_back(place);
                break;
            }
        }
    }
    // An entry without a box belongs to a name for which none of the four places was free.
    return placed;
}

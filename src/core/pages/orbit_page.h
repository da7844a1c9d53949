// "Kreisbahn": a circular orbit about a central body: the orbital and the escape velocity, the
// period, and the body's Schwarzschild radius. The fields and labels are numbered in the order
// of the page's description: worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace orbit_page {

enum Field : std::size_t {
    kMass,
    kRadius,
    kOrbitalVelocity,
    kEscapeVelocity,
    kPeriod,
    kSchwarzschildRadius,
};

enum Label : std::size_t { kMessage };

} // namespace orbit_page

const PageDescription& OrbitPage();

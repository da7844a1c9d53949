// "Winkel": an angle in degrees, minutes and seconds, decimal degrees, arc minutes and arc seconds,
// and its sine, cosine and tangent. The fields and labels are numbered in the order of the page's
// description: worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace angle_page {

enum Field : std::size_t {
    kDegrees,    // G, whole degrees
    kMinutes,    // M, whole minutes
    kSeconds,    // S, seconds
    kAngle,      // A, decimal degrees
    kArcMinutes, // AM
    kArcSeconds, // AS
    kSine,       // s
    kCosine,     // c
    kTangent,    // t, or "unendlich"
};

} // namespace angle_page

const PageDescription& AnglePage();

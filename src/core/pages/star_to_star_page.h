// "Stern - Stern": the distance between two stars from their distances, right ascensions and
// declinations. The fields and labels are numbered in the order of the page's description:
// worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace star_to_star_page {

// In the order of the empty-to-zero rule and of clearing; the distances decide whether "Start"
// runs at all, and Ausgabe is only written.
enum Field : std::size_t {
    kDistance1,
    kDistance2,
    kHours1,
    kMinutes1,
    kSeconds1,
    kHours2,
    kMinutes2,
    kSeconds2,
    kDegrees1,
    kArcminutes1,
    kArcseconds1,
    kDegrees2,
    kArcminutes2,
    kArcseconds2,
    kResult
};

} // namespace star_to_star_page

const PageDescription& StarToStarPage();

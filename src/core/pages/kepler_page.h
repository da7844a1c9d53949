// "3.Kepl.Gesetz": Kepler's third law for two bodies about one central body.
// The fields and labels are numbered in the order of the page's description: worksheets and
// tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace kepler_page {

enum Field : std::size_t { kPeriod1, kPeriod2, kRadius1, kRadius2 };

} // namespace kepler_page

const PageDescription& KeplerPage();

// "Zeitmaße": one time span in nine measures, from years to seconds.
// The fields and labels are numbered in the order of the page's description: worksheets and
// tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace time_measures_page {

// The nine measures in page order; each indexes its field and its held value.
enum Measure : std::size_t {
    kYears,
    kSiderealYears,
    kMonths,
    kWeeks,
    kDays,
    kSiderealDays,
    kHours,
    kMinutes,
    kSeconds,
    kMeasureCount
};

} // namespace time_measures_page

const PageDescription& TimeMeasuresPage();

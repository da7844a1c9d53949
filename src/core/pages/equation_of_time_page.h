// "Zeitgleichung": the equation of time, local mean and true time and sidereal time of a day, hour
// and longitude. The fields and labels are numbered in the order of the page's description:
// worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace equation_of_time_page {

enum Field : std::size_t { kDay, kMonth, kHour, kMinute, kLongitude };

enum Label : std::size_t {
    kDayNumberLabel,
    kEquationLabel,
    kUtcLabel,
    kCorrectionLabel,
    kMeanLocalLabel,
    kTrueLocalLabel,
    kSiderealLabel,
    kNextDayLabel,
};

} // namespace equation_of_time_page

const PageDescription& EquationOfTimePage();

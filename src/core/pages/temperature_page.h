// "Temperaturen": a temperature converted between the Celsius, Fahrenheit, Kelvin and Réaumur
// scales. The fields and labels are numbered in the order of the page's description: worksheets and
// tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace temperature_page {

enum Field : std::size_t { kTemperature };

enum Label : std::size_t { kInputScale, kSentence };

} // namespace temperature_page

const PageDescription& TemperaturePage();

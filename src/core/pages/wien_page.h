// "Wien": Wien's displacement law between a star's surface temperature and the wavelength at
// which it shines brightest. The fields and labels are numbered in the order of the page's
// description: worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace wien_page {

enum Field : std::size_t { kTemperature, kWavelength };

enum Label : std::size_t { kMessage };

} // namespace wien_page

const PageDescription& WienPage();

// "Leuchtkraft": the mass–luminosity relation of the main sequence and a star's life on it. The
// fields and labels are numbered in the order of the page's description: worksheets and tests
// name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace mass_luminosity_page {

enum Field : std::size_t { kMass, kLuminosity, kLifetime };

enum Label : std::size_t { kMessage };

} // namespace mass_luminosity_page

const PageDescription& MassLuminosityPage();

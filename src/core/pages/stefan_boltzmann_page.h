// "Stefan-Boltzmann": a star's luminosity from its radius and surface temperature, or either of
// these from the other two. The fields and labels are numbered in the order of the page's
// description: worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace stefan_boltzmann_page {

enum Field : std::size_t { kLuminosity, kRadius, kTemperature };

enum Label : std::size_t { kMessage };

} // namespace stefan_boltzmann_page

const PageDescription& StefanBoltzmannPage();

// "trigonometrisch": a star's distance from its annual parallax, in parsecs, light years and
// metres. The fields and labels are numbered in the order of the page's description: worksheets and
// tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace trigonometric_page {

enum Field : std::size_t { kParsecs, kLightYears, kMetres, kParallax };

} // namespace trigonometric_page

const PageDescription& TrigonometricPage();

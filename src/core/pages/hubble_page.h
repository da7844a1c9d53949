// "Hubble": a galaxy's redshift, its speed of recession and its distance by Hubble's law, and
// the Hubble time. The fields and labels are numbered in the order of the page's description:
// worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace hubble_page {

enum Field : std::size_t {
    kRedshift,
    kVelocity,
    kMegaparsecs,
    kMillionLightYears,
    kHubbleConstant,
};

enum Label : std::size_t { kHubbleTime, kMessage };

} // namespace hubble_page

const PageDescription& HubblePage();

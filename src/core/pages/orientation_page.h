// "Orientierung": a star's culminations at a place of the earth, whether it rises and sets, how
// long it stands above the horizon and where it rises and sets. The fields and labels are
// numbered in the order of the page's description: worksheets and tests name them by these
// numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace orientation_page {

enum Field : std::size_t {
    kLatitude,
    kDeclination,
    kUpperCulmination,
    kLowerCulmination,
    kDayArc,
    kRisingAzimuth,
    kSettingAzimuth,
};

// The visibility is a text, "zirkumpolar", "geht auf und unter" or "nie sichtbar".
enum Label : std::size_t { kVisibility, kMessage };

} // namespace orientation_page

const PageDescription& OrientationPage();

// The texts of the visibility field.
inline constexpr const char* kCircumpolar = "zirkumpolar";
inline constexpr const char* kRisesAndSets = "geht auf und unter";
inline constexpr const char* kNeverVisible = "nie sichtbar";

// "fotometrisch": the seven sub-pages between distance, apparent and absolute magnitude and the
// distance modulus. The fields and labels are numbered in the order of the page's description:
// worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace photometric_page {

enum OnlyDistanceField : std::size_t { kOnlyParsecs, kOnlyLightYears, kOnlyModulus };

enum OnlyModulusField : std::size_t { kModulusGiven, kModulusParsecs, kModulusLightYears };

enum TwoGivenField : std::size_t {
    kFirstGiven,
    kSecondGiven,
    kThird,
    kThirdParsecs,
    kThirdLightYears
};

enum DistanceAndMagnitudeField : std::size_t {
    kPairParsecs,
    kPairLightYears,
    kMagnitudeGiven,
    kMagnitudeSought,
    kPairModulus
};

} // namespace photometric_page

const PageDescription& OnlyDistancePage();
const PageDescription& OnlyModulusPage();
const PageDescription& BothMagnitudesPage();
const PageDescription& ApparentAndModulusPage();
const PageDescription& AbsoluteAndModulusPage();
const PageDescription& DistanceAndApparentPage();
const PageDescription& DistanceAndAbsolutePage();

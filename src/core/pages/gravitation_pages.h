// "Gravitationsgesetz" and "Fallbeschleunigung": the law of gravitation and the acceleration of
// free fall at a body's surface. The fields and labels are numbered in the order of the page's
// description: worksheets and tests name them by these numbers.
#pragma once

#include <cstddef>

#include "pages/page.h"

namespace gravitation_page {

enum GravitationField : std::size_t { kForce, kMass1, kMass2, kDistance };

} // namespace gravitation_page

namespace acceleration_page {

enum AccelerationField : std::size_t { kAcceleration, kMass, kRadius };

} // namespace acceleration_page

const PageDescription& GravitationPage();
const PageDescription& GravitationalAccelerationPage();

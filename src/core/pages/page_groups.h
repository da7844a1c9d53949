// The captions of the calculator's groups, the tabs of its outermost notebook, in the order the
// pages of CalculatorPages() first name them.
#pragma once

#include <string_view>

inline constexpr std::string_view kConversionsGroup = "Umrechnungen";
inline constexpr std::string_view kLawsGroup = "Gesetze";
inline constexpr std::string_view kDistancesGroup = "Entfernungen";
inline constexpr std::string_view kStarPhysicsGroup = "Sternphysik";

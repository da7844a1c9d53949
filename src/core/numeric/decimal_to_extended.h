// Exact conversion of a decimal number to the nearest extended value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The extended value nearest to digits x 10^exponent (ties to even), where `digits` are decimal
// digits without leading zeros. Values too small for the extended range become zero; a value
// beyond the extended range gives nothing.
std::optional<long double> DecimalToExtended(std::string_view digits, std::int64_t exponent);

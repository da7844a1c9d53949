// Exact conversion of a decimal number to the nearest extended value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The extended value nearest to digits x 10^exponent (ties to even), where `digits` are decimal
// digits without leading zeros. Values too small for the extended range become zero; a value
// beyond the extended range gives nothing, and so does zero (no digits) times a power of ten
// beyond it, as 0 x infinity is an invalid operation.
std::optional<long double> DecimalToExtended(std::string_view digits, std::int64_t exponent);

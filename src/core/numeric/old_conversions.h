// The conversions by big-integer arithmetic, kept only to compare the C library's against them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/decimal_digits.h"

std::optional<long double> DecimalToExtendedByBigIntegers(std::string_view digits,
                                                          std::int64_t exponent);
DecimalDigits EighteenDigitsByBigIntegers(double value);
long double ParseNumberByBigIntegers(std::string_view text, char separator);

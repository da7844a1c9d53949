// Exact conversion of a decimal number to the nearest extended value.
#pragma once

#include <optional>

// The extended value nearest to a decimal written in the C library's syntax, "123.45e-6" (ties
// to even), whatever the process's locale. Values too small for the extended range become
// denormal or zero; a value beyond the extended range gives nothing.
std::optional<long double> DecimalToExtended(const char* text);

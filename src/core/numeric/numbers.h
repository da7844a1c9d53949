// Reading and writing the numbers of the calculator's fields.
//
// Texts are UTF-8; the decimal separator is passed explicitly (the windows keep the current one).
// Nothing here depends on the C library's locale.
#pragma once

#include <string>
#include <string_view>

// Reads a field's text: blanks, sign, digits, separator, digits, exponent, blanks.
// Throws InvalidNumberFailure for a text that is no number.
long double ParseNumber(std::string_view text, char separator);

// Fixed-point text with at most `precision` significant digits and exactly `digits` decimals;
// scientific form when the integer part has more than `precision` digits.
std::string FormatFixed(double value, int precision, int digits, char separator);

// Shortest text with 15 significant digits.
std::string FormatGeneral(double value, char separator);

// Shortest text with `precision` significant digits.
std::string FormatGeneral(double value, int precision, char separator);

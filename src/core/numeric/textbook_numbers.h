// Numbers as a textbook prints them, for worked solutions, worksheets and their keys: a power of
// ten as "· 10" with a superscript exponent ("9,461 · 10¹⁵", never "9,461E15" or "9,461e15") and
// a true minus sign ("−16,72"); the digits as they are otherwise. What a field holds is not
// changed: these are the texts beside it.
#pragma once

#include <string>
#include <string_view>

// A number as a field holds it or a pupil typed it ("9,461E15", " -5,974e24 ", "+,5") in
// textbook notation ("9,461 · 10¹⁵", "−5,974 · 10²⁴", "0,5"): blanks around it and a "+" sign
// dropped, a separator without digits before it given a "0", one without digits after it
// dropped. With `grouped`, an integer part of five digits and more is divided into groups of
// three by no-break spaces ("384 400"). A text that is no number in the field's form stays as
// it is ("unendlich").
std::string TextbookNumber(std::string_view number, char separator, bool grouped = false);

// The value with `precision` significant digits in the shortest form (FormatGeneral), in
// textbook notation: "2,655", "9,461 · 10¹⁵", "−0,0001234".
std::string TextbookValue(double value, int precision, char separator);

// The value rounded to exactly `digits` significant digits, zeros at the end kept, in textbook
// notation: "4,400" for 4.39964, "2,655", "1,000 · 10⁵".
std::string TextbookRounded(double value, int digits, char separator);

// The significant digits of a number as written, from its first digit that is not 0 to its
// last: "2,65460556197554" has 15, "384672,0000" and "1,98281E20" have 6, "0,0050" has 1,
// "0" has 0. Counts nothing in a text that is no number.
int SignificantDigits(std::string_view number, char separator);

// "10¹⁵", "10⁻¹⁷": ten to a whole exponent, written as digits with an optional "-".
std::string PowerOfTen(std::string_view exponentDigits);

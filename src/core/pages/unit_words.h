// Units written as words take the number of the value before them, as a sentence does: "1 Jahr",
// "2 Jahre", "1,5 Jahre", "in Jahren". Units written as symbols ("AE", "km", "h") never change.
#pragma once

#include <string_view>

// The unit after a number as a worked solution shows it: singular exactly when the number is
// written as 1 (or −1) without decimals; "1,0000 Jahre" stays plural, as German writes it.
std::string_view UnitAfter(std::string_view shownNumber, std::string_view unit);

// The unit after "in": "T2 in Jahren".
std::string_view UnitAfterIn(std::string_view unit);

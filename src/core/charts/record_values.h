// Reading the values of a star record from the texts users typed into it: right ascension and
// declination as decimals or in hours/degrees, minutes and seconds, magnitude and distance as
// numbers, with either decimal separator. A text that fits none of the forms is not read at
// all, never guessed at.
#pragma once

#include <string_view>

struct RecordValue {
    enum class State { Read, Missing, Unreadable, OutOfRange };
    State state = State::Missing;
    double value = 0.0;

    bool IsRead() const { return state == State::Read; }
};

// A number with a decimal comma or a decimal point (never both), blanks around it allowed.
RecordValue ReadRecordNumber(std::string_view text);

// Hours from 0 to below 24: "6,75", "6.75", "6h45m09s", "6h 45m", "6 45 9", "6:45:09".
RecordValue ReadRightAscension(std::string_view text);

// Degrees from -90 to +90: "-16,72", "-16°42'58\"", "-16 42 58", "-16:42:58". A sign before the
// degrees applies to the whole angle, so "-0 30" is half a degree south.
RecordValue ReadDeclination(std::string_view text);

// Every table is written with the decimal comma; the "." variant swaps "," and "." in the texts.
#pragma once

#include <string>

inline std::string WithSeparator(std::string text, char separator) {
    if (separator == ',') {
        return text;
    }
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        } else if (c == '.') {
            c = ',';
        }
    }
    return text;
}

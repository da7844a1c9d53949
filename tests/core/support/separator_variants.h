// Every table is written with the decimal comma; the "." variant swaps "," and "." in the texts.
#pragma once

#include <array>
#include <cstddef>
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

template <std::size_t N>
std::array<std::string, N> WithSeparator(const std::array<std::string, N>& texts, char separator) {
    std::array<std::string, N> converted;
    for (std::size_t i = 0; i < N; ++i) {
        converted[i] = WithSeparator(texts[i], separator);
    }
    return converted;
}

// Cutting UTF-8 texts by characters (code points), never inside one; powers of ten written out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The number of characters: every byte that does not continue a character counts.
std::size_t CharacterCount(std::string_view utf8);

// The first count characters.
std::string FirstCharacters(std::string_view utf8, std::size_t count);

// The text itself when it has at most maxCharacters characters; otherwise its beginning and
// its end with "…" between them, maxCharacters characters in all.
std::string ShortenedInTheMiddle(std::string_view utf8, std::size_t maxCharacters);

// "¹⁷", "⁻¹⁷": the exponent of a power of ten as it is written.
std::string Superscript(int exponent);

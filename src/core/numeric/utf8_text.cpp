/*
 * Counts and cuts UTF-8 text by telling the bytes that begin a character from those that continue
 * one, and writes exponents in superscript. Both cutting functions turn character indexes into
 * byte offsets first, so their pieces begin and end at character boundaries.
 */
#include "numeric/utf8_text.h"

namespace {

bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte offset at which the character with this index begins, or the text's size.
std::size_t OffsetOfCharacter(std::string_view utf8, std::size_t index) {
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < utf8.size(); ++offset) {
        // The count rises only at a character's first byte: in "éa", index 1 is found at offset 2.
        if (!ContinuesACharacter(utf8[offset]) && characters++ == index) {
            return offset;
        }
    }
    return utf8.size();
}

} // namespace

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char byte : utf8) {
        characters += ContinuesACharacter(byte) ? 0 : 1;
    }
    return characters;
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(0, OffsetOfCharacter(utf8, count)));
}

std::string ShortenedInTheMiddle(std::string_view utf8, std::size_t maxCharacters) {
    const std::size_t characters = CharacterCount(utf8);
    if (characters <= maxCharacters) {
        return std::string(utf8);
    }
    // Without this return the unsigned subtraction below would wrap around.
    if (maxCharacters == 0) {
        return {};
    }
    const std::size_t kept = maxCharacters - 1; // one place for the ellipsis
    // An odd place goes to the beginning: "abcdefgh" cut to 6 keeps 3 and 2, "abc…gh".
    const std::size_t head = (kept + 1) / 2;
    const std::size_t tail = kept - head;
    std::string shortened = FirstCharacters(utf8, head);
    shortened += "…";
    // With no tail the offset is the text's size, so nothing is appended.
    shortened.append(utf8.substr(OffsetOfCharacter(utf8, characters - tail)));
    return shortened;
}

std::string Superscript(int exponent) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    for (char digit : digits) {
        text += kDigits[digit - '0'];
    }
    return text;
}

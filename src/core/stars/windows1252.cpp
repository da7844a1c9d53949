#include "stars/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five positions that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same number,
// as Windows itself reads them, so that every byte survives a round trip through UTF-8.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

constexpr char Unknown = '?';

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControlRange[byte - 0x80];
    }
    return byte;
}

// The Windows-1252 byte of a code point, or "?" when the code page lacks it.
char ByteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return Unknown;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Every code point of the table lies below U+10000.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 character at `at`, strictly (no overlong forms, no surrogates, nothing
// above U+10FFFF). Returns the number of bytes it takes, or 0 when the byte at `at` does not
// start a valid character.
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return length;
}

} // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(utf8, at, codePoint);
        if (length == 0) {
            out += Unknown;
            ++at;
        } else {
            out += ByteOf(codePoint);
            at += length;
        }
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size() * 2);
    for (const char c : windows1252) {
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::size_t EndOfAscii(std::string_view bytes, std::size_t at) {
    // Eight bytes at a time: long texts are mostly ASCII.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    while (at + sizeof(std::uint64_t) <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if ((word & HighBits) != 0) {
            break;
        }
        at += sizeof word;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) {
        ++at;
    }
    return at;
}

std::size_t FirstInvalidUtf8Byte(std::string_view bytes) {
    std::size_t at = 0;
    while ((at = EndOfAscii(bytes, at)) < bytes.size()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(bytes, at, codePoint);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view bytes) {
    return FirstInvalidUtf8Byte(bytes) == std::string_view::npos;
}

bool HoldsMultiByteUtf8(std::string_view bytes) {
    for (std::size_t at = EndOfAscii(bytes, 0); at < bytes.size(); at = EndOfAscii(bytes, at + 1)) {
        char32_t codePoint = 0;
        if (DecodeUtf8(bytes, at, codePoint) > 1) {
            return true;
        }
    }
    return false;
}

std::string FirstCharacterOutsideWindows1252(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(utf8, at, codePoint);
        if (length == 0 || (codePoint != U'?' && ByteOf(codePoint) == Unknown)) {
            return std::string(utf8.substr(at, std::max<std::size_t>(length, 1)));
        }
        at += length;
    }
    return "";
}

namespace {

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Every character of the text, or for a byte that starts none the byte alone, with whether it
// is a control character or such a byte.
template <class Each> void ForEachCharacter(std::string_view utf8, Each&& each) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t codePoint = 0;
        const std::size_t decoded = DecodeUtf8(utf8, at, codePoint);
        const std::size_t length = decoded == 0 ? 1 : decoded;
        each(utf8.substr(at, length), decoded == 0, decoded != 0 && IsControl(codePoint));
        at += length;
    }
}

} // namespace

std::string EscapedControls(std::string_view utf8) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    ForEachCharacter(utf8, [&](std::string_view character, bool invalid, bool control) {
        if (!invalid && !control) {
            out.append(character);
            return;
        }
        // A C1 control is escaped by its code point, not by its two UTF-8 bytes.
        const auto last = static_cast<unsigned char>(character.back());
        const unsigned value = character.size() == 2 ? 0x80u | (last & 0x3Fu) : last;
        out += "\\x";
        out += Digits[value >> 4];
        out += Digits[value & 0xF];
    });
    return out;
}

namespace {

struct InvisibleCharacter {
    char32_t first;
    char32_t last;
    std::string_view name;
};

// Characters that a message would show as nothing, or that would turn or break its line.
constexpr std::array<InvisibleCharacter, 10> InvisibleCharacters = {{
    {0x00AD, 0x00AD, "weiches Trennzeichen"},
    {0x180E, 0x180E, "Vokaltrenner"},
    {0x200B, 0x200B, "Leerzeichen ohne Breite"},
    {0x200C, 0x200D, "Verbinder ohne Breite"},
    {0x200E, 0x200F, "Schreibrichtungszeichen"},
    {0x2028, 0x2029, "Zeilentrenner"},
    {0x202A, 0x202E, "Schreibrichtungszeichen"},
    {0x2060, 0x2064, "Wortverbinder"},
    {0x2066, 0x2069, "Schreibrichtungszeichen"},
    {0xFEFF, 0xFEFF, "Byte-Order-Mark"},
}};

std::string_view InvisibleName(char32_t codePoint) {
    for (const InvisibleCharacter& invisible : InvisibleCharacters) {
        if (codePoint >= invisible.first && codePoint <= invisible.last) {
            return invisible.name;
        }
    }
    return {};
}

} // namespace

std::string ShownInMessage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    ForEachCharacter(utf8, [&](std::string_view character, bool invalid, bool control) {
        char32_t codePoint = 0;
        if (invalid || control || DecodeUtf8(character, 0, codePoint) < 2) {
            out += EscapedControls(character);
            return;
        }
        const std::string_view name = InvisibleName(codePoint);
        if (name.empty()) {
            out.append(character);
        } else {
            out += "<";
            out += name;
            out += ">";
        }
    });
    return out;
}

std::string QuotedForMessage(std::string_view utf8) {
    return "„" + ShownInMessage(utf8) + "“";
}

std::string ControlsAsBlanks(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // A byte that starts no valid character stays, to become "?" in the record.
    ForEachCharacter(utf8, [&](std::string_view character, bool, bool control) {
        if (control) {
            out += ' ';
        } else {
            out.append(character);
        }
    });
    return out;
}

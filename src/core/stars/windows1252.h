// Texts are Windows-1252 in star records and UTF-8 everywhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8's byte-order mark, by which spreadsheets on Windows recognise UTF-8.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Each character Windows-1252 lacks, and each byte that is not part of valid UTF-8, becomes
// "?". The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// the C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows reads them, so every
// byte of a record survives the way to UTF-8 and back.
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view windows1252);

// True when the bytes are UTF-8 throughout (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// A printable ASCII character, a blank to "~": the same byte in Windows-1252 and UTF-8, and no
// control character.
constexpr bool IsPrintableAscii(char byte) {
    return byte >= 0x20 && byte < 0x7F;
}

// Every byte of the text is printable ASCII. Looked at without a branch a byte, and inline: it
// is asked of every text of files of a million stars.
inline bool IsPrintableAscii(std::string_view text) {
    unsigned unprintable = 0;
    for (const char byte : text) {
        unprintable |= static_cast<unsigned>(!IsPrintableAscii(byte));
    }
    return unprintable == 0;
}

// The offset of the first byte at or after `at` that is no ASCII character, or the size.
std::size_t EndOfAscii(std::string_view bytes, std::size_t at);

// The offset of the first byte that starts no valid UTF-8 character, or npos.
std::size_t FirstInvalidUtf8Byte(std::string_view bytes);

// True when the bytes hold at least one valid UTF-8 character of more than one byte: then they
// were written as UTF-8, for such sequences hardly ever arise from another encoding.
bool HoldsMultiByteUtf8(std::string_view bytes);

// The first character of the UTF-8 text that Windows-1252 has no byte for (it would be stored
// as "?"), or an empty text when there is none. A byte that starts no valid character is such
// a character on its own.
std::string FirstCharacterOutsideWindows1252(std::string_view utf8);

// Typed or pasted text as a star text keeps it: every control character (C0, DEL and C1:
// tabs, line breaks, ...) becomes a blank. Everything else stays as it is.
std::string ControlsAsBlanks(std::string_view utf8);

// The UTF-8 text as a star text keeps it (ControlsAsBlanks, then Windows-1252) written into
// `out`, in one pass: the number of bytes written, or npos when the text has more than
// `capacity` characters, a character Windows-1252 lacks or a byte that starts no valid
// character; then what `out` holds is of no use.
std::size_t IntoWindows1252(std::string_view utf8, unsigned char* out, std::size_t capacity);

// A text as a message shows it: every control character (C0, DEL and C1: ESC, NUL, line breaks,
// ...) and every byte that starts no valid character written as "\x1B", so that no message can
// steer a terminal or break a line. Everything else stays as it is.
std::string EscapedControls(std::string_view utf8);

// A text as a message quotes it: its control characters escaped as EscapedControls does, and
// each character that shows nothing or moves the text around (a byte-order mark, a space of no
// width, a soft hyphen, a mark of the writing direction, a line or paragraph separator) shown
// by its name: "<Byte-Order-Mark>Name".
std::string ShownInMessage(std::string_view utf8);

// The text in German quotes, shown as ShownInMessage shows it: „Sirius\x1B[2J“.
std::string QuotedForMessage(std::string_view utf8);

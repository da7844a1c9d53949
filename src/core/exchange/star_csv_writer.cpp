/*
 * Builds the CSV text of star records by appending to a string the caller owns, so one buffer can
 * take the header and then line after line. A record's texts go through AppendTextField, which
 * converts, guards and quotes them; the header's fields pass through CsvField and are only quoted.
 * Both ways end in AppendField's quoting unless a text can be copied unchanged. The caller puts
 * StarCsvHead in front, as StarCsvText does, because AppendStarCsvLine writes a record's line
 * alone.
 */
#include "exchange/star_csv_writer.h"

#include <algorithm>
#include <array>

#include "exchange/formula_guard.h"
#include "exchange/star_csv_columns.h"
#include "stars/windows1252.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Goes by the stored lengths alone: a record whose northFlag is set still counts as blanked when
// its texts are empty.
bool IsBlanked(const StarRecord& record) {
    const auto texts = record.Texts();
    return std::all_of(texts.begin(), texts.end(),
                       [](const RecordText* text) { return text->length == 0; });
}

bool NeedsQuotes(std::string_view text, char separator) {
    return std::any_of(text.begin(), text.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\r' || c == '\n';
    });
}

// Appends straight to `out`, with no string in between. With quotes, a"b becomes "a""b".
void AppendField(std::string& out, std::string_view text, char separator) {
    if (!NeedsQuotes(text, separator)) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// Each byte of a record's text as its UTF-8 character, or for a terminal with a control
// character escaped ("\x1B").
struct Utf8Character {
    // At most 4: a Windows-1252 character takes up to three bytes in UTF-8, an escape such as \x1B
    // four.
    unsigned char length;
    char bytes[4];
};
using Utf8Characters = std::array<Utf8Character, 256>;

Utf8Characters CharactersOfBytes(CsvControls controls) {
    Utf8Characters characters{};
    for (int byte = 0; byte < 256; ++byte) {
        std::string utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
        if (controls == CsvControls::Escaped) {
            utf8 = EscapedControls(utf8);
        }
        Utf8Character& character = characters[static_cast<std::size_t>(byte)];
        // The bound keeps the copy below within `bytes`.
        character.length = static_cast<unsigned char>(std::min<std::size_t>(utf8.size(), 4));
        std::copy_n(utf8.begin(), character.length, character.bytes);
    }
    return characters;
}

const Utf8Characters& CharactersFor(CsvControls controls) {
    // Both tables are built on the first call, whichever is asked for, and shared from then on;
    // initialising a local static is thread-safe.
    static const Utf8Characters kept = CharactersOfBytes(CsvControls::Kept);
    static const Utf8Characters escaped = CharactersOfBytes(CsvControls::Escaped);
    return controls == CsvControls::Escaped ? escaped : kept;
}

// A byte that stands for itself in UTF-8, and on a terminal unescaped.
bool IsItselfIn(unsigned char c, CsvControls controls) {
    return c < 0x80 && (controls == CsvControls::Kept || (c >= 0x20 && c != 0x7F));
}

// A byte that stands for itself and lets its field stand without quotes.
bool IsPlain(unsigned char c, CsvControls controls) {
    return IsItselfIn(c, controls) && c != StarCsvSeparator && c != '"' && c != '\r' && c != '\n';
}

// The text of a record as a field, without making strings of it: an export of a million
// records makes eight million fields.
void AppendTextField(std::string& out, const RecordText& text, CsvControls controls) {
    // Capping the length keeps the reads within `chars` and the converted text within `guarded`,
    // which has four bytes for each character.
    const std::size_t length = std::min<std::size_t>(text.length, RecordText::Capacity);
    // Most texts stand in the file as the record holds them.
    const std::string_view asHeld(reinterpret_cast<const char*>(text.chars), length);
    if (std::all_of(text.chars, text.chars + length,
                    [controls](unsigned char c) { return IsPlain(c, controls); }) &&
        !NeedsFormulaGuard(asHeld)) {
        out.append(asHeld);
        return;
    }
    // Room for the guard in front.
    char guarded[1 + RecordText::Capacity * 4];
    // The text starts one byte in, so that a guard can go in front without moving it.
    char* const utf8 = guarded + 1;
    std::size_t size = 0;
    // Reached by texts that need a guard or quotes but no conversion, which spares them the table.
    if (std::all_of(text.chars, text.chars + length,
                    [controls](unsigned char c) { return IsItselfIn(c, controls); })) {
        std::copy_n(text.chars, length, utf8); // the same in UTF-8
        size = length;
    } else {
        const auto& characters = CharactersFor(controls);
        for (std::size_t at = 0; at < length; ++at) {
            // The index must be an unsigned byte: ü is 0xFC, entry 252, and adds the two bytes C3
            // BC.
            const Utf8Character& character = characters[text.chars[at]];
            std::copy_n(character.bytes, character.length, utf8 + size);
            size += character.length;
        }
    }
    // The guard goes in before the quoting and so stands inside the quotes: =A1;B1 is written as
    // "'=A1;B1".
    if (NeedsFormulaGuard(std::string_view(utf8, size))) {
        guarded[0] = '\'';
        AppendField(out, std::string_view(guarded, size + 1), StarCsvSeparator);
    } else {
        AppendField(out, std::string_view(utf8, size), StarCsvSeparator);
    }
}

void AppendLine(std::string& out, const std::array<std::string, StarCsvColumnCount>& fields) {
    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (column > 0) {
            out += StarCsvSeparator;
        }
        out += CsvField(fields[column], StarCsvSeparator);
    }
    out += LineEnd;
}

} // namespace

std::string CsvField(std::string_view text, char separator) {
    std::string field;
    AppendField(field, text, separator);
    return field;
}

std::string StarCsvHead() {
    std::string out(Utf8ByteOrderMark);
    std::array<std::string, StarCsvColumnCount> fields;
    for (std::size_t column = 0; column < StarCsvColumnCount; ++column) {
        fields[column] = StarCsvColumns[column].header;
    }
    AppendLine(out, fields);
    return out;
}

void AppendStarCsvLine(std::string& out, const StarRecord& record, CsvControls controls) {
    const auto texts = record.Texts();
    // Every text is followed by a separator, the last one too, because the flag's field still
    // comes after it. The order of Texts() must therefore match that of the columns.
    for (std::size_t column = 0; column < StarCsvFlagColumn; ++column) {
        AppendTextField(out, *texts[column], controls);
        out += StarCsvSeparator;
    }
    // A blanked record gets no flag value, which would otherwise make its line look filled.
    out += IsBlanked(record) ? std::string_view() : record.northFlag ? CsvNorthYes : CsvNorthNo;
    out += LineEnd;
}

std::string StarCsvText(const std::vector<StarRecord>& records) {
    std::string out = StarCsvHead();
    for (const StarRecord& record : records) {
        AppendStarCsvLine(out, record);
    }
    return out;
}

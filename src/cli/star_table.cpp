#include "star_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "numeric/utf8_text.h"
#include "stars/star_file_texts.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

using Widths = std::array<std::size_t, StarTableColumns>;

// The records held before the widths are decided.
constexpr std::size_t HeldRecords = 8192;
// The number column of a long file: room for ten million records.
constexpr std::size_t LongFileNumberWidth = 8;
// The table is handed on in pieces of about this many bytes.
constexpr std::size_t PieceBytes = std::size_t{1} << 16;

// Each byte of a record's text as the table shows it: its UTF-8 character, a control
// character escaped as every message escapes it ("\x00", "\x1B"), for a terminal shows no NUL
// and obeys ESC.
struct ShownCharacter {
    unsigned char length;  // bytes
    unsigned char columns; // characters on the terminal
    char bytes[4];
};

const std::array<ShownCharacter, 256>& ShownCharacters() {
    static const std::array<ShownCharacter, 256> table = [] {
        std::array<ShownCharacter, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const std::string shown =
                EscapedControls(Windows1252ToUtf8(std::string(1, static_cast<char>(byte))));
            ShownCharacter& character = characters[static_cast<std::size_t>(byte)];
            character.length = static_cast<unsigned char>(std::min<std::size_t>(shown.size(), 4));
            character.columns = static_cast<unsigned char>(CharacterCount(shown));
            std::copy_n(shown.begin(), character.length, character.bytes);
        }
        return characters;
    }();
    return table;
}

// The bytes of a record's text, one character a byte.
std::size_t LengthOf(const RecordText& text) {
    return std::min<std::size_t>(text.length, RecordText::Capacity);
}

// The bytes of a record's text, each a character of it.
std::string_view BytesOf(const RecordText& text) {
    return {reinterpret_cast<const char*>(text.chars), LengthOf(text)};
}

// The characters the table shows of a text: one a byte, four for an escaped control character.
std::size_t CharactersOf(const RecordText& text) {
    const std::size_t length = LengthOf(text);
    if (IsPrintableAscii(BytesOf(text))) { // the same in UTF-8 and on a terminal
        return length;
    }
    std::size_t columns = 0;
    for (std::size_t at = 0; at < length; ++at) {
        columns += ShownCharacters()[text.chars[at]].columns;
    }
    return columns;
}

std::size_t DigitsOf(std::size_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

Widths HeaderWidths() {
    Widths widths{};
    for (std::size_t column = 0; column < StarTableColumns; ++column) {
        widths[column] = CharacterCount(StarTableHeader[column]);
    }
    return widths;
}

// The widest a column can be: a star's text has at most 20 characters.
Widths WidestColumns() {
    Widths widths = HeaderWidths();
    widths[0] = std::max(widths[0], LongFileNumberWidth);
    for (std::size_t column = 1; column < StarTableColumns; ++column) {
        widths[column] = std::max<std::size_t>(widths[column], RecordText::Capacity);
    }
    return widths;
}

void Widen(Widths& widths, std::size_t number, const StarRecord& record) {
    widths[0] = std::max(widths[0], DigitsOf(number));
    const auto texts = record.Texts();
    for (std::size_t column = 1; column < StarTableColumns; ++column) {
        widths[column] = std::max(widths[column], CharactersOf(*texts[column - 1]));
    }
}

// Lines gathered into pieces for `write`.
class TableText {
public:
    TableText(const Widths& widths, const std::function<void(std::string_view)>& write)
        : widths_(widths), write_(write) {
        text_.reserve(PieceBytes + 1024);
    }

    void Header() {
        for (std::size_t column = 0; column < StarTableColumns; ++column) {
            Separate(column);
            const std::string_view heading = StarTableHeader[column];
            const std::size_t padding = widths_[column] - CharacterCount(heading);
            if (column == 0) {
                text_.append(padding, ' ');
            }
            text_.append(heading);
            if (column > 0) {
                text_.append(padding, ' ');
            }
        }
        EndLine();
    }

    void Row(std::size_t number, const StarRecord& record) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        const auto length = static_cast<std::size_t>(end - digits);
        // Numbers stand to the right, texts to the left.
        text_.append(widths_[0] > length ? widths_[0] - length : 0, ' ');
        text_.append(digits, length);
        const auto texts = record.Texts();
        const auto& shown = ShownCharacters();
        for (std::size_t column = 1; column < StarTableColumns; ++column) {
            Separate(column);
            const RecordText& field = *texts[column - 1];
            const std::string_view bytes = BytesOf(field);
            std::size_t characters = bytes.size();
            if (IsPrintableAscii(bytes)) {
                text_.append(bytes); // the same in UTF-8
            } else {
                characters = CharactersOf(field);
                for (const char byte : bytes) {
                    const ShownCharacter& character = shown[static_cast<unsigned char>(byte)];
                    text_.append(character.bytes, character.length);
                }
            }
            // A text longer than measured (a long file's first block decided) gets no padding.
            text_.append(widths_[column] > characters ? widths_[column] - characters : 0, ' ');
        }
        EndLine();
    }

    void Finish() {
        if (!text_.empty()) {
            write_(text_);
            text_.clear();
        }
    }

private:
    void Separate(std::size_t column) {
        if (column > 0) {
            text_.append("  ");
        }
    }

    void EndLine() {
        text_.erase(text_.find_last_not_of(' ') + 1);
        text_ += '\n';
        if (text_.size() >= PieceBytes) {
            Finish();
        }
    }

    Widths widths_;
    const std::function<void(std::string_view)>& write_;
    std::string text_;
};

} // namespace

void WriteStarTable(const std::string& starFile,
                    const std::function<void(std::string_view text)>& write) {
    std::vector<StarRecord> held;
    held.reserve(HeldRecords);
    std::optional<TableText> table;
    std::size_t number = 0;
    const auto writeHeld = [&](const Widths& widths) {
        table.emplace(widths, write);
        table->Header();
        for (const StarRecord& record : held) {
            table->Row(++number, record);
        }
        held.clear();
    };
    ForEachRecord(starFile, [&](const StarRecord& record) {
        if (table) {
            table->Row(++number, record);
            return;
        }
        held.push_back(record);
        if (held.size() > HeldRecords) {
            writeHeld(WidestColumns());
        }
    });
    if (!table) {
        Widths widths = HeaderWidths();
        for (std::size_t i = 0; i < held.size(); ++i) {
            Widen(widths, i + 1, held[i]);
        }
        writeHeld(widths);
    }
    table->Finish();
}

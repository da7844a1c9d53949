#include "star_table.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "numeric/utf8_text.h"
#include "stars/star_file_texts.h"
#include "stars/whole_files.h"
#include "stars/windows1252.h"

namespace {

using Row = std::array<std::string, StarTableColumns>;
using Widths = std::array<std::size_t, StarTableColumns>;

// The records of a pipe held before its widths are decided.
constexpr std::size_t HeldRecordsOfAPipe = 8192;
// The number column of a long pipe: room for ten million records.
constexpr std::size_t LongPipeNumberWidth = 8;

Row HeaderRow() {
    Row row;
    std::copy(StarTableHeader.begin(), StarTableHeader.end(), row.begin());
    return row;
}

Row RowOf(std::size_t number, const StarRecord& record) {
    Row row;
    row[0] = std::to_string(number);
    const auto texts = record.Texts();
    for (std::size_t column = 1; column < StarTableColumns; ++column) {
        // A terminal shows no NUL and obeys ESC: every control character written as "\x00".
        row[column] = EscapedControls(texts[column - 1]->Get());
    }
    return row;
}

void Widen(Widths& widths, const Row& row) {
    for (std::size_t column = 0; column < StarTableColumns; ++column) {
        widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
}

// The widest a column can be: a star's text has at most 20 characters.
Widths WidestColumns() {
    Widths widths{};
    Widen(widths, HeaderRow());
    widths[0] = std::max(widths[0], LongPipeNumberWidth);
    for (std::size_t column = 1; column < StarTableColumns; ++column) {
        widths[column] = std::max<std::size_t>(widths[column], RecordText::Capacity);
    }
    return widths;
}

std::string LineOf(const Row& row, const Widths& widths) {
    std::string line;
    for (std::size_t column = 0; column < StarTableColumns; ++column) {
        if (column > 0) {
            line += "  ";
        }
        const std::size_t length = CharacterCount(row[column]);
        // A file grown between its two readings may hold longer texts than measured.
        const std::size_t padding = widths[column] > length ? widths[column] - length : 0;
        // Numbers stand to the right, texts to the left.
        line += column == 0 ? std::string(padding, ' ') + row[column]
                            : row[column] + std::string(padding, ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
}

void WritePlainFileTable(const std::string& starFile,
                         const std::function<void(std::string_view)>& write) {
    Widths widths{};
    Widen(widths, HeaderRow());
    std::size_t number = 0;
    ForEachRecord(starFile,
                  [&](const StarRecord& record) { Widen(widths, RowOf(++number, record)); });
    write(LineOf(HeaderRow(), widths));
    number = 0;
    ForEachRecord(starFile, [&](const StarRecord& record) {
        write(LineOf(RowOf(++number, record), widths));
    });
}

void WritePipeTable(const std::string& starFile,
                    const std::function<void(std::string_view)>& write) {
    std::vector<StarRecord> held;
    Widths widths{};
    bool widthsDecided = false;
    std::size_t number = 0;
    const auto writeHeld = [&] {
        write(LineOf(HeaderRow(), widths));
        for (const StarRecord& record : held) {
            write(LineOf(RowOf(++number, record), widths));
        }
        held.clear();
    };
    ForEachRecord(starFile, [&](const StarRecord& record) {
        if (widthsDecided) {
            write(LineOf(RowOf(++number, record), widths));
            return;
        }
        held.push_back(record);
        if (held.size() > HeldRecordsOfAPipe) {
            widths = WidestColumns();
            widthsDecided = true;
            writeHeld();
        }
    });
    if (!widthsDecided) {
        Widen(widths, HeaderRow());
        for (std::size_t i = 0; i < held.size(); ++i) {
            Widen(widths, RowOf(i + 1, held[i]));
        }
        writeHeld();
    }
}

} // namespace

void WriteStarTable(const std::string& starFile,
                    const std::function<void(std::string_view line)>& write) {
    std::error_code error;
    if (std::filesystem::is_regular_file(starFile, error)) {
        WritePlainFileTable(starFile, write);
    } else {
        WritePipeTable(starFile, write);
    }
}

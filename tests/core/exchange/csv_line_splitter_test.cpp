// The splitter that reads most lines of a star list against libcsv, which reads every other
// line: whenever it splits a line, it gives libcsv's fields and ends where libcsv ends the row.
#include "exchange/csv_line_splitter.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <csv.h>
#include <gtest/gtest.h>

namespace {

// The fields libcsv reads from the start of the text, as the star list reader sets it up, and
// the bytes it takes up to the end of the first row; none when the row does not end in the text.
struct LibcsvRow {
    std::vector<std::string> fields;
    std::size_t end = 0;
    bool ended = false;
};

LibcsvRow FirstRowByLibcsv(std::string_view text, char separator) {
    struct Collected {
        LibcsvRow row;
        std::vector<std::string> fields;
    } collected;
    csv_parser parser{};
    EXPECT_EQ(csv_init(&parser, 0), 0);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const auto onField = [](void* data, std::size_t length, void* self) {
        static_cast<Collected*>(self)->fields.emplace_back(
            length == 0 ? "" : static_cast<const char*>(data), length);
    };
    const auto onRowEnd = [](int, void* self) {
        auto& all = *static_cast<Collected*>(self);
        if (!all.row.ended) {
            all.row.fields = all.fields;
            all.row.ended = true;
        }
    };
    // Byte by byte, so that the row's end is known to the byte.
    for (std::size_t at = 0; at < text.size() && !collected.row.ended; ++at) {
        csv_parse(&parser, text.data() + at, 1, onField, onRowEnd, &collected);
        collected.row.end = at + 1;
    }
    if (!collected.row.ended) {
        csv_fini(&parser, onField, onRowEnd, &collected);
        collected.row.end = text.size();
    }
    csv_free(&parser);
    return collected.row;
}

std::vector<std::string> FieldsOf(const RowFields& fields) {
    return {fields.Held().begin(), fields.Held().end()};
}

// Compares the splitter with libcsv on one text; true when the splitter split its first line.
bool SplitsAsLibcsv(const std::string& text, char separator) {
    CsvLineSplitter splitter(separator, true);
    RowFields fields;
    bool printable = false;
    const std::size_t end = splitter.Split(text, 0, fields, printable);
    if (end == 0) {
        return false;
    }
    const LibcsvRow row = FirstRowByLibcsv(text, separator);
    EXPECT_TRUE(row.ended) << text;
    std::vector<std::string> expected = row.fields;
    expected.resize(std::min(expected.size(), StarCsvColumnCount));
    EXPECT_EQ(fields.Count(), row.fields.size()) << text;
    EXPECT_EQ(FieldsOf(fields), expected) << text;
    // libcsv ends a row at CR and takes the LF of a CRLF as an empty line.
    const std::size_t libcsvEnd =
        row.end < text.size() && text[row.end - 1] == '\r' && text[row.end] == '\n' ? row.end + 1
                                                                                    : row.end;
    EXPECT_EQ(end, libcsvEnd) << text;
    return true;
}

struct Line {
    const char* name;
    std::string text;
    bool split; // by the splitter, not left to libcsv
};

class TrickyLines : public testing::TestWithParam<Line> {};

TEST_P(TrickyLines, SplitAsLibcsvOrLeftToIt) {
    EXPECT_EQ(SplitsAsLibcsv(GetParam().text, ';'), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TrickyLines,
    testing::Values(Line{"plain", "Sirius;Großer Hund;A1V;6,75;-16,72;-1,46;2,64;nein\r\nWega",
                         true},
                    Line{"empty fields", ";;;;;;;\n", true}, Line{"one field", "abc", true},
                    Line{"lone CR", "a;b\rc;d", true}, Line{"blank", "   \n", true},
                    Line{"long", std::string(100, 'x') + ";" + std::string(37, 'y') + "\n", true},
                    Line{"quoted", "\"a;b\";\"\";\"x\"\"y\"\"\";z\r\n", true},
                    Line{"quoted last", "a;\"b\"", true}, Line{"only quotes", "\"\"\"\"\n", true},
                    Line{"doubled at the start", "\"\"\"Wega\"\"\";x\n", true},
                    Line{"controls", "a\tb;\x01;\x7F\n", true},
                    Line{"quote in unquoted", "ab\"c;d\n", false},
                    Line{"text behind quote", "\"ab\"c;d\n", false},
                    Line{"quote over lines", "\"a\nb\";c\n", false},
                    Line{"invalid UTF-8", "a\xFC;b\n", false}));

TEST(CsvLineSplitter, RandomLinesSplitAsLibcsv) {
    const std::vector<std::string> pieces = {";", ";",     ",", "\"", "\"\"", "\r",   "\n",  "\r\n",
                                             "a", "Stern", " ", "\t", "ä",    "\xFC", "x;y", "'=1"};
    std::mt19937 random(36);
    int split = 0;
    for (int text = 0; text < 20'000; ++text) {
        std::string bytes;
        const int count = std::uniform_int_distribution<int>(0, 24)(random);
        for (int piece = 0; piece < count; ++piece) {
            bytes +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        if (!bytes.empty() && bytes[0] != '\r' && bytes[0] != '\n') {
            split += SplitsAsLibcsv(bytes, text % 5 == 0 ? ',' : ';') ? 1 : 0;
        }
    }
    EXPECT_GT(split, 2'000); // the splitter's own way, not only libcsv's, was compared
}

} // namespace

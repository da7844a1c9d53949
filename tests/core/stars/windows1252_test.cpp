/*
 * Checks the conversion between UTF-8 and Windows-1252 from three sides. Texts the page can hold
 * must come through unchanged both ways, texts it cannot hold must turn into question marks, and
 * the conversion into a fixed buffer must either agree with the two-step way or refuse the text
 * with npos. Each parameterised test reads its cases from the table below it, so a new case needs
 * only a new row.
 */
#include "stars/windows1252.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct Conversion {
    std::string utf8;
    std::string windows1252;
};

class BothWays : public testing::TestWithParam<Conversion> {};

TEST_P(BothWays, ConvertsLosslessly) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().windows1252);
    EXPECT_EQ(Windows1252ToUtf8(GetParam().windows1252), GetParam().utf8);
}

// The literal for "Größenkl." is split after \xDF because a hex escape takes in every hex digit
// that follows, the "e" of "enkl." too. The last text is built with its length of 3, since a plain
// literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    CodePage, BothWays,
    testing::Values(Conversion{"", ""}, Conversion{"Sirius", "Sirius"},
                    Conversion{"Größenkl.", "Gr\xF6\xDF"
                                            "enkl."},
                    Conversion{"Ä Ö Ü ä ö ü ß", "\xC4 \xD6 \xDC \xE4 \xF6 \xFC \xDF"},
                    Conversion{"°", "\xB0"}, Conversion{"€", "\x80"},
                    Conversion{"‚ƒ„…†‡ˆ‰Š‹ŒŽ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
                    Conversion{"‘’“”•–—˜™š›œžŸ",
                               "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
                    // The five positions Windows-1252 leaves free stand for the C1 controls.
                    Conversion{"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
                    Conversion{"ÿ", "\xFF"},
                    Conversion{std::string("a\0b", 3), std::string("a\0b", 3)}));

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // An int can reach 256 and end the loop; an unsigned char would wrap from 255 to 0.
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

struct Lossy {
    std::string utf8;
    std::string windows1252;
};

class ToWindows1252 : public testing::TestWithParam<Lossy> {};

TEST_P(ToWindows1252, MarksWhatItCannotKeep) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().windows1252);
}

// The number of question marks counts: a valid character gives one whatever its length, so the
// emoji's four bytes become one "?", while malformed input gives one per byte, so the cut-off
// \xE2\x82 becomes two.
INSTANTIATE_TEST_SUITE_P(
    Unknown, ToWindows1252,
    testing::Values(Lossy{"α Centauri", "? Centauri"}, // Greek lacks a place
                    Lossy{"☉", "?"}, Lossy{"😀x", "?x"},
                    Lossy{"\u0080\u009F", "??"}, // C1 controls that are no byte of the page
                    Lossy{"\xFF", "?"}, Lossy{"a\x80z", "a?z"},  // stray continuation byte
                    Lossy{"\xC3", "?"}, Lossy{"\xE2\x82", "??"}, // cut-off characters
                    Lossy{"\xC0\xAF", "??"}, Lossy{"\xE0\x80\xAF", "???"}, // overlong
                    Lossy{"\xED\xA0\x80", "???"},                          // surrogate
                    Lossy{"\xF4\x90\x80\x80", "????"}));                   // beyond U+10FFFF

// The one-pass conversion of the CSV reader gives what a star text keeps
// (Utf8ToWindows1252(ControlsAsBlanks(...))) or refuses the text whole.
struct IntoRecord {
    std::string utf8;
    bool fits;
};

class IntoWindows1252Text : public testing::TestWithParam<IntoRecord> {};

TEST_P(IntoWindows1252Text, GivesWhatAStarTextKeepsOrNothing) {
    // The rows of 20 and 21 characters lie on both sides of this limit, which counts converted
    // bytes: 20 umlauts fit although they take 40 bytes in UTF-8.
    constexpr std::size_t Capacity = 20;
    unsigned char out[Capacity] = {};
    const std::size_t length = IntoWindows1252(GetParam().utf8, out, Capacity);
    if (!GetParam().fits) {
        EXPECT_EQ(length, std::string::npos);
        return;
    }
    // A length of 0 is a success, the result for the empty text; only npos means refusal.
    ASSERT_NE(length, std::string::npos);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out), length),
              Utf8ToWindows1252(ControlsAsBlanks(GetParam().utf8)));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntoWindows1252Text,
    testing::Values(IntoRecord{"", true}, IntoRecord{"Größenkl. 5°", true},
                    IntoRecord{"a\tb\r\n", true},     // controls become blanks
                    IntoRecord{"\u0081\u009F", true}, // C1 controls too
                    IntoRecord{"Wer? €", true},       // a "?" of its own
                    IntoRecord{std::string(20, 'x'), true}, IntoRecord{std::string(21, 'x'), false},
                    IntoRecord{"ääääääääääääääääääää", true},   // 20 characters, 40 bytes
                    IntoRecord{"äääääääääääääääääääää", false}, // 21
                    IntoRecord{"α Centauri", false}, IntoRecord{"a\xC3", false},
                    IntoRecord{"\xE0\x80\xAF", false}));

} // namespace

/*
 * Checks the bytes of a star record in memory and the way texts go in and out of its fields. Typed
 * texts pass through Set, are compared as stored bytes, and are read back with Get; other tests
 * fill fields by hand to reach states that Set does not produce. StarTextProblem is checked apart,
 * because it reports beforehand what Set would cut or replace without a word. The tests share no
 * state: each starts from a zeroed record or text.
 */
#include "stars/star_record.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Takes the characters straight from the array and ignores the stored length, so that remains
// behind the text can be seen. The count must not exceed the 20 characters of a field.
std::string Bytes(const RecordText& text, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(text.chars), count);
}

// Eight texts of one length byte and 20 characters lie 21 bytes apart, and the flag follows at 8 *
// 21 = 168. The records go to the file as they lie in memory, so a moved field would misread
// existing star files.
TEST(StarRecordLayout, FieldsLieAtTheirOffsets) {
    EXPECT_EQ(offsetof(StarRecord, name), 0u);
    EXPECT_EQ(offsetof(StarRecord, constellation), 21u);
    EXPECT_EQ(offsetof(StarRecord, spectralClass), 42u);
    EXPECT_EQ(offsetof(StarRecord, rightAscension), 63u);
    EXPECT_EQ(offsetof(StarRecord, declination), 84u);
    EXPECT_EQ(offsetof(StarRecord, magnitude), 105u);
    EXPECT_EQ(offsetof(StarRecord, distance), 126u);
    EXPECT_EQ(offsetof(StarRecord, northText), 147u);
    EXPECT_EQ(offsetof(StarRecord, northFlag), 168u);
}

struct Stored {
    std::string typed;
    // Counted in stored characters: "Großer Bär" has 12 bytes in UTF-8 but a length of 10.
    int length;
    std::string bytes; // the characters as stored
    std::string shown; // the text read back
};

class RecordTextSet : public testing::TestWithParam<Stored> {};

// Checks both directions, since the text read back may differ from the typed one: it can be cut,
// or hold "?" and blanks as replacements.
TEST_P(RecordTextSet, StoresLengthAndSingleByteCharacters) {
    RecordText text{};
    text.Set(GetParam().typed);
    EXPECT_EQ(text.length, GetParam().length);
    EXPECT_EQ(Bytes(text, text.length), GetParam().bytes);
    EXPECT_EQ(text.Get(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cutting, RecordTextSet,
    testing::Values(
        Stored{"", 0, "", ""}, Stored{"Wega", 4, "Wega", "Wega"},
        Stored{"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        Stored{"12345678901234567890", 20, "12345678901234567890", "12345678901234567890"},
        // Twenty characters, not twenty UTF-8 bytes.
        Stored{"ÖöÄäÜüßÖöÄäÜüßÖöÄäÜüßÖö", 20,
               "\xD6\xF6\xC4\xE4\xDC\xFC\xDF\xD6\xF6\xC4\xE4\xDC\xFC\xDF\xD6\xF6\xC4\xE4\xDC\xFC",
               "ÖöÄäÜüßÖöÄäÜüßÖöÄäÜü"},
        Stored{"Großer Bär", 10,
               "Gro\xDF"
               "er B\xE4r",
               "Großer Bär"},
        Stored{"5 €", 3, "5 \x80", "5 €"}, Stored{"α Cen", 5, "? Cen", "? Cen"},
        Stored{"€€€€€€€€€€€€€€€€€€€€€€", 20, std::string(20, '\x80'), "€€€€€€€€€€€€€€€€€€€€"},
        // Pasted control characters become blanks: tabs, line breaks, DEL and C1 controls.
        Stored{"Alpha\tCen\r\nA", 12, "Alpha Cen  A", "Alpha Cen  A"},
        Stored{std::string("a\0b\x7F\u0085\u009Dc", 9), 7, "a b   c", "a b   c"},
        Stored{"\xC3x", 2, "?x", "?x"})); // a broken character is no control

// The shorter second text overwrites only its own four characters. Clearing the rest would change
// bytes in the file that belong to no visible text.
TEST(RecordText, SetWritesOnlyTheLengthAndTheCharacters) {
    RecordText text{};
    text.Set("Beteigeuze-Alpha-Ori");
    text.Set("Wega");
    EXPECT_EQ(text.length, 4);
    EXPECT_EQ(Bytes(text, 20), "Wegaigeuze-Alpha-Ori"); // the remains stay
    EXPECT_EQ(text.Get(), "Wega");                      // and nobody reads them
}

// A length of 255 taken at its word would run on into the constellation; "XYZ" is put there so
// that such an overrun would show.
TEST(RecordText, LengthAboveTwentyReadsAsTheFirstTwentyCharacters) {
    StarRecord record{};
    std::memcpy(record.name.chars, "ABCDEFGHIJKLMNOPQRST", 20);
    record.constellation.length = 3;
    std::memcpy(record.constellation.chars, "XYZ", 3);
    for (const int length : {21, 100, 255}) {
        record.name.length = static_cast<unsigned char>(length);
        EXPECT_EQ(record.name.Get(), "ABCDEFGHIJKLMNOPQRST") << length;
    }
}

TEST(StarRecord, NorthTextFollowsTheFlag) {
    StarRecord record{};
    // First "nein", then "ja": only in this order does the shorter text leave remains to look at.
    record.SetNorth(false);
    EXPECT_EQ(record.northFlag, 0);
    EXPECT_EQ(record.northText.length, 4);
    EXPECT_EQ(Bytes(record.northText, 4), "nein");
    record.SetNorth(true);
    EXPECT_EQ(record.northFlag, 1);
    EXPECT_EQ(record.northText.length, 2);
    EXPECT_EQ(record.northText.Get(), "ja");
    EXPECT_EQ(Bytes(record.northText, 4), "jain"); // "nein" leaves its remains
}

// Why a text cannot be stored as typed, told for its field: the window and the import say the
// same.
struct Unstorable {
    std::string text;
    std::string problem;
};

class StarTextProblems : public testing::TestWithParam<Unstorable> {};

// An empty problem means that the text can be stored. The field's name is passed in, and the
// message begins with it.
TEST_P(StarTextProblems, NameTheFieldAndTheCharacter) {
    EXPECT_EQ(StarTextProblem(GetParam().text, "Sternname"), GetParam().problem);
}

// The limit counts characters, not bytes. A Greek letter comes with its name as a proposal, while
// other unknown characters and broken bytes are only named.
INSTANTIATE_TEST_SUITE_P(
    Texts, StarTextProblems,
    testing::Values(
        Unstorable{"", ""}, Unstorable{"Größenklassenübersic", ""}, // 20 characters, 22 bytes
        Unstorable{"Größenklassenübersich", "Sternname länger als 20 Zeichen"},
        Unstorable{"α Centauri", "Sternname mit „α“, das eine Sterndatei nicht speichern kann; "
                                 "bitte „Alpha“ schreiben"},
        Unstorable{"Aquariusς", "Sternname mit „ς“, das eine Sterndatei nicht speichern kann; "
                                "bitte „Sigma“ schreiben"},
        Unstorable{"Stern ☉", "Sternname mit „☉“, das eine Sterndatei nicht speichern kann"},
        // Unknown before too long: the character is the first thing to change.
        Unstorable{"ω Centauri und noch viel mehr",
                   "Sternname mit „ω“, das eine Sterndatei nicht speichern kann; bitte „Omega“ "
                   "schreiben"},
        Unstorable{"Wega\xFC", "Sternname mit „\\xFC“, das eine Sterndatei nicht speichern kann"},
        Unstorable{"Tab\tund ?", ""})); // a control character becomes a blank, "?" is one

} // namespace

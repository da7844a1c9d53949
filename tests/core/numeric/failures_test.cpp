/*
 * Checks the German texts a failure carries and the steps that prepare them for display:
 * shortening a long quoted input in the middle and adding a closing point. It also checks how the
 * application title is derived from a program path. Lengths are counted in UTF-8 characters, not
 * bytes, so umlauts and the ellipsis count as one each.
 */
#include <gtest/gtest.h>

#include <string>

#include "numeric/failures.h"
#include "numeric/utf8_text.h"
#include "window/application_title.h"

namespace {

TEST(FailureMessage, IsTheGermanTextWithoutAFinalPoint) {
    EXPECT_STREQ(InvalidNumberFailure(" 1.5 ").what(), "' 1.5 ' ist kein gültiger Gleitkommawert");
    EXPECT_STREQ(ZeroDivideFailure().what(), "Gleitkommadivision durch Null");
    EXPECT_STREQ(InvalidOperationFailure().what(), "Ungültige Gleitkommaoperation");
    EXPECT_STREQ(OverflowFailure().what(), "Gleitkommaüberlauf");
}

TEST(FailureMessage, EveryFailureIsAFailureAndAStandardException) {
    EXPECT_THROW(throw OverflowFailure(), Failure);
    EXPECT_THROW(throw InvalidNumberFailure("x"), std::exception);
}

TEST(FailureMessage, BoxShortensOnlyAQuotedTextOfMoreThanTwoHundredCharacters) {
    const std::string exact(200, '7');
    EXPECT_EQ(InvalidNumberFailure(exact).ShownMessage(), InvalidNumberFailure(exact).what());
    EXPECT_EQ(OverflowFailure().ShownMessage(), "Gleitkommaüberlauf");

    const std::string pasted = std::string(100, 'a') + "ü" + std::string(9899, 'b') + "ende";
    const InvalidNumberFailure failure(pasted);
    EXPECT_EQ(failure.what(), "'" + pasted + "' ist kein gültiger Gleitkommawert");
    // The quoted text keeps 200 characters, ellipsis included: 100 from the front, and 95 plus the
    // 4 of "ende" from the back. The "ü" is character 101 and drops out whole. what() keeps the
    // full text.
    EXPECT_EQ(failure.ShownMessage(), "'" + std::string(100, 'a') + "…" + std::string(95, 'b') +
                                          "ende' ist kein gültiger Gleitkommawert");
}

struct CutRow {
    const char* text;
    std::size_t max;
    const char* shortened;
};

TEST(ShortenedInTheMiddle, CutsWholeCharactersAroundAnEllipsis) {
    // The ellipsis uses one of the allowed characters and the front gets the larger share of the
    // rest: with 4 allowed, 3 remain, two in front and one behind. With 1 only the ellipsis fits,
    // with 0 nothing.
    const CutRow rows[] = {
        {"", 3, ""},           {"abc", 3, "abc"},      {"abcd", 3, "a…d"},
        {"abcdef", 4, "ab…f"}, {"äöüßäöü", 4, "äö…ü"}, {"abc", 1, "…"},
        {"abc", 0, ""},
    };
    for (const CutRow& row : rows) {
        EXPECT_EQ(ShortenedInTheMiddle(row.text, row.max), row.shortened) << row.text;
        // The limit also holds for the result with its ellipsis, which takes three bytes but
        // counts as one character.
        EXPECT_LE(CharacterCount(ShortenedInTheMiddle(row.text, row.max)), row.max);
    }
}

struct BoxRow {
    const char* message;
    const char* shown;
};

TEST(FailureBoxText, AppendsAPointAfterCharactersSortingAfterIt) {
    // The last byte decides and must be compared as unsigned: "ß" ends in 0x9F, which as a signed
    // char would be negative and sort before the point.
    const BoxRow rows[] = {
        {"'1.5' ist kein gültiger Gleitkommawert", "'1.5' ist kein gültiger Gleitkommawert."},
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Ende.", "Ende."},         // the point itself does not sort after "."
        {"Frage?", "Frage?."},      // "?" sorts after "."
        {"zitiert '", "zitiert '"}, // "'" and "!" sort before "."
        {"Achtung!", "Achtung!"},
        {"Maß", "Maß."}, // a UTF-8 letter ends in a byte above "."
        {"", ""},
    };
    for (const BoxRow& row : rows) {
        EXPECT_EQ(TextForFailureBox(row.message), row.shown);
    }
}

struct TitleRow {
    const char* path;
    const char* title;
};

TEST(ApplicationTitle, IsTheProgramNameCutAtItsFirstPoint) {
    // Directories go first, with either kind of slash, so the point in "My.Dir" does not cut the
    // name. The first letter keeps its case and the others become lower case: "StarCalc.tar.gz"
    // gives "Starcalc", while "zenitor" stays as it is.
    const TitleRow rows[] = {
        {"ZENITOR.EXE", "Zenitor"},      {"C:\\Programme\\ZENITOR.EXE", "Zenitor"},
        {"/usr/bin/zenitor", "zenitor"}, {"/opt/My.Dir/StarCalc.tar.gz", "Starcalc"},
        {"./Zenitor", "Zenitor"},        {"", ""},
    };
    for (const TitleRow& row : rows) {
        EXPECT_EQ(ApplicationTitleFromProgramPath(row.path), row.title) << row.path;
    }
}

} // namespace

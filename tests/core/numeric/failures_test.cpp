#include <gtest/gtest.h>

#include <string>

#include "numeric/failures.h"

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

struct BoxRow {
    const char* message;
    const char* shown;
};

TEST(FailureBoxText, AppendsAPointAfterCharactersSortingAfterIt) {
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

#include <gtest/gtest.h>

#include <ostream>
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

void PrintTo(const BoxRow& row, std::ostream* out) {
    *out << '"' << row.message << '"';
}

class FailureBoxText : public testing::TestWithParam<BoxRow> {};

TEST_P(FailureBoxText, AppendsAPointAfterCharactersSortingAfterIt) {
    EXPECT_EQ(TextForFailureBox(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FailureBoxText,
    testing::Values(BoxRow{"'1.5' ist kein gültiger Gleitkommawert",
                           "'1.5' ist kein gültiger Gleitkommawert."},
                    BoxRow{"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
                    BoxRow{"Ende.", "Ende."},         // the point itself does not sort after "."
                    BoxRow{"Frage?", "Frage?."},      // "?" sorts after "."
                    BoxRow{"zitiert '", "zitiert '"}, // "'" and "!" sort before "."
                    BoxRow{"Achtung!", "Achtung!"},
                    BoxRow{"Maß", "Maß."}, // a UTF-8 letter ends in a byte above "."
                    BoxRow{"", ""}));

struct TitleRow {
    const char* path;
    const char* title;
};

void PrintTo(const TitleRow& row, std::ostream* out) {
    *out << '"' << row.path << '"';
}

class ApplicationTitle : public testing::TestWithParam<TitleRow> {};

TEST_P(ApplicationTitle, IsTheProgramNameCutAtItsFirstPoint) {
    EXPECT_EQ(ApplicationTitleFromProgramPath(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitle,
                         testing::Values(TitleRow{"ZENITOR.EXE", "Zenitor"},
                                         TitleRow{"C:\\Programme\\ZENITOR.EXE", "Zenitor"},
                                         TitleRow{"/usr/bin/zenitor", "zenitor"},
                                         TitleRow{"/opt/My.Dir/StarCalc.tar.gz", "Starcalc"},
                                         TitleRow{"./Zenitor", "Zenitor"}, TitleRow{"", ""}));

} // namespace

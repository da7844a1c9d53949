/*
 * Runs the Start and Clear handlers of the trigonometric page on four text fields and compares all
 * four texts afterwards. Each test builds a fresh Page from start texts, calls Button16Click or
 * Button15Click and reads the texts back. The tables cover inputs that give results, inputs that
 * fail while being read and inputs that fail during the calculation; for the failing ones the
 * texts left behind are checked as well as the failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "numeric/failures.h"
#include "pages/distances.h"
#include "separator_variants.h"
#include "text_field.h"

namespace {

// Texts of Edit32 (pc), Edit33 (Lj), Edit34 (m), Edit35 (p).
using PageTexts = std::array<std::string, 4>;

class Page {
public:
    explicit Page(const PageTexts& texts)
        : edit32_("Edit32", texts[0]), edit33_("Edit33", texts[1]), edit34_("Edit34", texts[2]),
          edit35_("Edit35", texts[3]) {}

    TrigonometricPage& Handlers() { return page_; }
    PageTexts Texts() const {
        return {edit32_.Text(), edit33_.Text(), edit34_.Text(), edit35_.Text()};
    }

private:
    TextField edit32_, edit33_, edit34_, edit35_;
    // Has to be declared after the fields: members are initialized in declaration order, and the
    // page is built from them.
    TrigonometricPage page_{edit32_, edit33_, edit34_, edit35_};
};

PageTexts WithSeparator(const PageTexts& texts, char separator) {
    PageTexts converted;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The qualifier is needed: inside this namespace the unqualified name finds only the
        // overload for PageTexts, which hides the one for a single string.
        converted[i] = ::WithSeparator(texts[i], separator);
    }
    return converted;
}

struct StartRow {
    const char* description;
    PageTexts before;
    PageTexts after;
};

// Light years win over parsecs, and the field used keeps its typed text while the others are
// overwritten: 10 pc and 1 Lj give 0,3066 pc. A parallax of 0,5 gives 1 / 0,5 = 2 pc and 2 ·
// 3,2615 = 6,5230 Lj. An empty text, -0 and 1E-400 all count as not given, the last because it is
// zero once held as a double.
const StartRow kValidInput[] = {
    {"all empty: nothing changes", {"", "", "", ""}, {"", "", "", ""}},
    {"all zero: nothing written", {"0", "0", "0", "0"}, {"0", "0", "0", "0"}},
    {"parallax", {"", "", "", "0,5"}, {"2,0000", "6,5230", "6,17141E16", "0,5"}},
    {"light years", {"", "1", "", ""}, {"0,3066", "1", "9,461E15", "3,2615"}},
    {"parsecs", {"1", "", "", ""}, {"1", "3,2615", "3,08571E16", "1,0000"}},
    {"metres", {"", "", "9,461E15", ""}, {"0,3066", "1,0000", "9,461E15", "3,2615"}},
    {"light years win", {"10", "1", "", ""}, {"0,3066", "1", "9,461E15", "3,2615"}},
    {"negative parallax", {"", "", "", "-0,5"}, {"-2,0000", "-6,5230", "-6,17141E16", "-0,5"}},
    {"six integer digits stay fixed",
     {"100000", "", "", ""},
     {"100000", "326150,0000", "3,08571E21", "0,0000"}},
    {"negative zero is not given", {"2", "-0", "", ""}, {"2", "6,5230", "6,17141E16", "0,5000"}},
    {"below the doubles is zero", {"2", "1E-400", "", ""}, {"2", "6,5230", "6,17141E16", "0,5000"}},
};
TEST(TrigonometricStart, ValidInputWritesTheOtherThreeValues) {
    for (char separator : {',', '.'}) {
        for (const StartRow& row : kValidInput) {
            Page page(WithSeparator(row.before, separator));
            page.Handlers().Button16Click(separator);
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator))
                << row.description << " with the separator " << separator;
        }
    }
}

// The first Start fills in 3,2615 light years, and these win on the second, so the parsecs are
// worked out from the rounded number and the typed 1 is replaced by 1,0000.
TEST(TrigonometricRepeatedStart, RecalculatesFromTheLightYears) {
    Page page({"1", "", "", ""});
    page.Handlers().Button16Click(',');
    page.Handlers().Button16Click(',');
    EXPECT_EQ(page.Texts(), (PageTexts{"1,0000", "3,2615", "3,08571E16", "1,0000"}));
}

// Here abc and blanks are replaced without raising a failure, unlike in Start.
TEST(TrigonometricClear, WritesZeroIntoAllFourFields) {
    Page page({"1", "", "abc", "  "});
    page.Handlers().Button15Click();
    EXPECT_EQ(page.Texts(), (PageTexts{"0", "0", "0", "0"}));
}

enum class Expected { InvalidNumber, Overflow, ZeroDivide };

struct FailureRow {
    const char* description;
    PageTexts before;
    Expected failure;
    const char* message;
    PageTexts after; // the texts the failure leaves
};

void ExpectFailure(Expected expected, const Failure& failure) {
    switch (expected) {
    case Expected::InvalidNumber:
        EXPECT_NE(dynamic_cast<const InvalidNumberFailure*>(&failure), nullptr);
        break;
    case Expected::Overflow:
        EXPECT_NE(dynamic_cast<const OverflowFailure*>(&failure), nullptr);
        break;
    case Expected::ZeroDivide:
        EXPECT_NE(dynamic_cast<const ZeroDivideFailure*>(&failure), nullptr);
        break;
    }
}

// Runs Start on each row and checks the failure and the texts it leaves.
template <std::size_t N> void ExpectFailures(const FailureRow (&rows)[N]) {
    for (char separator : {',', '.'}) {
        for (const FailureRow& row : rows) {
            SCOPED_TRACE(std::string(row.description) + " with the separator " + separator);
            Page page(WithSeparator(row.before, separator));
            try {
                page.Handlers().Button16Click(separator);
                ADD_FAILURE() << "no failure";
            } catch (const Failure& failure) {
                ExpectFailure(row.failure, failure);
                EXPECT_EQ(std::string(failure.what()), ::WithSeparator(row.message, separator));
            }
            // Checked after the try block, so the texts are compared whether or not a failure
            // came.
            EXPECT_EQ(page.Texts(), WithSeparator(row.after, separator));
        }
    }
}

// An empty field is set to 0 even if it comes after the faulty one, as the last field does after
// km. Blanks are not empty and fail as a number. 1E400 parses, since the extended type holds it,
// and overflows only when stored as a double.
const FailureRow kParseErrors[] = {
    {"blanks are no number",
     {"   ", "", "", ""},
     Expected::InvalidNumber,
     "'   ' ist kein gültiger Gleitkommawert",
     {"   ", "0", "0", "0"}},
    {"the first faulty field in reading order is reported",
     {"", "1.5", "", "x"},
     Expected::InvalidNumber,
     "'1.5' ist kein gültiger Gleitkommawert",
     {"0", "1.5", "0", "x"}},
    {"a failure on the third field keeps the zero texts",
     {"1", "", "km", ""},
     Expected::InvalidNumber,
     "'km' ist kein gültiger Gleitkommawert",
     {"1", "0", "km", "0"}},
    {"a typed value beyond the doubles overflows when held",
     {"", "1E400", "", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0", "1E400", "0", "0"}},
};
TEST(TrigonometricFailure, ParseErrorStopsReadingAtTheFirstFaultyField) {
    ExpectFailures(kParseErrors);
}

// Results are written one at a time, so the texts show how far the calculation came. 1E292 parsecs
// give 3,2615E292 light years, which are written; the metres, about 3,09E308, exceed the largest
// double of about 1,8E308, so 7 and 8 stay. For 4,9E-324 light years the parsecs round to zero,
// and the reciprocal then divides by zero.
const FailureRow kCalculationErrors[] = {
    {"metres from 1E300 light years overflow after the parsecs are written",
     {"", "1E300", "", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"3,0661E299", "1E300", "0", "0"}},
    {"metres from parsecs overflow after the light years are written",
     {"1E292", "", "7", "8"},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"1E292", "3,2615E292", "7", "8"}},
    {"the reciprocal of a tiny parallax overflows at once",
     {"", "", "", "1E-309"},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0", "0", "0", "1E-309"}},
    {"the reciprocal of a tiny derived parsec value overflows",
     {"", "", "1E-300", ""},
     Expected::Overflow,
     "Gleitkommaüberlauf",
     {"0,0000", "0,0000", "1E-300", "0"}},
    {"parsecs underflow to zero: the reciprocal divides by zero",
     {"", "4,9E-324", "", ""},
     Expected::ZeroDivide,
     "Gleitkommadivision durch Null",
     {"0,0000", "4,9E-324", "0,0000", "0"}},
};
TEST(TrigonometricFailure, CalculationErrorKeepsTheResultsWrittenBefore) {
    ExpectFailures(kCalculationErrors);
}

} // namespace

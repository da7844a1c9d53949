// The worked solutions of every page are written in textbook notation, whatever the pupil typed:
// powers of ten as "· 10" with a superscript exponent, a true minus sign, "·" and "²" in the
// formulas, units in the number of the value before them, and a result of more than six
// significant digits followed by its value to four. Random texts of the forms a pupil types go
// into every page, with both separators.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "numeric/textbook_numbers.h"
#include "page_cases.h"

namespace {

// What a pupil types, each form a few times: whole numbers, decimals, signs, powers of ten in
// both letters, and nothing.
const std::vector<std::string> kTyped = {
    "",      "",      "0",     "1",    "-1",   "2",      "12",       "60",
    "1,5",   "-3,25", "0,43",  "0,5",  "23,4", "384400", "5,974e24", "7,35E22",
    "2E-5",  "1e3",   "-1,46", "6371", "9,81", "0,0001", "+4",       "1,524",
    "11,86", "21",    "3",     "12,5", "-13",  "45",     "0,377",    "1E-7"};

std::string WithSeparator(std::string text, char separator) {
    for (char& character : text) {
        if (character == ',') {
            character = separator;
        }
    }
    return text;
}

struct Forbidden {
    const char* what;
    std::regex pattern;
};

const std::vector<Forbidden>& ForbiddenInSolutions() {
    static const std::vector<Forbidden> forbidden = {
        {"a power of ten as E", std::regex("[0-9][Ee][-+]?[0-9]")},
        {"a hyphen for a minus", std::regex("-[0-9.,]")},
        {"a star for a product", std::regex("\\*")},
        {"a caret before a number", std::regex("\\^[0-9]")},
        // "/ 3,98621 · 10²⁵" divides by 3,98621 only: the power belongs in parentheses.
        {"a power of ten after / or √ without parentheses",
         std::regex("(/ |√)(−)?[0-9][0-9,.]* · 10")},
        {"a negative number after an operator without parentheses", std::regex("(·|/) −[0-9]|√−")},
        {"one with a plural", std::regex("(^|[^0-9,.])1 (Jahre|Tage|Monate|Wochen|Sterntage|"
                                         "Sternjahre)\\b")},
        {"in with a plural of the nominative",
         std::regex(" in (Jahre|Tage|Monate|Sterntage|Sternjahre)\\b")},
    };
    return forbidden;
}

TEST(TextbookSolutions, EveryPageWritesNumbersAsATextbookDoes) {
    std::mt19937_64 engine(20270103);
    int runs = 0;
    int withResults = 0;
    for (const PageDescription& page : CalculatorPages()) {
        for (int draw = 0; draw < 400; ++draw) {
            const char separator = draw % 2 == 0 ? ',' : '.';
            PageInput input;
            input.separator = separator;
            input.choice = page.choice.empty() ? -1 : static_cast<int>(engine() % 6);
            for (std::size_t field = 0; field < page.fields.size(); ++field) {
                // Most fields empty, so that every way through a page is taken.
                const bool typed = engine() % 3 == 0;
                input.texts.push_back(
                    typed ? WithSeparator(kTyped[engine() % kTyped.size()], separator)
                          : std::string());
            }
            const PageOutcome outcome = Start(page, input);
            ++runs;
            const std::string text = SolutionText(outcome.solution);
            for (const Forbidden& rule : ForbiddenInSolutions()) {
                ASSERT_FALSE(std::regex_search(text, rule.pattern))
                    << rule.what << " on " << page.title << ":\n"
                    << text;
            }
            withResults += outcome.solution.results.empty() ? 0 : 1;
            // A result line of a field whose text has more than six significant digits gives
            // its value to four as well.
            for (const Write& write : outcome.writes) {
                if (SignificantDigits(write.text, separator) <= 6) {
                    continue;
                }
                bool rounded = false;
                for (const std::string& line : outcome.solution.results) {
                    rounded = rounded || (line.find(TextbookNumber(write.text, separator)) !=
                                              std::string::npos &&
                                          line.find(" ≈ ") != std::string::npos);
                }
                EXPECT_TRUE(rounded || outcome.failure) << page.title << ": " << write.text;
            }
        }
    }
    EXPECT_GT(withResults, runs / 4); // most runs compute something
}

struct NumberCase {
    const char* written;
    const char* textbook;
    int significant;
};

class TextbookNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(TextbookNumberTest, WritesPowersOfTenAndMinusAsATextbook) {
    EXPECT_EQ(TextbookNumber(GetParam().written, ','), GetParam().textbook);
    EXPECT_EQ(SignificantDigits(GetParam().written, ','), GetParam().significant);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TextbookNumberTest,
    testing::Values(NumberCase{"9,461E15", "9,461 · 10¹⁵", 4},
                    NumberCase{"5,974e24", "5,974 · 10²⁴", 4},
                    NumberCase{"-2,5E-7", "−2,5 · 10⁻⁷", 2}, NumberCase{"1E6", "1 · 10⁶", 1},
                    NumberCase{"1,98281E20", "1,98281 · 10²⁰", 6},
                    NumberCase{"2E+05", "2 · 10⁵", 1}, NumberCase{"-16,72", "−16,72", 4},
                    NumberCase{"  +,5 ", "0,5", 1}, NumberCase{"5,", "5", 1},
                    NumberCase{"5E", "5", 1}, NumberCase{"-0", "−0", 0},
                    NumberCase{"384672,0000", "384672,0000", 6},
                    NumberCase{"2,65460556197554", "2,65460556197554", 15},
                    NumberCase{"0,0050", "0,0050", 1}, NumberCase{"unendlich", "unendlich", 0},
                    NumberCase{"12:5 Uhr", "12:5 Uhr", 0}, NumberCase{"1.5", "1.5", 0}));

TEST(TextbookNumber, GroupsLongIntegerPartsWhenAsked) {
    EXPECT_EQ(TextbookNumber("384400", ',', true), "384\u00A0400");
    EXPECT_EQ(TextbookNumber("1400", ',', true), "1400");
    EXPECT_EQ(TextbookNumber("-1070400,5E3", ',', true), "−1\u00A0070\u00A0400,5 · 10³");
    EXPECT_EQ(TextbookNumber("384400", ','), "384400");
}

TEST(TextbookRounded, KeepsAsManyDigitsAsAsked) {
    EXPECT_EQ(TextbookRounded(4.39964244157268, 4, ','), "4,400");
    EXPECT_EQ(TextbookRounded(2.65460556197554, 4, ','), "2,655");
    EXPECT_EQ(TextbookRounded(9.99996, 4, ','), "10,00");
    EXPECT_EQ(TextbookRounded(134.480883336698, 4, ','), "134,5");
    EXPECT_EQ(TextbookRounded(1000.4, 4, ','), "1000");
    EXPECT_EQ(TextbookRounded(199999.7, 4, '.'), "2.000 · 10⁵");
    EXPECT_EQ(TextbookRounded(-0.0005, 4, ','), "−0,0005000");
    EXPECT_EQ(TextbookRounded(0, 4, ','), "0");
}

TEST(TextbookValue, RoundsToTheDigitsAsked) {
    EXPECT_EQ(TextbookValue(2.65460556197554, 4, ','), "2,655");
    EXPECT_EQ(TextbookValue(9.461e15, 15, '.'), "9.461 · 10¹⁵");
    EXPECT_EQ(TextbookValue(-0.00001234, 4, ','), "−1,234 · 10⁻⁵");
}

} // namespace

// A sheet asks about each body and each pair of bodies once, and the planets' data agree with
// Kepler's third law to the four decimals of its page: a task with the Earth answers 1,0000 AE
// and 1,0000 Jahre, and a planet's value comes out the same whatever planet it is compared with.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/numbers.h"
#include "pages/page.h"
#include "worksheets/sheet_random.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"
#include "worksheets/worksheet.h"

namespace {

std::vector<const TaskKind*> AllKinds() {
    std::vector<const SheetPage*> pages;
    for (const SheetPage& page : SheetPages()) {
        pages.push_back(&page);
    }
    return KindsOf(pages);
}

TEST(SheetBodies, NoSheetOfAThousandAsksTheSameBodyTwice) {
    const std::vector<const TaskKind*> kinds = AllKinds();
    std::size_t about = 0;
    for (std::uint64_t number = 1; number <= 1000; ++number) {
        std::set<std::string> asked;
        for (const WorksheetTask& task : DrawWorksheet(kinds, kMostTasks, number).tasks) {
            if (task.about.empty()) {
                continue;
            }
            ++about;
            ASSERT_TRUE(asked.insert(task.about).second)
                << "sheet " << number << " asks about " << task.about << " twice";
        }
    }
    EXPECT_GT(about, 1000U * kMostTasks * 3 / 4); // nearly every task is about a body
}

// The kinds of the angle page that start from a sine, a cosine or a tangent ask about no body.
TEST(SheetBodies, EveryOtherKindNamesWhatItAsksAbout) {
    SheetRandom random(5);
    const std::set<std::string_view> aboutNone = {"aus dem Sinus", "aus dem Kosinus",
                                                  "aus dem Tangens"};
    for (const TaskKind* kind : AllKinds()) {
        for (int draft = 0; draft < 50; ++draft) {
            const TaskDraft drafted = kind->draw(random);
            EXPECT_EQ(drafted.about.empty(), aboutNone.contains(kind->caption))
                << kind->caption << ": " << drafted.question;
        }
    }
}

TEST(SheetBodies, PairsAreNamedInTheOrderOfTheAlphabet) {
    EXPECT_EQ(Pair("Der Mond", "Die Erde"), "Erde und Mond");
    EXPECT_EQ(Pair("Die Erde", "Der Mond"), "Erde und Mond");
    EXPECT_EQ(Body("Der Polarstern"), "Polarstern");
}

// With fewer bodies than tasks, a body comes again, but never with the same question.
TEST(SheetBodies, KindsWithFewBodiesRepeatNoQuestion) {
    const SheetPage* kepler = FindSheetPage("kepler");
    ASSERT_NE(kepler, nullptr);
    const std::vector<const TaskKind*> kinds = {&kepler->kinds[1]}; // the period of a planet
    const Worksheet eight = DrawWorksheet(kinds, 8, 3);
    std::set<std::string> bodies;
    for (const WorksheetTask& task : eight.tasks) {
        EXPECT_TRUE(bodies.insert(task.about).second) << task.about;
    }
    const Worksheet thirty = DrawWorksheet(kinds, kMostTasks, 3);
    std::set<std::string> questions;
    for (const WorksheetTask& task : thirty.tasks) {
        EXPECT_TRUE(questions.insert(task.question).second) << task.question;
    }
}

// The text the Kepler page writes into its field `field` for these four texts.
std::string KeplerResult(const std::vector<std::string>& texts, std::size_t field) {
    return PageResult("kepler", texts, field);
}

double Value(std::string_view text) {
    return static_cast<double>(ParseNumber(text, ','));
}

// The page's result shows the table's value, to its last digit: the table's seven digits are
// rounded themselves, so a last digit on a tie may come out one higher or lower.
void ExpectShowsTheTablesValue(const std::string& result, std::string_view table) {
    const double shown = Value(FormatFixed(Value(table), 6, 4, ','));
    const double lastDigit = std::max(1e-4, std::pow(10.0, std::floor(std::log10(shown)) - 5));
    EXPECT_LE(std::fabs(Value(result) - shown), lastDigit * 1.0001) << result << " for " << table;
}

TEST(SheetBodies, EveryPlanetGivesTheEarthOneAEAndOneYear) {
    const Planet& earth = Textbook().planets[2];
    ASSERT_EQ(earth.body.nominative, "Die Erde");
    for (const Planet& known : Textbook().planets) {
        if (&known == &earth) {
            continue;
        }
        const std::string period(known.period);
        const std::string radius(known.orbitRadius);
        SCOPED_TRACE(std::string(known.body.nominative));
        EXPECT_EQ(KeplerResult({"1", period, "", radius}, 2), "1,0000"); // r1
        EXPECT_EQ(KeplerResult({"", period, "1", radius}, 0), "1,0000"); // T1
        EXPECT_EQ(KeplerResult({period, "1", radius, ""}, 3), "1,0000"); // r2
        EXPECT_EQ(KeplerResult({period, "", radius, "1"}, 1), "1,0000"); // T2
    }
}

TEST(SheetBodies, APlanetsKeplerValuesAgreeWhateverPlanetItIsComparedWith) {
    for (const Planet& asked : Textbook().planets) {
        for (const Planet& known : Textbook().planets) {
            if (&asked == &known) {
                continue;
            }
            SCOPED_TRACE(std::string(asked.body.nominative) + " beside " +
                         std::string(known.body.nominative));
            const std::string knownPeriod(known.period);
            const std::string knownRadius(known.orbitRadius);
            ExpectShowsTheTablesValue(
                KeplerResult({std::string(asked.period), knownPeriod, "", knownRadius}, 2),
                asked.orbitRadius);
            ExpectShowsTheTablesValue(
                KeplerResult({"", knownPeriod, std::string(asked.orbitRadius), knownRadius}, 0),
                asked.period);
        }
    }
}

} // namespace

// Worksheets: the same number draws the same sheet, every answer is its page's own outcome, no
// drawn task makes its page fail, a sheet asks about each body once, and the planets' data
// agree with Kepler's third law.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "pages/kepler_page.h"
#include "pages/page.h"
#include "worksheets/sheet_random.h"
#include "worksheets/task_text.h"
#include "worksheets/textbook_data.h"
#include "worksheets/worksheet.h"

namespace {

// The loop variable must be a reference: the addresses of copies would be worthless after each
// round.
std::vector<const TaskKind*> AllKinds() {
    std::vector<const SheetPage*> pages;
    for (const SheetPage& page : SheetPages()) {
        pages.push_back(&page);
    }
    return KindsOf(pages);
}

// The questions stand for the sheet when two are compared: same texts in the same order.
std::vector<std::string> Questions(const Worksheet& sheet) {
    std::vector<std::string> questions;
    for (const WorksheetTask& task : sheet.tasks) {
        questions.push_back(task.question);
    }
    return questions;
}

TEST(Worksheet, TheSameNumberDrawsTheSameSheet) {
    const Worksheet first = DrawWorksheet(AllKinds(), 30, 4711);
    const Worksheet again = DrawWorksheet(AllKinds(), 30, 4711);
    // Must be an ASSERT: it also proves that both sheets have as many tasks, which the loop needs
    // to index the second by the first.
    ASSERT_EQ(Questions(first), Questions(again));
    for (std::size_t task = 0; task < first.tasks.size(); ++task) {
        EXPECT_EQ(first.tasks[task].input.texts, again.tasks[task].input.texts);
        EXPECT_EQ(first.tasks[task].answer.writes, again.tasks[task].answer.writes);
    }
}

TEST(Worksheet, AnotherNumberDrawsOtherTasks) {
    const std::vector<std::string> sheet = Questions(DrawWorksheet(AllKinds(), 12, 4711));
    // The neighbouring number and both ends of the allowed range.
    for (std::uint64_t other : {4712ULL, 1ULL, 999999ULL}) {
        EXPECT_NE(Questions(DrawWorksheet(AllKinds(), 12, other)), sheet) << other;
    }
}

TEST(Worksheet, EveryAnswerIsThePagesOutcomeForTheTasksValues) {
    const Worksheet sheet = DrawWorksheet(AllKinds(), 30, 2024);
    for (const WorksheetTask& task : sheet.tasks) {
        EXPECT_EQ(task.input.separator, ',');
        const PageOutcome outcome = Start(task.kind->page(), task.input);
        EXPECT_EQ(task.answer.writes, outcome.writes) << task.question;
        EXPECT_EQ(task.answer.solution, outcome.solution) << task.question;
        EXPECT_FALSE(task.answer.failure) << task.question;
    }
}

TEST(Worksheet, NoTaskOfAThousandSheetsMakesItsPageFail) {
    const std::vector<const TaskKind*> kinds = AllKinds();
    std::set<std::string> pagesSeen;
    for (std::uint64_t number = 1; number <= 1000; ++number) {
        for (const WorksheetTask& task : DrawWorksheet(kinds, 30, number).tasks) {
            ASSERT_TRUE(Answers(task.answer)) << number << ": " << task.question;
            pagesSeen.insert(std::string(task.kind->page().key));
        }
    }
    // Every page of the calculator had its tasks.
    EXPECT_EQ(pagesSeen.size(), CalculatorPages().size());
}

// Drawing again is the safety net; the kinds themselves draft only values their pages answer.
TEST(Worksheet, EveryKindDraftsOnlyTasksItsPageAnswers) {
    // One generator runs on through the kinds, so a kind added or changed alters the drafts of
    // those after it. The fixed seed makes a failure repeatable.
    SheetRandom random(99);
    for (const TaskKind* kind : AllKinds()) {
        for (int draft = 0; draft < 300; ++draft) {
            // Calls the kind directly instead of DrawWorksheet, so a draft its page cannot answer
            // is not replaced by another but fails the test.
            const TaskDraft drafted = kind->draw(random);
            const PageOutcome outcome =
                AnswerOf(*kind, PageInput{drafted.texts, drafted.choice, ','});
            ASSERT_TRUE(Answers(outcome)) << kind->caption << ": " << drafted.question;
        }
    }
}

// A task asks for what its kind says, and the page answers exactly that: a draft that filled
// the wrong field of its page (a radius asked for, its period given in the radius's place)
// leaves no asked control empty, or the page computes another one.
TEST(Worksheet, EveryTaskLeavesWhatItAsksForToItsPageAndThePageWritesIt) {
    SheetRandom random(2027);
    for (const TaskKind* kind : AllKinds()) {
        const PageDescription& page = kind->page();
        ASSERT_FALSE(kind->asks.empty()) << kind->caption;
        for (int draft = 0; draft < 100; ++draft) {
            const TaskDraft drafted = kind->draw(random);
            ASSERT_EQ(drafted.texts.size(), page.fields.size()) << kind->caption;
            const PageOutcome outcome =
                AnswerOf(*kind, PageInput{drafted.texts, drafted.choice, ','});
            bool answered = false;
            for (const AskedControl& asked : kind->asks) {
                const bool leftEmpty =
                    asked.kind == AskedControl::Label || drafted.texts.at(asked.index).empty();
                const bool written = std::any_of(
                    outcome.writes.begin(), outcome.writes.end(),
                    [&](const Write& write) { return write.control == asked.NameIn(page); });
                answered = answered || (leftEmpty && written);
            }
            EXPECT_TRUE(answered) << kind->caption << ": " << drafted.question;
        }
    }
}

TEST(Worksheet, HoldsTheTasksAskedForOfTheKindsChosen) {
    const SheetPage* kepler = FindSheetPage("kepler");
    ASSERT_NE(kepler, nullptr);
    // With a single kind to choose from, a sheet of 30 must draw it again and again. The tasks
    // point to the kind itself, so comparing addresses is enough.
    const std::vector<const TaskKind*> kinds = {&kepler->kinds[0]};
    for (int count : {1, 30}) {
        const Worksheet sheet = DrawWorksheet(kinds, count, 7);
        ASSERT_EQ(sheet.tasks.size(), static_cast<std::size_t>(count));
        for (const WorksheetTask& task : sheet.tasks) {
            EXPECT_EQ(task.kind, &kepler->kinds[0]);
        }
    }
}

TEST(Worksheet, TasksOfOneSheetDifferWhereThereAreEnough) {
    const std::vector<std::string> questions = Questions(DrawWorksheet(AllKinds(), 30, 31));
    // The set drops repeated questions; equal sizes mean that no two are the same.
    EXPECT_EQ(std::set<std::string>(questions.begin(), questions.end()).size(), questions.size());
}

// The values lie just outside the ranges, 1 to 30 tasks and sheet numbers 1 to 999999. An empty
// choice of kinds is refused too, as there is nothing to draw from.
TEST(Worksheet, RefusesCountsNumbersAndChoicesOutOfRange) {
    const std::vector<const TaskKind*> kinds = AllKinds();
    EXPECT_THROW(DrawWorksheet(kinds, 0, 1), Failure);
    EXPECT_THROW(DrawWorksheet(kinds, 31, 1), Failure);
    EXPECT_THROW(DrawWorksheet(kinds, 5, 0), Failure);
    EXPECT_THROW(DrawWorksheet(kinds, 5, 1000000), Failure);
    EXPECT_THROW(DrawWorksheet({}, 5, 1), Failure);
}

// Every tab of the notebooks is found by its key, the name the command line uses, with its
// group's caption and its own, and each tab by its own name.
TEST(Worksheet, FindsItsTabsByTheirCommandLineNames) {
    for (const PageDescription& described : CalculatorPages()) {
        const PageTab tab = TabOf(described);
        const SheetPage* page = FindSheetPage(tab.key);
        ASSERT_NE(page, nullptr) << tab.key;
        EXPECT_EQ(page->group, described.group) << tab.key;
        EXPECT_EQ(page->title, tab.caption) << tab.key;
        EXPECT_FALSE(page->kinds.empty()) << tab.key;
    }
    for (const SheetPage& page : SheetPages()) {
        EXPECT_EQ(FindSheetPage(page.name), &page) << page.name;
    }
    EXPECT_EQ(FindSheetPage("sonne"), nullptr);
}

struct ShownCase {
    const char* typed;
    const char* shown;
};

TEST(TaskText, PrintsTypedNumbersAsATextbook) {
    // Powers of ten get raised digits, and the minus becomes the true minus sign. Six and seven
    // digits are grouped by no-break spaces, while the four of 2440 stay together.
    const ShownCase cases[] = {
        {"5,97E24", "5,97 · 10²⁴"}, {"384400", "384\u00A0400"}, {"1070400", "1\u00A0070\u00A0400"},
        {"-16", "\u221216"},        {"1,88", "1,88"},           {"1,07E-3", "1,07 · 10⁻³"},
        {"2440", "2440"},
    };
    for (const ShownCase& c : cases) {
        EXPECT_EQ(Shown(c.typed), c.shown) << c.typed;
    }
}

// Significant counts digits from the first one and fills up with zeros before the comma: 384412
// with three gives 384000. An exponent stays as it is. WithDecimals counts places after the comma,
// and with 0 the comma goes too.
TEST(TaskText, RoundsAPagesResultAsATextbook) {
    EXPECT_EQ(Significant("1,98281E20", 3), "1,98E20");
    EXPECT_EQ(Significant("1402,4880", 3), "1400");
    EXPECT_EQ(Significant("8,6106", 3), "8,61");
    EXPECT_EQ(Significant("384412", 3), "384000");
    EXPECT_EQ(WithDecimals("7,10827", 2), "7,11");
    EXPECT_EQ(WithDecimals("-279,4", 0), "-279");
}

// A sheet asks about each body and each pair of bodies once, and the planets' data agree with
// Kepler's third law to the four decimals of its page: a task with the Earth answers 1,0000 AE
// and 1,0000 Jahre, and a planet's value comes out the same whatever planet it is compared with.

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
    return PageResult(KeplerPage(), texts, field);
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

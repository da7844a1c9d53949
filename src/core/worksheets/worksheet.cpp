/*
 * Turns the calculator's pages into a list of tabs with their kinds of tasks, and draws sheets
 * from that list. DrawWorksheet checks its arguments, groups the chosen kinds by tab and then
 * fills the sheet one task at a time, handing DrawTask the tasks so far so that repeats can be
 * turned down. A drafted task counts once its own page has been run on its values and has
 * answered. Kinds and tabs are recognised by their address in the one list SheetPages() keeps, so
 * callers must pass pointers into that list, not copies.
 */
#include "worksheets/worksheet.h"

#include <algorithm>
#include <stdexcept>

#include "numeric/failures.h"
#include "worksheets/sheet_random.h"
#include "worksheets/task_kinds.h"

namespace {

// A drawn task that fails, or repeats a question or a body asked about before it, is drawn again;
// after this many draws for one task a body asked about before is let through (the kinds chosen
// have too few), then the same question too; a failure never.
constexpr int kDrawsAvoidingSameBody = 900;
constexpr int kDrawsAvoidingSameQuestion = 950;
constexpr int kMostDraws = 1000;

// The decimal separator of the tasks' values.
constexpr char kSeparator = ',';

// The tabs of the calculator's pages in their order, each with the kinds of the tasks its pages
// answer; a tab without tasks is left out.
std::vector<SheetPage> MakeSheetPages() {
    const std::vector<TaskKind> kinds = AllTaskKinds();
    std::vector<SheetPage> pages;
    for (const PageDescription& page : CalculatorPages()) {
        const PageTab tab = TabOf(page);
        // Only the last tab is compared, so the pages of one tab must follow each other in
        // CalculatorPages(); otherwise the tab would be listed twice and FindSheetPage would reach
        // only the first.
        if (pages.empty() || pages.back().name != tab.key) {
            pages.push_back({tab.key, page.group, tab.caption, {}});
        }
        for (const TaskKind& kind : kinds) {
            if (kind.page().key == page.key) {
                pages.back().kinds.push_back(kind);
            }
        }
    }
    // Done after the loop, since a tab still empty after its first page may get kinds from a later
    // one.
    std::erase_if(pages, [](const SheetPage& page) { return page.kinds.empty(); });
    return pages;
}

// The tab that holds the kind.
const SheetPage& PageOf(const TaskKind* kind) {
    for (const SheetPage& page : SheetPages()) {
        if (!page.kinds.empty() && kind >= page.kinds.data() &&
            kind < page.kinds.data() + page.kinds.size()) {
            return page;
        }
    }
    throw std::logic_error("a kind of task of no worksheet tab");
}

// The chosen kinds by their tabs, the tabs in the order first named, each kind once.
std::vector<std::vector<const TaskKind*>> ByPage(std::span<const TaskKind* const> kinds) {
    std::vector<const SheetPage*> pages;
    std::vector<std::vector<const TaskKind*>> grouped;
    for (const TaskKind* kind : kinds) {
        const SheetPage* page = &PageOf(kind);
        const auto index =
            static_cast<std::size_t>(std::find(pages.begin(), pages.end(), page) - pages.begin());
        // The tab is new when the search ran to the end; both vectors grow together, so one index
        // serves both.
        if (index == pages.size()) {
            pages.push_back(page);
            grouped.emplace_back();
        }
        std::vector<const TaskKind*>& ofPage = grouped[index];
        // A kind listed twice would be drawn twice as often within its tab.
        if (std::find(ofPage.begin(), ofPage.end(), kind) == ofPage.end()) {
            ofPage.push_back(kind);
        }
    }
    return grouped;
}

// Draws 0 to 899 turn down a known question or body, 900 to 949 only a known question, and from
// 950 on nothing counts as a repeat.
bool Repeats(const std::vector<WorksheetTask>& tasks, const TaskDraft& draft, int draw) {
    return std::any_of(tasks.begin(), tasks.end(), [&](const WorksheetTask& task) {
        return (draw < kDrawsAvoidingSameQuestion && task.question == draft.question) ||
               (draw < kDrawsAvoidingSameBody && !draft.about.empty() && task.about == draft.about);
    });
}

WorksheetTask DrawTask(SheetRandom& random, const std::vector<std::vector<const TaskKind*>>& kinds,
                       const std::vector<WorksheetTask>& drawn) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        // With one tab of a single kind and another of nine, the single kind comes up in half of
        // the draws, each of the nine in one of eighteen.
        const auto& page = random.Pick(std::span<const std::vector<const TaskKind*>>(kinds));
        const TaskKind* kind = random.Pick(std::span<const TaskKind* const>(page));
        TaskDraft draft = kind->draw(random);
        // Checked before the page runs and while the draft is still whole; the lines below move
        // its strings out.
        if (Repeats(drawn, draft, draw)) {
            continue;
        }
        PageInput input{std::move(draft.texts), draft.choice, kSeparator};
        PageOutcome answer = AnswerOf(*kind, input);
        if (Answers(answer)) {
            return {kind, std::move(draft.question), std::move(draft.about), std::move(input),
                    std::move(answer)};
        }
    }
    throw std::logic_error("no task drawn that its page answers");
}

} // namespace

std::span<const SheetPage> SheetPages() {
    // Built at the first call and never changed afterwards, so the pointers kept in tasks and
    // compared in PageOf and KindsOf stay valid.
    static const std::vector<SheetPage> pages = MakeSheetPages();
    return pages;
}

const SheetPage* FindSheetPage(std::string_view name) {
    for (const SheetPage& page : SheetPages()) {
        if (page.name == name) {
            return &page;
        }
    }
    return nullptr;
}

bool Answers(const PageOutcome& outcome) {
    return !outcome.failure && !outcome.solution.results.empty();
}

PageOutcome AnswerOf(const TaskKind& kind, const PageInput& input) {
    return Start(kind.page(), input);
}

std::string_view AskedControl::NameIn(const PageDescription& page) const {
    return kind == Field ? page.fields.at(index).name : page.labels.at(index).name;
}

Worksheet DrawWorksheet(std::span<const TaskKind* const> kinds, int taskCount,
                        std::uint64_t number) {
    if (taskCount < kFewestTasks || taskCount > kMostTasks) {
        throw Failure("Die Zahl der Aufgaben muss zwischen " + std::to_string(kFewestTasks) +
                      " und " + std::to_string(kMostTasks) + " liegen");
    }
    if (number < kLowestSheetNumber || number > kHighestSheetNumber) {
        throw Failure("Die Blattnummer muss zwischen " + std::to_string(kLowestSheetNumber) +
                      " und " + std::to_string(kHighestSheetNumber) + " liegen");
    }
    if (kinds.empty()) {
        throw Failure("Wähle mindestens eine Art von Aufgaben aus");
    }
    const std::vector<std::vector<const TaskKind*>> byPage = ByPage(kinds);
    // One generator serves the whole sheet, and rejected draws advance it too, so a change to any
    // kind's drawing can alter all later tasks.
    SheetRandom random(number);
    Worksheet sheet{number, {}};
    for (int task = 0; task < taskCount; ++task) {
        sheet.tasks.push_back(DrawTask(random, byPage, sheet.tasks));
    }
    return sheet;
}

std::vector<const TaskKind*> KindsOf(std::span<const SheetPage* const> pages) {
    std::vector<const TaskKind*> kinds;
    for (const SheetPage& page : SheetPages()) {
        // The tabs' order and repeats in the argument have no effect on the result.
        if (std::find(pages.begin(), pages.end(), &page) != pages.end()) {
            for (const TaskKind& kind : page.kinds) {
                kinds.push_back(&kind);
            }
        }
    }
    return kinds;
}

// Worksheets: tasks drawn at random from the calculator's pages, each answered by its page.
// A sheet number seeds the drawing, so the same number and choice of tasks make the same sheet
// again; the answer of each task is the outcome of its page's "Start" on the task's values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page.h"

class SheetRandom;

// A task as drawn: the question and what the pupil types into the page.
struct TaskDraft {
    std::string question;
    std::vector<std::string> texts; // the page's fields in page order, empty where not given
    int choice = -1;                // the item of the page's radio group, if it has one
    // The body or pair of bodies the task asks about ("Uranus", "Erde und Mond", a star, a town);
    // empty for a task about none (an angle of a given sine). A sheet asks about each once.
    std::string about = {};
};

// A control of a page that a task asks for: one of its fields or of its result labels, by the
// page's own numbers.
struct AskedControl {
    enum Kind { Field, Label } kind;
    std::size_t index;

    // The control's designer name in the page's description.
    std::string_view NameIn(const PageDescription& page) const;
};

inline AskedControl AskedField(std::size_t field) {
    return {AskedControl::Field, field};
}
inline AskedControl AskedLabel(std::size_t label) {
    return {AskedControl::Label, label};
}

// One kind of task: a page and one way through it.
struct TaskKind {
    const PageDescription& (*page)(); // the calculator page that answers it: KeplerPage
    std::string_view caption;         // "Bahnradius gesucht"
    // What the question asks for: each drawn task leaves one of these empty at least, and its
    // answer writes it.
    std::vector<AskedControl> asks;
    TaskDraft (*draw)(SheetRandom& random);
};

// A tab of the calculator's notebooks as worksheets offer it, with its kinds of tasks: a page,
// or the tab of a page's sub-pages ("fotometrisch").
struct SheetPage {
    std::string_view name;  // the tab's key, on the command line: "kepler", "fotometrisch"
    std::string_view group; // the caption of its group's tab: "Gesetze"
    std::string_view title; // the caption of its own tab: "3.Kepl.Gesetz"
    std::vector<TaskKind> kinds;
};

// Every tab with tasks, in the order of the notebooks, from the calculator's pages.
std::span<const SheetPage> SheetPages();

// The tab with this command-line name, or none.
const SheetPage* FindSheetPage(std::string_view name);

struct WorksheetTask {
    const TaskKind* kind;
    std::string question;
    std::string about; // as drafted
    PageInput input;
    PageOutcome answer; // the page's outcome on the input
};

struct Worksheet {
    std::uint64_t number;
    std::vector<WorksheetTask> tasks;
};

inline constexpr int kFewestTasks = 1;
inline constexpr int kMostTasks = 30;
inline constexpr std::uint64_t kLowestSheetNumber = 1;
inline constexpr std::uint64_t kHighestSheetNumber = 999999;

// Whether an outcome answers its task: the page ran without failure and wrote its results.
bool Answers(const PageOutcome& outcome);

// The page's outcome on a drafted task.
PageOutcome AnswerOf(const TaskKind& kind, const PageInput& input);

// Draws a sheet of `taskCount` tasks of the given kinds (each from SheetPages()). Each task
// takes its tab first, every tab of the kinds equally likely, then one of its kinds; a task
// whose page would fail, or that repeats a question or asks about a body or pair of bodies
// asked about before, is drawn again. Only where the kinds chosen have fewer bodies than tasks
// does a body come twice, and never with the same question. Raises a Failure with a German
// message for a count or number out of range or an empty choice.
Worksheet DrawWorksheet(std::span<const TaskKind* const> kinds, int taskCount,
                        std::uint64_t number);

// Every kind of the named tabs, in the order of SheetPages().
std::vector<const TaskKind*> KindsOf(std::span<const SheetPage* const> pages);

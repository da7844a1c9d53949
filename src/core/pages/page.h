// A calculator page as data plus one pure function. The description names the page's controls;
// "Start" turns the texts the pupil typed into an outcome (the texts to write, in order, the
// failure that stopped the run, and the worked solution) that the window applies. Nothing here
// touches a widget.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/worked_solution.h"

// One text the window writes into one of the page's controls (an edit field or a label).
struct Write {
    std::string control;
    std::string text;

    bool operator==(const Write&) const = default;
};

// The four ways a calculation can fail.
enum class FailureKind { InvalidNumber, ZeroDivide, InvalidOperation, Overflow };

// The failure that stopped a run.
struct PageFailure {
    FailureKind kind;
    std::string message;      // the failure's message, without the final "."
    std::string shownMessage; // as the failure box shows it: a long quoted text shortened
    // The field whose text could not be read (no number, or beyond the doubles); empty when
    // the failure arose in a computation.
    std::string field;

    bool operator==(const PageFailure&) const = default;
};

// What one press of "Start" does. The writes are applied in order; when a failure stopped the
// run, the writes before it stay and the failure box shows it.
struct PageOutcome {
    std::vector<Write> writes;
    std::optional<PageFailure> failure;
    WorkedSolution solution;
};

// What "Start" reads: the texts of the page's fields in the order of its description, the item
// chosen in its radio group (-1 when none is chosen or the page has none), and the decimal
// separator of the regional settings.
struct PageInput {
    std::vector<std::string> texts;
    int choice = -1;
    char separator = ',';
};

// What a control is for, where a page is laid out from its description.
enum class ControlRole {
    Given,   // a field the pupil types into, which "Start" may also write
    Result,  // a field or label only "Start" writes
    Message, // the label in which the page tells what it cannot compute
};

// A control that "Start" reads or writes: its designer name, the symbol and unit by which the
// worked solution names its quantity, and what it holds in words.
struct PageControl {
    std::string_view name;     // "Edit60"
    std::string_view symbol;   // "T1"
    std::string_view unit;     // "Jahre"; empty for a quantity without unit
    std::string_view quantity; // "Umlaufzeit des ersten Körpers"
    ControlRole role = ControlRole::Given;
};

class PageRun;

// A tab of a group that holds pages of its own in a notebook: its caption and the name by which
// worksheets and the command line know it.
struct PageTab {
    std::string_view key;     // "fotometrisch"
    std::string_view caption; // "fotometrisch"

    bool Empty() const { return caption.empty(); }
};

// A page's place in the calculator's notebooks, from the outermost: the group's tab, the tab
// between group and page where the page is a sub-page, and the page's own tab.
struct PageDescription {
    // The German name by which worksheets and the command line know it: "kepler",
    // "fallbeschleunigung"; a sub-page's begins with its tab's key.
    std::string_view key;
    std::string_view group; // the caption of its group's tab: "Gesetze"
    PageTab within = {};    // the tab the page is a sub-page of; empty for most pages
    std::string_view title; // the caption of its own tab: "3.Kepl.Gesetz"
    // The fields "Start" reads and writes, in the page's order: the start rule tests and fills
    // them in this order (the first of them, where the page says so), and clearing follows it.
    std::vector<PageControl> fields;
    // The labels "Start" writes besides the fields, if any.
    std::vector<PageControl> labels = {};
    std::string_view choice = {}; // the radio group, if the page has one
    std::string_view startButton; // "Start"
    std::string_view clearButton; // "Leeren" or "Löschen"; empty when the page has none
    // The calculation: reads and writes through the run, may throw a Failure.
    void (*start)(PageRun& run);
    // What the clearing button writes, in order.
    std::vector<Write> clearWrites;
    // A page laid out from its description shows this line above its fields: its formula.
    std::string_view heading = {};
};

// Every page of the calculator, in the order of the notebooks' tabs: the one source of the
// notebooks, their captions and the pages' keys.
std::span<const PageDescription> CalculatorPages();

// The tab of the page's group that shows it: its `within` tab, else the page's own.
PageTab TabOf(const PageDescription& page);

// The page with this key, or none.
const PageDescription* FindPage(std::string_view key);

// "Start": the page's calculation on the input, its failure caught into the outcome.
PageOutcome Start(const PageDescription& page, const PageInput& input);

// "Leeren" / "Löschen": the texts the clearing button writes.
inline const std::vector<Write>& Clear(const PageDescription& page) {
    return page.clearWrites;
}

// "0" into each of the controls, in order: what clear to zero writes.
std::vector<Write> ZeroInto(std::span<const PageControl> controls);

// An empty text into each of the page's fields and labels, in order: what "Leeren" writes on a
// page whose empty fields are not given.
std::vector<Write> EmptyAll(const PageDescription& page);

/*
 * Runs a page's calculation and turns what it did into data for the caller. Start builds a
 * PageRun, calls the page's start function on it and hands back the ordered writes, the worked
 * solution and, when a Failure was thrown, its description. The run works on its own copy of the
 * texts: a write changes that copy and is recorded, so later reads and solution lines see the new
 * text. Lines quoting what was typed must therefore be made before their field is overwritten,
 * result lines after it is written.
 */
#include "pages/page_run.h"

#include <algorithm>
#include <utility>

#include "numeric/failures.h"
#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"
#include "pages/unit_words.h"

namespace {

// The text that the empty-to-zero rule and clear to zero write.
std::string ZeroText() {
    return FormatGeneral(0.0, '.');
}

std::string TrimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Empty or all-blank text ends here; substr would throw on npos as a start.
    if (first == std::string::npos) {
        return {};
    }
    // For "  12 " first is 2 and the last non-blank is 3, so the length is 3 − 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasSignOrPower(const std::string& number) {
    // The typographic minus takes several bytes in UTF-8, so it is compared as a string; in the
    // character set below its single bytes could match parts of other characters. The set finds
    // signs anywhere, so "1E-5" counts too.
    return number.starts_with("−") || number.find(" · 10") != std::string::npos ||
           number.find_first_of("+-Ee") != std::string::npos;
}

// A number as it stands in a formula: in parentheses when it has a sign or a power of ten, so
// that "(−1,5)²" and "(2 · 10³)³" read right.
std::string InParentheses(std::string number) {
    return HasSignOrPower(number) ? "(" + number + ")" : number;
}

FailureKind KindOf(const Failure& failure) {
    if (dynamic_cast<const InvalidNumberFailure*>(&failure) != nullptr) {
        return FailureKind::InvalidNumber;
    }
    if (dynamic_cast<const ZeroDivideFailure*>(&failure) != nullptr) {
        return FailureKind::ZeroDivide;
    }
    if (dynamic_cast<const InvalidOperationFailure*>(&failure) != nullptr) {
        return FailureKind::InvalidOperation;
    }
    // Every other Failure counts as an overflow, so a new failure class needs its own test above.
    return FailureKind::Overflow;
}

// Why a run stopped, in the words of a lesson rather than of the failure box.
std::string Reason(FailureKind kind) {
    switch (kind) {
    case FailureKind::InvalidNumber:
        return "keine Zahl";
    case FailureKind::ZeroDivide:
        return "Division durch null";
    case FailureKind::InvalidOperation:
        return "nicht definierte Rechnung";
    case FailureKind::Overflow:
        return "Zahl zu groß (Überlauf)";
    }
    return {};
}

std::string StoppedNote(const PageRun& run, FailureKind kind) {
    std::string note = "Abbruch: " + Reason(kind);
    // The field being read goes before the risk, because a risk set earlier may still stand while
    // a field is read. Text "abc" in field r gives "Abbruch: keine Zahl: r = „abc“".
    if (run.FieldBeingRead()) {
        const std::size_t field = *run.FieldBeingRead();
        note +=
            ": " + std::string(run.Page().fields[field].symbol) + " = „" + run.Text(field) + "“";
    } else if (!run.CurrentRisk().empty()) {
        note += ": " + run.CurrentRisk();
    }
    return note;
}

} // namespace

// Page and input are kept as references and must outlive the run; only the texts are copied.
PageRun::PageRun(const PageDescription& page, const PageInput& input)
    : page_(page), input_(input), texts_(input.texts), labelTexts_(page.labels.size()) {
    // Missing texts become empty and surplus ones are dropped. With one text per field, an index
    // that passes texts_.at() is also valid for page_.fields.
    texts_.resize(page.fields.size());
}

bool PageRun::Open() {
    return Open(texts_.size());
}

bool PageRun::Open(std::size_t testedFields) {
    return Open(testedFields, texts_.size());
}

bool PageRun::Open(std::size_t testedFields, std::size_t filledFields) {
    bool anyFilled = false;
    // Only a text of length zero is empty here: a single blank counts as filled. With testedFields
    // 0 the answer is false.
    for (std::size_t field = 0; field < testedFields && !anyFilled; ++field) {
        anyFilled = !texts_.at(field).empty();
    }
    if (!anyFilled) {
        return false;
    }
    EmptyToZero(filledFields);
    return true;
}

void PageRun::EmptyToZero(std::size_t filledFields) {
    for (std::size_t field = 0; field < filledFields; ++field) {
        if (texts_.at(field).empty()) {
            // The zero is an ordinary recorded write, so Read and Given then find "0" in the
            // field.
            WriteText(field, ZeroText());
        }
    }
}

std::optional<std::size_t>
PageRun::FirstGiven(std::initializer_list<std::initializer_list<std::size_t>> entries,
                    std::string_view tooLittle) {
    std::size_t index = 0;
    for (const auto& entry : entries) {
        // With entries {0, 1} and {0, 2} and only fields 0 and 2 filled, the first fails and index
        // 1 is returned. A group without fields would always qualify.
        if (std::all_of(entry.begin(), entry.end(),
                        [this](std::size_t field) { return !texts_.at(field).empty(); })) {
            emptyMessage_ = true;
            return index;
        }
        ++index;
    }
    Tell(std::string(tooLittle));
    solution_.note = "Nichts berechnet: " + std::string(tooLittle);
    return std::nullopt;
}

void PageRun::Tell(std::string text) {
    // Cleared first, so that a message written now is not wiped by the next write. Without a
    // message label the text is dropped.
    emptyMessage_ = false;
    for (std::size_t label = 0; label < page_.labels.size(); ++label) {
        if (page_.labels[label].role == ControlRole::Message) {
            WriteLabel(label, std::move(text));
            return;
        }
    }
}

double PageRun::Read(std::size_t field) {
    reading_ = field;
    const double value = HoldAsDouble(ParseNumber(texts_.at(field), Separator()));
    // Reached only on success. When parsing or holding throws, reading_ keeps the field, and Start
    // takes the failure's field name from it.
    reading_.reset();
    return value;
}

double PageRun::WriteFixed(std::size_t field, Extended value, FixedFormat format) {
    // Holding comes before writing, so an overflow leaves the field untouched. The caller gets the
    // held double, not the rounded text, and calculates on with its full digits.
    const double held = HoldAsDouble(value);
    WriteText(field, FormatFixed(held, format.precision, format.digits, Separator()));
    return held;
}

double PageRun::WriteGeneral(std::size_t field, Extended value, int precision) {
    const double held = HoldAsDouble(value);
    WriteText(field, FormatGeneral(held, precision, Separator()));
    return held;
}

void PageRun::WriteText(std::size_t field, std::string text) {
    if (emptyMessage_) {
        Tell({});
    }
    texts_.at(field) = text;
    Record(page_.fields[field].name, std::move(text));
}

void PageRun::WriteLabel(std::size_t label, std::string text) {
    // The message label is exempt because Tell itself writes through here.
    if (emptyMessage_ && page_.labels.at(label).role != ControlRole::Message) {
        Tell({});
    }
    labelTexts_.at(label) = text;
    Record(page_.labels[label].name, std::move(text));
}

double PageRun::WriteLabelGeneral(std::size_t label, Extended value, int precision) {
    const double held = HoldAsDouble(value);
    WriteLabel(label, FormatGeneral(held, precision, Separator()));
    return held;
}

void PageRun::Record(std::string_view control, std::string text) {
    writes_.push_back({std::string(control), std::move(text)});
    // Any recorded write clears the risk, even a zero fill or an emptied message, so a calculation
    // must name its risk after the last write before the risky step.
    risk_.clear();
}

std::string NumberAndUnit(std::string number, std::string_view unit) {
    if (!unit.empty()) {
        const std::string_view inNumber = UnitAfter(number, unit);
        number += ' ';
        number += inNumber;
    }
    return number;
}

std::string PageRun::WithUnit(std::string number, std::size_t field) const {
    return NumberAndUnit(std::move(number), page_.fields.at(field).unit);
}

std::string PageRun::Equation(std::size_t field, Extended value) const {
    return std::string(page_.fields.at(field).symbol) + " = " + WithUnit(Number(value), field);
}

std::string PageRun::Typed(std::size_t field) const {
    return TextbookNumber(TrimmedBlanks(texts_.at(field)), Separator());
}

std::string PageRun::Shown(std::size_t field) const {
    return TextbookNumber(texts_.at(field), Separator());
}

std::string PageRun::Operand(std::size_t field) const {
    return InParentheses(Typed(field));
}

std::string PageRun::NumberOperand(Extended value) const {
    return InParentheses(Number(value));
}

std::string QuantityOperand(std::string number, std::string_view unit) {
    // Tested on the number alone, before it is moved from: in "5 Jahre" the "e" of the unit would
    // otherwise bring parentheses.
    const bool bracketed = HasSignOrPower(number);
    const std::string quantity = NumberAndUnit(std::move(number), unit);
    return bracketed ? "(" + quantity + ")" : quantity;
}

std::string PageRun::OperandWithUnit(std::size_t field) const {
    return QuantityOperand(Typed(field), page_.fields.at(field).unit);
}

void PageRun::Given(std::size_t field) {
    solution_.given.push_back(std::string(page_.fields.at(field).symbol) + " = " +
                              WithUnit(Typed(field), field));
}

void PageRun::Given(std::initializer_list<std::size_t> fields) {
    for (std::size_t field : fields) {
        Given(field);
    }
}

void PageRun::Sought(std::size_t field) {
    const PageControl& control = page_.fields.at(field);
    std::string line(control.symbol);
    if (!control.unit.empty()) {
        line += " in ";
        line += UnitAfterIn(control.unit);
    }
    solution_.sought.push_back(std::move(line));
}

void PageRun::Result(std::size_t field) {
    std::string line =
        std::string(page_.fields.at(field).symbol) + " = " + WithUnit(Shown(field), field);
    // The rounded value is derived from the written text, so the field must be written before this
    // call.
    if (const std::optional<std::string> rounded = RoundedResult(texts_.at(field), Separator())) {
        line += " ≈ " + WithUnit(*rounded, field);
    }
    solution_.results.push_back(std::move(line));
}

void PageRun::LabelResult(std::size_t label) {
    const PageControl& control = page_.labels.at(label);
    // Unlike a field's result, no rounded value follows, however long the text is.
    solution_.results.push_back(
        std::string(control.symbol) + " = " +
        NumberAndUnit(TextbookNumber(labelTexts_[label], Separator()), control.unit));
}

PageOutcome Start(const PageDescription& page, const PageInput& input) {
    PageRun run(page, input);
    PageOutcome outcome;
    try {
        page.start(run);
    } catch (const Failure& failure) {
        // Only Failure is caught; other exceptions, such as out_of_range from a wrong index, leave
        // Start without an outcome.
        const FailureKind kind = KindOf(failure);
        std::string field;
        if (run.FieldBeingRead()) {
            field = page.fields[*run.FieldBeingRead()].name;
        }
        outcome.failure =
            PageFailure{kind, failure.what(), failure.ShownMessage(), std::move(field)};
        // Replaces any note the calculation had set.
        run.Solution().note = StoppedNote(run, kind);
    }
    // Writes made before a failure are returned as well. A page that must change all its results
    // or none has to compute and hold them before its first write.
    outcome.writes = run.TakeWrites();
    outcome.solution = std::move(run.Solution());
    return outcome;
}

std::vector<Write> ZeroInto(std::span<const PageControl> controls) {
    std::vector<Write> writes;
    for (const PageControl& control : controls) {
        writes.push_back({std::string(control.name), ZeroText()});
    }
    return writes;
}

std::vector<Write> EmptyAll(const PageDescription& page) {
    std::vector<Write> writes;
    // Fields come first, then labels, the message line included.
    for (const auto* controls : {&page.fields, &page.labels}) {
        for (const PageControl& control : *controls) {
            writes.push_back({std::string(control.name), {}});
        }
    }
    return writes;
}

const PageDescription* FindPage(std::string_view key) {
    for (const PageDescription& page : CalculatorPages()) {
        if (page.key == key) {
            // Points at the listed entry itself, not a copy. The first match wins, and an unknown
            // key gives null, which callers must test for.
            return &page;
        }
    }
    return nullptr;
}

/*
 * Carries the values of a chained calculation from step to step while writing the fields and the
 * worked solution. The constructor reads the fields into held_, and the steps then replace those
 * numbers through Write or Compute. Begin and End enclose each step: Begin marks where its lines
 * and formulas start, the writes record whether anything shown has changed, and End uses both to
 * shorten a step that only repeats. Results finally reports the fields that were written.
 */
#include "pages/chain_run.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "numeric/numbers.h"

namespace {

// The lines of a step stand indented under its heading.
constexpr const char* kStepIndent = "  ";

} // namespace

ChainRun::ChainRun(PageRun& run)
    : run_(run), written_(run.Page().fields.size()), ownText_(run.Page().fields.size()) {
    // Reads in field order, so that an index into held_ is the field's number.
    for (std::size_t field = 0; field < run.Page().fields.size(); ++field) {
        held_.push_back(run.Read(field));
    }
}

void ChainRun::GivenValues() {
    for (std::size_t field = 0; field < held_.size(); ++field) {
        if (held_[field] != 0) {
            run_.Given(field);
        }
    }
}

void ChainRun::SoughtAllBut(std::span<const std::size_t> given) {
    for (std::size_t field = 0; field < held_.size(); ++field) {
        if (std::find(given.begin(), given.end(), field) == given.end()) {
            run_.Sought(field);
        }
    }
}

void ChainRun::Begin(std::string heading) {
    WorkedSolution& solution = run_.Solution();
    heading_ = std::move(heading);
    solution.calculation.push_back(heading_);
    // Taken after the heading is added, so that End can erase the step's lines and keep the
    // heading.
    firstLine_ = solution.calculation.size();
    firstFormula_ = solution.formulas.size();
    changed_ = false;
}

void ChainRun::Line(const std::string& line) {
    run_.Solution().calculation.push_back(kStepIndent + line);
}

void ChainRun::Formula(std::string formula) {
    std::vector<std::string>& formulas = run_.Solution().formulas;
    if (std::find(formulas.begin(), formulas.end(), formula) == formulas.end()) {
        formulas.push_back(std::move(formula));
    }
}

void ChainRun::End() {
    WorkedSolution& solution = run_.Solution();
    // The first step keeps its lines even if it changed nothing, as there is no earlier step it
    // could repeat.
    if (anyStepEnded_ && !changed_) {
        solution.calculation.erase(
            std::next(solution.calculation.begin(), static_cast<std::ptrdiff_t>(firstLine_)),
            solution.calculation.end());
        solution.formulas.erase(
            std::next(solution.formulas.begin(), static_cast<std::ptrdiff_t>(firstFormula_)),
            solution.formulas.end());
        // With the lines erased, the last entry is the step's heading again.
        solution.calculation.back() += ": ergibt dieselben Werte";
    }
    anyStepEnded_ = true;
}

double ChainRun::Write(std::size_t field, Extended value, FixedFormat format) {
    const double before = held_.at(field);
    const bool showedOwnText = ownText_[field];
    // Both old states are saved above because this line overwrites the held value, and the
    // comparison below needs them.
    held_[field] = run_.WriteFixed(field, value, format);
    const bool sameValue =
        held_[field] == before && std::signbit(held_[field]) == std::signbit(before);
    // Compares what is shown, not only what is held: going from 45.00001 to 45 with four decimals
    // reads "45,0000" both times and is no change. Replacing a text of the page's own always is
    // one.
    changed_ = changed_ || showedOwnText ||
               (!sameValue && run_.Text(field) != FormatFixed(before, format.precision,
                                                              format.digits, run_.Separator()));
    written_[field] = true;
    ownText_[field] = false;
    return held_[field];
}

void ChainRun::WriteText(std::size_t field, std::string text) {
    // Has to look at the field before the new text goes in, or it would find no difference.
    changed_ = changed_ || run_.Text(field) != text;
    run_.WriteText(field, std::move(text));
    written_.at(field) = true;
    ownText_[field] = true;
}

double ChainRun::Compute(std::size_t field, std::string_view formula, const std::string& numbers,
                         Extended value, FixedFormat format) {
    const std::string symbol = Symbol(field);
    Formula(symbol + " = " + std::string(formula));
    // Comes before Write, so that the calculation is already named if the value stops the run.
    run_.Risk(symbol + " = " + numbers);
    const double held = Write(field, value, format);
    Line(symbol + " = " + numbers + " = " + TextWithUnit(field));
    return held;
}

void ChainRun::Results() {
    for (std::size_t field = 0; field < written_.size(); ++field) {
        if (written_[field]) {
            run_.Result(field);
        }
    }
}

std::string ChainRun::Shown(std::size_t field) const {
    // The field's text may be rounded, so after a write the held value is shown, the one later
    // steps calculate with.
    return written_.at(field) ? Number(held_[field]) : run_.Typed(field);
}

std::string ChainRun::Operand(std::size_t field) const {
    return written_.at(field) ? run_.NumberOperand(held_[field]) : run_.Operand(field);
}

std::string ChainRun::From(std::size_t field) const {
    return Symbol(field) + " = " + run_.WithUnit(Shown(field), field);
}

std::string ChainRun::TextWithUnit(std::size_t field) const {
    return run_.WithUnit(run_.Shown(field), field);
}

std::string ChainRun::AsWritten(std::size_t field) const {
    return Symbol(field) + " = " + TextWithUnit(field);
}

const std::string& ChainRun::Constant(Extended value) const {
    for (const auto& [constant, text] : constants_) {
        if (constant == value) {
            return text;
        }
    }
    // The returned reference stays valid when later constants are added, because a deque does not
    // move its elements when it grows at the end.
    return constants_.emplace_back(value, SolutionConstant(value, run_.Separator())).second;
}

std::string ChainRun::Symbol(std::size_t field) const {
    return std::string(run_.Page().fields.at(field).symbol);
}

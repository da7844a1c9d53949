// One run of a page's "Start": the texts as they stand, the writes made so far and the worked
// solution. A page's calculation reads, computes and writes through it and never sees a widget;
// the rules every page shares (the start rule, reading a field, the result writers) live here
// once.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/extended.h"
#include "pages/page.h"

// A fixed-point result format: FormatFixed with these significant digits and decimals.
struct FixedFormat {
    int precision;
    int digits;
};

// Six significant digits and four decimals: the format of most results.
inline constexpr FixedFormat kSixDigitsFourDecimals{6, 4};

// FormatGeneral's own fifteen significant digits: the format of the distance pages' results.
inline constexpr int kFifteenDigits = 15;

// Six significant digits in FormatGeneral: the results of the pages laid out from their
// descriptions.
inline constexpr int kSixDigits = 6;

// "1,88 Jahre": a number followed by its unit, if it has one.
std::string NumberAndUnit(std::string number, std::string_view unit);

// "(3,828 · 10²⁶ W)", "5772 K": a number with its unit as it stands after an operator: in
// parentheses when the number has a sign or a power of ten.
std::string QuantityOperand(std::string number, std::string_view unit);

class PageRun {
public:
    PageRun(const PageDescription& page, const PageInput& input);

    const PageDescription& Page() const { return page_; }
    char Separator() const { return input_.separator; }
    int Choice() const { return input_.choice; }

    // The start rule. The any-field test over the first `testedFields` fields (all of them
    // unless told): when every one is empty, false, and nothing changes. Otherwise the
    // empty-to-zero rule writes "0" into each empty field of the page, in order, and true.
    bool Open();
    bool Open(std::size_t testedFields);
    // The same over the first `testedFields` fields, the empty-to-zero rule over the first
    // `filledFields` only (a page whose results are not filled).
    bool Open(std::size_t testedFields, std::size_t filledFields);
    // The empty-to-zero rule alone, over the first `filledFields` fields: a page without the
    // any-field test.
    void EmptyToZero(std::size_t filledFields);

    // The start rule of the pages laid out from their descriptions: an empty field is not
    // given, any other text is. The entries, each a group of fields, are tried in order; the
    // first whose fields are all given decides and its index is returned; the page's message
    // line is emptied just before the run's first write into another control. When none
    // qualifies, the message line says `tooLittle` (as does the solution's note), nothing else
    // is written and none is returned.
    std::optional<std::size_t>
    FirstGiven(std::initializer_list<std::initializer_list<std::size_t>> entries,
               std::string_view tooLittle);
    // A text of the page's own into its message line, the label of the message role.
    void Tell(std::string text);

    // The field's text as it stands now: as typed, or as this run wrote it.
    const std::string& Text(std::size_t field) const { return texts_.at(field); }

    // ParseNumber of the field's text, held as a double. A text that is no number raises the
    // invalid-number failure, which names this field; a value beyond the doubles overflows.
    double Read(std::size_t field);

    // The result writers: each holds the value as a double (overflowing beyond the doubles),
    // writes it into the field in its format and returns the held value.
    double WriteFixed(std::size_t field, Extended value, FixedFormat format);
    double WriteGeneral(std::size_t field, Extended value, int precision);

    // A text of the page's own into a field ("unendlich") or one of its labels.
    void WriteText(std::size_t field, std::string text);
    void WriteLabel(std::size_t label, std::string text);
    // A result into one of the page's labels, as WriteGeneral writes it into a field.
    double WriteLabelGeneral(std::size_t label, Extended value, int precision);

    // The worked solution that the calculation writes as it goes.
    WorkedSolution& Solution() { return solution_; }

    // "T1 = 1 Jahr": the field's symbol, its text as typed (blanks trimmed) and its unit, as a
    // line of "Gegeben:".
    void Given(std::size_t field);
    void Given(std::initializer_list<std::size_t> fields);
    // "r2 in AE", "T2 in Jahren" as a line of "Gesucht:".
    void Sought(std::size_t field);
    // "r2 = 1,5233 AE": the text last written into the field, with its symbol and unit, as a
    // line of "Ergebnis:"; a text of more than six significant digits is followed by the value
    // to four ("r = 2,65460556197554 pc ≈ 2,655 pc").
    void Result(std::size_t field);
    // The same for one of the page's labels.
    void LabelResult(std::size_t label);

    // Every number below is written as the worked solution shows numbers: in textbook notation
    // ("5,974 · 10²⁴", "−1,5").

    // The field's text as typed, blanks trimmed.
    std::string Typed(std::size_t field) const;
    // The field's text as it stands now.
    std::string Shown(std::size_t field) const;

    // The field's text as typed (blanks trimmed) as it stands in a formula: in parentheses when
    // it has a sign or a power of ten, so that "(−1,5)²" and "(2 · 10³)³" read right.
    std::string Operand(std::size_t field) const;

    // The number as the worked solution shows an intermediate value.
    std::string Number(Extended value) const { return SolutionNumber(value, Separator()); }
    // The same as it stands in a formula: in parentheses when it has a sign or an exponent.
    std::string NumberOperand(Extended value) const;
    // "(−5 km/s)", "70 km/(s·Mpc)": the field's text as typed with its unit, as it stands after
    // an operator: in parentheses when it has a sign or a power of ten.
    std::string OperandWithUnit(std::size_t field) const;
    // A constant of a formula with all its digits.
    std::string Constant(Extended value) const { return SolutionConstant(value, Separator()); }
    // "1,88 Jahre", "1 Jahr": a number with the field's unit, in the number's number.
    std::string WithUnit(std::string number, std::size_t field) const;
    // "Fg = 1,98281 · 10²⁰ N": the field's symbol, an intermediate value and the field's unit.
    std::string Equation(std::size_t field, Extended value) const;

    // What the next step risks, in plain German ("r = 0 km"): when it fails, the worked
    // solution's note names it after the reason. Each result written forgets it.
    void Risk(std::string what) { risk_ = std::move(what); }
    const std::string& CurrentRisk() const { return risk_; }

    // The field being read when a failure arose, if any: the failure names it.
    const std::optional<std::size_t>& FieldBeingRead() const { return reading_; }

    std::vector<Write> TakeWrites() { return std::move(writes_); }

private:
    void Record(std::string_view control, std::string text);

    const PageDescription& page_;
    const PageInput& input_;
    std::vector<std::string> texts_;
    std::vector<std::string> labelTexts_;
    std::vector<Write> writes_;
    WorkedSolution solution_;
    std::optional<std::size_t> reading_;
    std::string risk_;
    // The message line is emptied before the next write into another control.
    bool emptyMessage_ = false;
};

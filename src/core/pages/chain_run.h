// One run of a page whose steps run one after the other, each on the values the earlier ones
// left (the angle, time measures and equation-of-time pages): the values held while it runs,
// and its worked solution step by step. Each step that runs stands under its heading
// ("Schritt 2: aus A = 45,0000 °") with its lines indented below it, each formula is listed
// once, and a later step whose results only repeat the values shown before it is summarised in
// one line.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numeric/extended.h"
#include "pages/page_run.h"

class ChainRun {
public:
    // Reads every field of the page, in page order; a text that cannot be read stops the run.
    explicit ChainRun(PageRun& run);

    PageRun& Run() { return run_; }

    // The value held for the field: as read, or as a step last wrote it.
    double Held(std::size_t field) const { return held_.at(field); }

    // "Gegeben:" each field whose value is not zero, as typed.
    void GivenValues();
    // "Gesucht:" each field but those given.
    void SoughtAllBut(std::span<const std::size_t> given);

    // A step begins under its heading.
    void Begin(std::string heading);
    // A line of the step, indented under its heading.
    void Line(const std::string& line);
    // A formula under "Formel:", unless it is listed already.
    void Formula(std::string formula);
    // The step ends. When it is not the first and every result it wrote shows the value held
    // before it, its lines give way to its heading saying so.
    void End();

    // Holds the value as a double, writes it into the field in its format and returns it.
    double Write(std::size_t field, Extended value, FixedFormat format);
    // A text of the page's own ("unendlich"); the value held stays.
    void WriteText(std::size_t field, std::string text);
    // A result with its formula: "AM = A · 60" under "Formel:", "AM = 45,0000 · 60 = 2700,00 ′"
    // as a line of the step (`numbers` is the formula with the values put in, and any
    // intermediate results). A value beyond the doubles stops the run, naming its calculation.
    double Compute(std::size_t field, std::string_view formula, const std::string& numbers,
                   Extended value, FixedFormat format);
    // "Ergebnis:" every field written, in page order, as it shows now.
    void Results();

    // The field's value as it stands in a heading: as typed, blanks trimmed, or, once a step
    // has written the field, the value held (which its text shows rounded, or not at all when
    // the page wrote a text of its own).
    std::string Shown(std::size_t field) const;
    // The same as it stands in a formula (in parentheses when it has a sign or an exponent).
    std::string Operand(std::size_t field) const;
    // "A = 45,0000 °": the field's symbol, value as shown and unit.
    std::string From(std::size_t field) const;
    // "45,0000 °": the field's text as it stands, with its unit.
    std::string TextWithUnit(std::size_t field) const;
    // "S = 0,00 ″": the field's symbol, text as it stands and unit.
    std::string AsWritten(std::size_t field) const;
    // An intermediate value, the same as it stands in a formula, and a constant with all its
    // digits.
    std::string Number(Extended value) const { return run_.Number(value); }
    std::string NumberOperand(Extended value) const { return run_.NumberOperand(value); }
    const std::string& Constant(Extended value) const;
    // The field's symbol.
    std::string Symbol(std::size_t field) const;

private:
    PageRun& run_;
    std::vector<double> held_;
    std::vector<bool> written_;
    std::vector<bool> ownText_;
    std::string heading_;
    std::size_t firstLine_ = 0;
    std::size_t firstFormula_ = 0;
    bool changed_ = false;
    bool anyStepEnded_ = false;
    // The texts of the constants written so far: the steps repeat the same few many times.
    mutable std::deque<std::pair<Extended, std::string>> constants_;
};

// "Start" of a chain page: the start rule, every field read, the values given, then the steps
// (`Steps(chain).RunAll()` runs them and says whether any ran) and what they wrote. When no step
// ran, the note tells the pupil what to enter.
template <class Steps> void StartChain(PageRun& run, const char* nothingComputed) {
    if (!run.Open()) {
        return;
    }
    ChainRun chain(run);
    chain.GivenValues();
    if (!Steps(chain).RunAll()) {
        run.Solution().note = nothingComputed;
        return;
    }
    chain.Results();
}

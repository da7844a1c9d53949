// The worked solution ("Rechenweg") of one press of "Start", written as a German physics lesson
// writes it: Gegeben – Gesucht – Formel – Rechnung – Ergebnis, with the pupil's own numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/extended.h"

struct WorkedSolution {
    std::vector<std::string> given;    // "T1 = 1 Jahr", the values as typed
    std::vector<std::string> sought;   // "r2 in AE", "T2 in Jahren"
    std::vector<std::string> formulas; // "T1² / T2² = r1³ / r2³", "r2 = ∛(T2² · r1³ / T1²)"
    std::vector<std::string> calculation; // "r2 = ∛(1,88² · 1³ / 1²) AE", "r2 = ∛(3,5344) AE"
    // "r2 = 1,5233 AE", as written into the field ("r = 2,65460556197554 pc ≈ 2,655 pc")
    std::vector<std::string> results;
    // A closing remark: why nothing was computed, or the step reached and why the run stopped
    // ("Abbruch: Division durch null: r = 0 km").
    std::string note;

    bool Empty() const;
    bool operator==(const WorkedSolution&) const = default;
};

// The solution as plain text: each heading that has lines ("Gegeben:", "Gesucht:", "Formel:",
// "Rechnung:", "Ergebnis:") on a line of its own with its lines indented below it, then the
// note. Empty for an empty solution.
std::string SolutionText(const WorkedSolution& solution);

// Every number of a worked solution is written in textbook notation (numeric/textbook_numbers.h):
// "1,98281 · 10²⁰", "−16,72".

// Intermediate values are written with six significant digits.
inline constexpr int kSolutionDigits = 6;

// An intermediate value of a calculation with six significant digits ("3,5344",
// "1,98281 · 10²⁰"), also beyond the range of a double.
std::string SolutionNumber(Extended value, char separator);

// A constant of a formula with all its digits, up to fifteen ("365,25636", "9,461 · 10¹⁵"), as
// the law writes it; from a million and below a hundredth as a power of ten ("6,957 · 10⁸").
std::string SolutionConstant(Extended value, char separator);

// A result as its field shows it, in a number form, to four significant digits ("2,655" for
// "2,65460556197554"), where it has more than six; none otherwise.
std::optional<std::string> RoundedResult(std::string_view written, char separator);

// The worked solution ("Rechenweg") of one press of "Start", written as a German physics lesson
// writes it: Gegeben – Gesucht – Formel – Rechnung – Ergebnis, with the pupil's own numbers.
#pragma once

#include <string>
#include <vector>

#include "numeric/extended.h"

struct WorkedSolution {
    std::vector<std::string> given;    // "T1 = 1 Jahre", the values as typed
    std::vector<std::string> sought;   // "r2 in AE"
    std::vector<std::string> formulas; // "T1² / T2² = r1³ / r2³", "r2 = ∛(T2² · r1³ / T1²)"
    std::vector<std::string> calculation; // "r2 = ∛(1,88² · 1³ / 1²) AE", "r2 = ∛(3,5344) AE"
    std::vector<std::string> results;     // "r2 = 1,5233 AE", exactly as written into the field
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

// An intermediate value of a calculation with six significant digits, in the general form of the
// fields ("3,5344", "1,98281E20"), also beyond the range of a double.
std::string SolutionNumber(Extended value, char separator);

// A constant of a formula with all its digits, up to fifteen ("365,25636", "0,99726957"), as
// the law writes it.
std::string SolutionConstant(Extended value, char separator);

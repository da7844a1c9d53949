// The calculator pages' tests as tables: a page (by its key), the texts typed into its fields,
// and what the page shows after "Start" (the texts of its fields and labels, the failure), or the
// exact writes in order, or the whole worked solution. Every table runs with the decimal comma
// and again with the decimal point.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pages/page.h"
#include "separator_variants.h"

struct ExpectedFailure {
    FailureKind kind;
    std::string message; // written with the decimal comma
    std::string field;   // the field named by an invalid-number failure
};

// The failures of a computation, which name no field.
extern const ExpectedFailure kZeroDivide;
extern const ExpectedFailure kInvalidOperation;
extern const ExpectedFailure kOverflow;

// The invalid-number failure of a text in a field.
ExpectedFailure NoNumber(const char* text, const char* field);

struct PageCase {
    const char* page; // the page's key
    const char* description;
    std::vector<std::string> before; // the fields' texts, in page order
    std::vector<std::string> after;  // the fields' texts after the presses
    int presses = 1;
    std::optional<ExpectedFailure> failure = std::nullopt; // of the last press
    int choice = -1;
    // The labels' texts after the presses, in page order, each starting as "alt". Only a
    // separator between two digits changes with the decimal point.
    std::vector<std::string> labels = {};
};

// The texts a page's controls hold: its fields in page order, its labels after them.
class PageTexts {
public:
    PageTexts(const PageDescription& page, std::vector<std::string> fields);

    PageInput Input(int choice, char separator) const;
    void Apply(const std::vector<Write>& writes);
    // The pupil types a text into the field of this index, between two presses.
    void Type(std::size_t field, std::string text);
    std::vector<std::string> Fields() const;
    std::vector<std::string> Labels() const;

private:
    const PageDescription& page_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// The page with this key; fails the test when there is none.
const PageDescription& PageByKey(const char* key);

// Presses "Start" as each case says, with both separators, and checks what the page shows.
void ExpectCases(const std::vector<PageCase>& cases);

// "Start" once on the texts, with the decimal comma.
PageOutcome StartOn(const char* key, const std::vector<std::string>& texts, int choice = -1);

// The page's texts after one "Start" on the fields' texts.
PageTexts AfterStart(const char* key, const std::vector<std::string>& texts, char separator = ',',
                     int choice = -1);

// The worked solution of one press, written whole, with the decimal comma.
struct SolutionCase {
    const char* page;
    const char* description;
    std::vector<std::string> texts;
    const char* solution;
    int choice = -1;
};

void ExpectSolutions(const std::vector<SolutionCase>& cases);

// Random inputs for checks against a law in closed form.
class RandomValues {
public:
    // Log-uniform between 10^low and 10^high, rounded to the six digits a user might type.
    std::string Next(int low, int high);

private:
    std::mt19937_64 engine_{20261216};
};

// The value of a text written with the decimal comma, as a field holds it.
long double Value(const std::string& text);

// The text "Start" writes last, which is its result; no failure expected.
std::string ResultOf(const char* key, const std::vector<std::string>& texts);

// A result shown with six significant digits and at most four decimals lies within half a unit of
// its last shown digit of the exact value.
void ExpectShows(const std::string& shown, long double exact);

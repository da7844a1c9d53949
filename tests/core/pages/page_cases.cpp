/*
 * Runs the page functions on plain texts and compares what they return with tables of expected
 * results. PageTexts plays the form: it hands its field texts to Start as input and takes the
 * returned writes back, so a second press sees what the first one left. ExpectCases does this for
 * each row under both separators, while StartOn and the helpers built on it make a single start
 * with the comma. RandomValues, Value, ResultOf and ExpectShows serve the checks against closed
 * formulas, where a shown text has to match an exact number within its rounding.
 */
#include "page_cases.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric/numbers.h"

// These are initialized at run time, so a table at namespace scope in another file might copy them
// too early; use them inside test bodies.
const ExpectedFailure kZeroDivide{FailureKind::ZeroDivide, "Gleitkommadivision durch Null", ""};
const ExpectedFailure kInvalidOperation{FailureKind::InvalidOperation,
                                        "Ungültige Gleitkommaoperation", ""};
const ExpectedFailure kOverflow{FailureKind::Overflow, "Gleitkommaüberlauf", ""};

// The typed text is quoted unchanged, blanks included: "5,974 e24" gives '5,974 e24' ist kein
// gültiger Gleitkommawert.
ExpectedFailure NoNumber(const char* text, const char* field) {
    return {FailureKind::InvalidNumber,
            std::string("'") + text + "' ist kein gültiger Gleitkommawert", field};
}

PageTexts::PageTexts(const PageDescription& page, std::vector<std::string> fields) : page_(page) {
    // A shorter list is filled up with empty texts and a longer one is cut, so the loop can index
    // both by field.
    fields.resize(page.fields.size());
    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        texts_[std::string(page.fields[i].name)] = fields[i];
    }
    for (const PageControl& label : page.labels) {
        // A recognizable old text, so a label the page did not write can be told from one it
        // cleared.
        texts_[std::string(label.name)] = "alt";
    }
}

PageInput PageTexts::Input(int choice, char separator) const {
    PageInput input{.texts = Fields(), .choice = choice, .separator = separator};
    return input;
}

void PageTexts::Apply(const std::vector<Write>& writes) {
    for (const Write& write : writes) {
        const auto control = texts_.find(write.control);
        // The assertion leaves only this function: the remaining writes are dropped, and the
        // caller goes on.
        ASSERT_NE(control, texts_.end()) << "a write into " << write.control;
        control->second = write.text;
    }
}

void PageTexts::Type(std::size_t field, std::string text) {
    // at() throws for an index beyond the page's fields instead of adding a control.
    texts_[std::string(page_.fields.at(field).name)] = std::move(text);
}

std::vector<std::string> PageTexts::Fields() const {
    std::vector<std::string> fields;
    for (const PageControl& field : page_.fields) {
        // The order is the page's, not that of the map. The constructor has entered each name, so
        // the lookup finds it.
        fields.push_back(texts_.find(field.name)->second);
    }
    return fields;
}

std::vector<std::string> PageTexts::Labels() const {
    std::vector<std::string> labels;
    for (const PageControl& label : page_.labels) {
        labels.push_back(texts_.find(label.name)->second);
    }
    return labels;
}

const PageDescription& PageByKey(const char* key) {
    const PageDescription* page = FindPage(key);
    if (page == nullptr) {
        ADD_FAILURE() << "no page " << key;
        // Static, because a reference to it is returned.
        static const PageDescription none{};
        return none;
    }
    return *page;
}

namespace {

std::vector<std::string> WithSeparator(std::vector<std::string> texts, char separator) {
    for (std::string& text : texts) {
        // The leading :: reaches the function for a single text; without it this overload would
        // hide that one.
        text = ::WithSeparator(text, separator);
    }
    return texts;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A label's text is a sentence or a composed text: only a separator between two digits is one,
// never the full stop that ends a sentence.
std::vector<std::string> LabelsWithSeparator(std::vector<std::string> labels, char separator) {
    for (std::string& text : labels) {
        // Starting at 1 and stopping before the last character gives each position two neighbours.
        // With the point, "1.000,5" becomes "1,000.5"; with the comma the loop does not run.
        for (std::size_t at = 1; separator == '.' && at + 1 < text.size(); ++at) {
            if ((text[at] == ',' || text[at] == '.') && IsDigit(text[at - 1]) &&
                IsDigit(text[at + 1])) {
                text[at] = text[at] == ',' ? '.' : ',';
            }
        }
    }
    return labels;
}

} // namespace

void ExpectCases(const std::vector<PageCase>& cases) {
    for (char separator : {',', '.'}) {
        for (const PageCase& row : cases) {
            SCOPED_TRACE(std::string(row.page) + ": " + row.description + " with the separator " +
                         separator);
            const PageDescription& page = PageByKey(row.page);
            PageTexts texts(page, WithSeparator(row.before, separator));
            std::optional<PageFailure> failure;
            for (int press = 0; press < row.presses; ++press) {
                const PageOutcome outcome = Start(page, texts.Input(row.choice, separator));
                // Applied even when the start failed, since the zeros written before a failure
                // belong to the expected texts.
                texts.Apply(outcome.writes);
                // Only the failure of the last press is kept.
                failure = outcome.failure;
            }
            EXPECT_EQ(texts.Fields(), WithSeparator(row.after, separator));
            if (!row.labels.empty()) {
                EXPECT_EQ(texts.Labels(), LabelsWithSeparator(row.labels, separator));
            }
            if (row.failure) {
                // Leaves ExpectCases altogether, so the rows after this one are not run.
                ASSERT_TRUE(failure.has_value()) << "no failure";
                EXPECT_EQ(failure->kind, row.failure->kind);
                EXPECT_EQ(failure->message, ::WithSeparator(row.failure->message, separator));
                EXPECT_EQ(failure->field, row.failure->field);
            } else {
                // The message is read only if the expectation fails, that is, when there is a
                // failure to read.
                EXPECT_FALSE(failure.has_value()) << failure->message;
            }
        }
    }
}

PageOutcome StartOn(const char* key, const std::vector<std::string>& texts, int choice) {
    return Start(PageByKey(key), PageInput{.texts = texts, .choice = choice, .separator = ','});
}

PageTexts AfterStart(const char* key, const std::vector<std::string>& texts, char separator,
                     int choice) {
    const PageDescription& page = PageByKey(key);
    PageTexts after(page, texts);
    // The writes are applied whether or not the start failed; a caller interested in the failure
    // needs StartOn.
    after.Apply(Start(page, after.Input(choice, separator)).writes);
    return after;
}

void ExpectSolutions(const std::vector<SolutionCase>& cases) {
    for (const SolutionCase& row : cases) {
        SCOPED_TRACE(std::string(row.page) + ": " + row.description);
        EXPECT_EQ(SolutionText(StartOn(row.page, row.texts, row.choice).solution), row.solution);
    }
}

std::string RandomValues::Next(int low, int high) {
    std::uniform_real_distribution<double> exponent(low, high);
    return FormatGeneral(std::pow(10.0, exponent(engine_)), 6, ',');
}

long double Value(const std::string& text) {
    // Narrowed to double before it is widened again, so formulas start from a double's precision.
    return static_cast<double>(ParseNumber(text, ','));
}

std::string ResultOf(const char* key, const std::vector<std::string>& texts) {
    const PageOutcome outcome = StartOn(key, texts);
    // Not an ASSERT, which cannot be used in a function that returns a value; a failure is
    // recorded and the last write still returned.
    EXPECT_FALSE(outcome.failure.has_value());
    return outcome.writes.empty() ? std::string() : outcome.writes.back().text;
}

void ExpectShows(const std::string& shown, long double exact) {
    // For 1,98281E20 the last digit is worth 10^(20-5) = 1e15; below 10 the four decimals set the
    // limit.
    const long double lastDigit =
        std::max(1e-4L, std::pow(10.0L, std::floor(std::log10(exact)) - 5));
    EXPECT_NEAR(Value(shown), exact, 0.5L * lastDigit * (1 + 1e-9L) + exact * 1e-15L)
        << "shown " << shown;
}

// "Zeitmaße": one span of time in nine measures. Nine steps run in turn, one per measure in page
// order; each whose value is not zero at that moment recomputes the eight others from it, so the
// first measure that is not zero decides and the later steps repeat it with the values derived.
#include <array>
#include <string>

#include "pages/chain_run.h"
#include "pages/day_parts.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/time_measures_page.h"

using namespace time_measures_page;

namespace {

// The page's year of 365.256 days is within a minute of the sidereal year; a sidereal day
// (23 h 56 min 4 s) is shorter than a day, so a day has more than one of them.
constexpr Extended kDaysPerYear = 365.256L;
constexpr Extended kDaysPerSiderealYear = 365.25636L;
constexpr Extended kDaysPerSiderealDay = 0.99726957L;
constexpr Extended kMonthsPerYear = 12;
constexpr Extended kDaysPerWeek = 7;

// A measure's held value or a constant.
struct Term {
    Measure measure; // kMeasureCount for a constant
    Extended constant;
};

constexpr Term Held(Measure measure) {
    return {measure, 0};
}
constexpr Term Constant(Extended value) {
    return {kMeasureCount, value};
}

enum class Operation { Times, Over };

// first · second, or first / second, then that · third or / third when there is a third term:
// evaluated left to right from the values held at that moment.
struct Formula {
    Term first;
    Operation operation;
    Term second;
    Operation nextOperation = Operation::Times;
    Term third = Constant(1);
    bool hasThird = false;
};

constexpr Formula Of(Term first, Operation operation, Term second) {
    return {first, operation, second};
}
constexpr Formula Of(Term first, Operation operation, Term second, Operation nextOperation,
                     Term third) {
    return {first, operation, second, nextOperation, third, true};
}

constexpr Operation kTimes = Operation::Times;
constexpr Operation kOver = Operation::Over;

// Each measure from the value it is counted in, as the chain down from the years computes it:
// the year measures and the days from the years, the sidereal days and hours from the days,
// the minutes from the hours, the seconds from the minutes.
constexpr std::array<Formula, kMeasureCount> kFromYearsDown = {{
    {},
    Of(Constant(kDaysPerYear), kTimes, Held(kYears), kOver, Constant(kDaysPerSiderealYear)),
    Of(Held(kYears), kTimes, Constant(kMonthsPerYear)),
    Of(Constant(kDaysPerYear), kTimes, Held(kYears), kOver, Constant(kDaysPerWeek)),
    Of(Constant(kDaysPerYear), kTimes, Held(kYears)),
    Of(Held(kDays), kOver, Constant(kDaysPerSiderealDay)),
    Of(Held(kDays), kTimes, Constant(kHoursPerDay)),
    Of(Held(kHours), kTimes, Constant(kMinutesPerUnit)),
    Of(Held(kMinutes), kTimes, Constant(kMinutesPerUnit)),
}};

struct Derivation {
    Measure measure;
    Formula formula;
};

// The way back up: the year measures and the days give the years; the sidereal days, hours,
// minutes and seconds give the days.
constexpr std::array<Derivation, kMeasureCount> kUpToYears = {{
    {kYears, {}},
    {kYears, Of(Held(kSiderealYears), kTimes, Constant(kDaysPerSiderealYear), kOver,
                Constant(kDaysPerYear))},
    {kYears, Of(Held(kMonths), kOver, Constant(kMonthsPerYear))},
    {kYears, Of(Held(kWeeks), kOver, Constant(kDaysPerYear), kTimes, Constant(kDaysPerWeek))},
    {kYears, Of(Held(kDays), kOver, Constant(kDaysPerYear))},
    {kDays, Of(Held(kSiderealDays), kTimes, Constant(kDaysPerSiderealDay))},
    {kDays, Of(Held(kHours), kOver, Constant(kHoursPerDay))},
    {kDays, Of(Held(kMinutes), kOver, Constant(kMinutesPerDay))},
    {kDays, Of(Held(kSeconds), kOver, Constant(kSecondsPerDay))},
}};

// The results are written with six significant digits and four decimals.
class TimeSteps {
public:
    explicit TimeSteps(ChainRun& chain) : chain_(chain) {}

    // All nine steps in turn; whether any ran.
    bool RunAll() {
        bool ran = false;
        for (std::size_t given = kYears; given < kMeasureCount; ++given) {
            if (chain_.Held(given) != 0) {
                if (!ran) {
                    const std::size_t deciding[] = {given};
                    chain_.SoughtAllBut(deciding);
                }
                ConvertFrom(static_cast<Measure>(given));
                ran = true;
            }
        }
        return ran;
    }

private:
    // Recomputes the eight other measures from the given one, each written before the next is
    // computed: first up to the years (through the days for the measures of the day), then down
    // from the years to every measure not yet written.
    void ConvertFrom(Measure given) {
        chain_.Begin("Schritt " + std::to_string(given + 1) + ": aus " + chain_.From(given));
        std::array<bool, kMeasureCount> written{};
        written[given] = true;
        for (Measure measure = given; measure != kYears;) {
            const Derivation& up = kUpToYears[measure];
            Compute(up.measure, up.formula);
            written[up.measure] = true;
            measure = up.measure;
        }
        for (std::size_t index = kSiderealYears; index < kMeasureCount; ++index) {
            const auto measure = static_cast<Measure>(index);
            if (!written[measure]) {
                Compute(measure, kFromYearsDown[measure]);
            }
        }
        chain_.End();
    }

    void Compute(Measure measure, const Formula& formula) {
        Extended value = Apply(formula.operation, Value(formula.first), Value(formula.second));
        std::string numbers =
            Shown(formula.first) + Sign(formula.operation) + Shown(formula.second);
        std::string symbols =
            Symbol(formula.first) + Sign(formula.operation) + Symbol(formula.second);
        if (formula.hasThird) {
            numbers += Sign(formula.nextOperation) + Shown(formula.third) + " = " +
                       chain_.NumberOperand(value) + Sign(formula.nextOperation) +
                       Shown(formula.third);
            symbols += Sign(formula.nextOperation) + Symbol(formula.third);
            value = Apply(formula.nextOperation, value, Value(formula.third));
        }
        chain_.Compute(measure, symbols, numbers, value, kSixDigitsFourDecimals);
    }

    static Extended Apply(Operation operation, Extended a, Extended b) {
        return operation == Operation::Times ? Multiply(a, b) : Divide(a, b);
    }
    static std::string Sign(Operation operation) {
        return operation == Operation::Times ? " · " : " / ";
    }

    Extended Value(const Term& term) const {
        return term.measure == kMeasureCount ? term.constant : chain_.Held(term.measure);
    }
    std::string Shown(const Term& term) const {
        return term.measure == kMeasureCount ? chain_.Constant(term.constant)
                                             : chain_.Operand(term.measure);
    }
    std::string Symbol(const Term& term) const {
        return term.measure == kMeasureCount ? chain_.Constant(term.constant)
                                             : chain_.Symbol(term.measure);
    }

    ChainRun& chain_;
};

void Start(PageRun& run) {
    StartChain<TimeSteps>(run, "Nichts berechnet: Gib eine Zeitspanne in einem der Maße an "
                               "(nicht 0).");
}

PageDescription Describe() {
    PageDescription page{
        .key = "zeitmasse",
        .group = kConversionsGroup,
        .title = "Zeitmaße",
        .fields = {{"Edit36", "Y", "Jahre", "Zeitspanne Y in Jahren"},
                   {"Edit37", "SY", "Sternjahre", "Zeitspanne SY in Sternjahren"},
                   {"Edit38", "Mo", "Monate", "Zeitspanne Mo in Monaten"},
                   {"Edit39", "W", "Wochen", "Zeitspanne W in Wochen"},
                   {"Edit40", "D", "d", "Zeitspanne D in Tagen"},
                   {"Edit41", "SD", "Sterntage", "Zeitspanne SD in Sterntagen"},
                   {"Edit42", "H", "h", "Zeitspanne H in Stunden"},
                   {"Edit43", "Mi", "min", "Zeitspanne Mi in Minuten"},
                   {"Edit44", "S", "s", "Zeitspanne S in Sekunden"}},
        .labels = {},
        .choice = {},
        .startButton = "Button18",
        .clearButton = "Button17",
        .start = Start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    return page;
}

} // namespace

const PageDescription& TimeMeasuresPage() {
    static const PageDescription page = Describe();
    return page;
}

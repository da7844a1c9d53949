// "Zeitgleichung": from a date, a clock time in MEZ and a longitude, the day number, the
// equation of time, UTC, the local time correction, the mean and true local times and the
// sidereal time, each written into its label when the inputs it needs are not zero.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "numeric/numbers.h"
#include "numeric/textbook_numbers.h"
#include "pages/chain_run.h"
#include "pages/day_parts.h"
#include "pages/equation_of_time_page.h"
#include "pages/page_groups.h"
#include "pages/page_run.h"
#include "pages/unit_words.h"

using namespace equation_of_time_page;

namespace {

// Days before the first of each month in a common year; there is no leap day.
constexpr std::array<int, 12> kDaysBeforeMonth = {0,   31,  59,  90,  120, 151,
                                                  181, 212, 243, 273, 304, 334};

// E = A1 sin(R1 N + P1) - A2 sin(R2 N - P2), in minutes, the sines taking radians.
constexpr Extended kFirstAmplitude = -10.512L;
constexpr Extended kFirstRate = 0.03343L;
constexpr Extended kFirstPhase = 0.5474L;
constexpr Extended kSecondAmplitude = 8.04L;
constexpr Extended kSecondRate = 0.018234L;
constexpr Extended kSecondPhase = 0.1939L;

constexpr Extended kMezMeridianEast = 15;          // degrees
constexpr Extended kTimeMinutesPerDegreeOfArc = 4; // the earth turns a degree in 4 minutes
constexpr Extended kHourMezIsAheadOfUtc = 1;       // MEZ = UTC + 1 h

// The sidereal time at 0 h UTC counts from this day number, gaining a fixed amount a day.
constexpr Extended kSiderealZeroDay = 264;
constexpr Extended kSiderealHoursGainedPerDay = 0.06571L;
constexpr Extended kDaysPerCommonYear = 365;

const char* const kNextDay = "einen Tag weiterzählen";

// Minutes of local time ahead of MEZ, (-15 - longitude) x 4: positive east of the MEZ
// meridian, negative west of it.
struct MinutesAheadOfMez {
    Extended degreesEastOfMez;
    Extended minutes;
};

MinutesAheadOfMez CorrectionAt(double longitude) {
    const Extended degrees = Subtract(-kMezMeridianEast, longitude);
    return {degrees, Multiply(degrees, kTimeMinutesPerDegreeOfArc)};
}

struct ClockTime {
    double hours;
    double minutes;
};

// Carries whole hours out of the minutes, then whole days out of the hours, until the minutes
// lie in [0, 60) and the hours in [0, 24). Any number of hours and days goes in one carry:
// fmod is exact, so even the minutes of a huge longitude give their exact whole hours, and a
// time one carry away from the range gets exactly the single correction (minutes plus or minus
// 60 with the hour one less or more, hours plus or minus 24). Returns whether the hours passed
// 24, so that a day is to be counted forward.
bool CarryIntoRange(ClockTime& time) {
    while (time.minutes < 0 || time.minutes >= kMinutesPerUnit) {
        const Extended minutesOfDay = std::fmod(Extended{time.minutes}, kMinutesPerDay);
        Extended minutes = std::fmod(Extended{time.minutes}, kMinutesPerUnit);
        // Exact: a whole number of hours in (-24, 24).
        Extended hours = Divide(Subtract(minutesOfDay, minutes), kMinutesPerUnit);
        if (minutes < 0) {
            // A tiny negative value can round up to 60 here: the next round carries it.
            minutes = Add(minutes, kMinutesPerUnit);
            hours = Subtract(hours, 1);
        }
        time.minutes = HoldAsDouble(minutes);
        time.hours = HoldAsDouble(Add(time.hours, hours));
    }
    const bool dayForward = time.hours >= kHoursPerDay;
    while (time.hours < 0 || time.hours >= kHoursPerDay) {
        Extended hours = std::fmod(Extended{time.hours}, kHoursPerDay);
        if (hours < 0) {
            hours = Add(hours, kHoursPerDay);
        }
        time.hours = HoldAsDouble(hours);
    }
    return dayForward;
}

struct ClockText {
    std::string text; // "12:5 Uhr"
    bool dayForward;  // minutes shown as a full hour turned 23 into 0
};

// "12:5 Uhr": hours and minutes as whole numbers without leading zeros. Minutes that round to
// 60 show as 0 with one hour more, 23 becoming 0.
ClockText ComposeClockText(ClockTime time, char separator) {
    bool dayForward = false;
    const auto whole = [separator](double value) { return FormatFixed(value, 2, 0, separator); };
    if (whole(time.minutes) == whole(kMinutesPerUnit)) {
        time.minutes = 0;
        const double hours = time.hours;
        time.hours = HoldAsDouble(Add(hours, 1));
        if (hours < kHoursPerDay && time.hours >= kHoursPerDay) {
            time.hours = HoldAsDouble(Subtract(time.hours, kHoursPerDay));
            dayForward = true;
        }
    }
    return {whole(time.hours) + ":" + whole(time.minutes) + " Uhr", dayForward};
}

// The five steps over the values read, each writing its labels when its inputs are not zero.
// Values of steps that do not run stay 0, and later steps test them.
class EquationOfTimeSteps {
public:
    explicit EquationOfTimeSteps(ChainRun& chain)
        : chain_(chain), run_(chain.Run()), day_(chain.Held(kDay)), month_(chain.Held(kMonth)),
          hour_(chain.Held(kHour)), minute_(chain.Held(kMinute)),
          longitude_(chain.Held(kLongitude)) {}

    // Whether any step ran.
    bool RunAll() {
        const bool dateGiven = day_ != 0 || month_ != 0;
        const bool timeGiven = hour_ != 0 || minute_ != 0;
        const bool longitudeGiven = longitude_ != 0;
        SoughtFor(dateGiven, {kDayNumberLabel, kEquationLabel});
        SoughtFor(timeGiven, {kUtcLabel});
        SoughtFor(longitudeGiven, {kCorrectionLabel});
        SoughtFor(longitudeGiven && timeGiven, {kMeanLocalLabel});
        SoughtFor(longitudeGiven && timeGiven && dateGiven, {kTrueLocalLabel});
        SoughtFor(dateGiven && timeGiven, {kSiderealLabel});
        if (dateGiven) {
            DayNumberAndEquationOfTime();
        }
        if (timeGiven) {
            Utc();
        }
        if (longitudeGiven) {
            LocalTimeCorrection();
        }
        if (longitudeGiven && timeGiven) {
            MeanAndTrueLocalTime();
        }
        if (dateGiven && timeGiven) {
            SiderealTime();
        }
        run_.Solution().results = std::move(results_);
        return dateGiven || timeGiven || longitudeGiven;
    }

private:
    // Step 1: the day number N, 0 when the month is not a whole number from 1 to 12, and the
    // equation of time E from it.
    void DayNumberAndEquationOfTime() {
        chain_.Begin("Schritt 1: Tag Nr. und Zeitgleichung aus " + chain_.From(kDay) + ", " +
                     chain_.From(kMonth));
        chain_.Formula("N = T + Tage vor dem 1. des Monats Mo (ohne Schalttag)");
        for (int number = 1; number <= 12; ++number) {
            if (month_ == number) {
                dayNumber_ = HoldAsDouble(Add(day_, kDaysBeforeMonth[number - 1]));
                chain_.Line("N = " + chain_.Operand(kDay) + " + " +
                            std::to_string(kDaysBeforeMonth[number - 1]) + " = " +
                            Number(dayNumber_));
            }
        }
        if (dayNumber_ == 0) {
            chain_.Line("Mo = " + chain_.Shown(kMonth) + " ist kein Monat von 1 bis 12: N = 0");
        }
        const std::string dayNumberText = FormatGeneral(dayNumber_, 4, run_.Separator());
        Publish(kDayNumberLabel, " =", dayNumberText, " Tage");

        chain_.Formula("E = " + Constant(kFirstAmplitude) + " · sin(" + Constant(kFirstRate) +
                       " · N + " + Constant(kFirstPhase) + ") − " + Constant(kSecondAmplitude) +
                       " · sin(" + Constant(kSecondRate) + " · N − " + Constant(kSecondPhase) +
                       ") (in min, sin im Bogenmaß)");
        const std::string n = Operand(dayNumber_);
        chain_.Line("E = " + Constant(kFirstAmplitude) + " · sin(" + Constant(kFirstRate) + " · " +
                    n + " + " + Constant(kFirstPhase) + ") − " + Constant(kSecondAmplitude) +
                    " · sin(" + Constant(kSecondRate) + " · " + n + " − " + Constant(kSecondPhase) +
                    ")");
        const Extended firstAngle = Add(Multiply(kFirstRate, dayNumber_), kFirstPhase);
        const Extended secondAngle = Subtract(Multiply(kSecondRate, dayNumber_), kSecondPhase);
        chain_.Line("= " + Constant(kFirstAmplitude) + " · sin(" + Number(firstAngle) + ") − " +
                    Constant(kSecondAmplitude) + " · sin(" + Number(secondAngle) + ")");
        const Extended firstSine = Sine(firstAngle);
        const Extended secondSine = Sine(secondAngle);
        chain_.Line("= " + Constant(kFirstAmplitude) + " · " + Operand(firstSine) + " − " +
                    Constant(kSecondAmplitude) + " · " + Operand(secondSine));
        const Extended first = Multiply(kFirstAmplitude, firstSine);
        const Extended second = Multiply(kSecondAmplitude, secondSine);
        chain_.Line("= " + Number(first) + " − " + Operand(second));
        equation_ = HoldAsDouble(Subtract(first, second));
        const std::string equationText = MinutesText(equation_);
        chain_.Line("= " + Shown(equationText) + " min");
        Publish(kEquationLabel, "  ", equationText, " min");
    }

    // Step 2: UTC, an hour behind MEZ.
    void Utc() {
        chain_.Begin("Schritt 2: Weltzeit aus " + chain_.From(kHour) + ", " + chain_.From(kMinute));
        chain_.Formula("UTC = MEZ − 1 h");
        utc_.hours = HoldAsDouble(Subtract(hour_, kHourMezIsAheadOfUtc));
        utc_.minutes = minute_;
        std::string sum = "UTC = " + Hours(chain_.Shown(kHour), chain_.Shown(kMinute)) + " − " +
                          Constant(kHourMezIsAheadOfUtc) + " h";
        if (utc_.hours < 0) {
            sum += " = " + Hours(utc_) + " + " + Constant(kHoursPerDay) + " h";
            utc_.hours = HoldAsDouble(Add(utc_.hours, kHoursPerDay));
        }
        const std::string text = ComposeClockText(utc_, run_.Separator()).text;
        Clock(sum, utc_, utc_, text);
        Publish(kUtcLabel, " ", text);
    }

    // Step 3: the local time correction K, minutes of local time ahead of MEZ: positive east of
    // the MEZ meridian, negative west of it.
    void LocalTimeCorrection() {
        chain_.Begin("Schritt 3: Ortszeitkorrektur aus " + chain_.From(kLongitude));
        chain_.Formula("K = (" + Constant(-kMezMeridianEast) + " − λ) · " +
                       Constant(kTimeMinutesPerDegreeOfArc) + " min");
        const MinutesAheadOfMez correction = CorrectionAt(longitude_);
        run_.Risk("K = " + Number(correction.minutes) + " min");
        const std::string correctionText = MinutesText(HoldAsDouble(correction.minutes));
        chain_.Line("K = (" + Constant(-kMezMeridianEast) + " − " + chain_.Operand(kLongitude) +
                    ") · " + Constant(kTimeMinutesPerDegreeOfArc) +
                    " min = " + Operand(correction.degreesEastOfMez) + " · " +
                    Constant(kTimeMinutesPerDegreeOfArc) + " min = " + Shown(correctionText) +
                    " min");
        Publish(kCorrectionLabel, " ", correctionText, " min");
    }

    // Step 4: the mean local time MOZ = MEZ + K, and the true local time WOZ = MOZ + E.
    void MeanAndTrueLocalTime() {
        chain_.Begin("Schritt 4: Ortszeit aus MEZ und K");
        chain_.Formula("MOZ = MEZ + K");
        const double correction = HoldAsDouble(CorrectionAt(longitude_).minutes);
        const std::string sum = "MOZ = " + Hours(chain_.Shown(kHour), chain_.Shown(kMinute)) +
                                " + " + Operand(correction) + " min";
        run_.Risk(sum);
        ClockTime local{hour_, HoldAsDouble(Add(minute_, correction))};
        const ClockTime mean = local;
        CarryIntoRange(local);
        const std::string meanText = ComposeClockText(local, run_.Separator()).text;
        Clock(sum, mean, local, meanText);
        Publish(kMeanLocalLabel, " ", meanText);
        if (equation_ == 0) {
            chain_.Line("keine WOZ ohne Zeitgleichung (E = 0)");
            return;
        }
        chain_.Formula("WOZ = MOZ + E");
        const std::string trueSum = "WOZ = " + Hours(local) + " + " + Operand(equation_) + " min";
        local.minutes = HoldAsDouble(Add(local.minutes, equation_));
        const ClockTime uncarried = local;
        CarryIntoRange(local);
        const std::string trueText = ComposeClockText(local, run_.Separator()).text;
        Clock(trueSum, uncarried, local, trueText);
        Publish(kTrueLocalLabel, " ", trueText);
    }

    // Step 5: the sidereal time from the day number and UTC, without the longitude.
    void SiderealTime() {
        chain_.Begin("Schritt 5: Sternzeit aus N und UTC");
        if (dayNumber_ == 0 || (utc_.hours == 0 && utc_.minutes == 0)) {
            chain_.Line(dayNumber_ == 0 ? "keine Sternzeit für N = 0"
                                        : "keine Sternzeit für UTC = 0:0 Uhr");
            return;
        }
        chain_.Formula("S0 = (N − " + Constant(kSiderealZeroDay) + ") · " +
                       Constant(kSiderealHoursGainedPerDay) + " h, vor Tag " +
                       Constant(kSiderealZeroDay) + ": (N − " + Constant(kSiderealZeroDay) + " + " +
                       Constant(kDaysPerCommonYear) + ") · " +
                       Constant(kSiderealHoursGainedPerDay) + " h");
        chain_.Formula("θ = S0 + UTC");
        const Extended daysFromZero = Subtract(dayNumber_, kSiderealZeroDay);
        const std::string n = Operand(dayNumber_);
        double atZeroUtc = 0;
        if (daysFromZero >= 0) {
            atZeroUtc = HoldAsDouble(Multiply(kSiderealHoursGainedPerDay, daysFromZero));
            chain_.Line("S0 = (" + n + " − " + Constant(kSiderealZeroDay) + ") · " +
                        Constant(kSiderealHoursGainedPerDay) + " = " + Operand(daysFromZero) +
                        " · " + Constant(kSiderealHoursGainedPerDay) + " = " + Number(atZeroUtc) +
                        " h");
        } else {
            const Extended daysOfYear = Add(daysFromZero, kDaysPerCommonYear);
            atZeroUtc = HoldAsDouble(Multiply(daysOfYear, kSiderealHoursGainedPerDay));
            chain_.Line("S0 = (" + n + " − " + Constant(kSiderealZeroDay) + " + " +
                        Constant(kDaysPerCommonYear) + ") · " +
                        Constant(kSiderealHoursGainedPerDay) + " = " + Operand(daysOfYear) + " · " +
                        Constant(kSiderealHoursGainedPerDay) + " = " + Number(atZeroUtc) + " h");
        }
        const Extended sum = Add(atZeroUtc, utc_.hours);
        chain_.Line("S0 + UTC = " + Number(atZeroUtc) + " h + " + Hours(utc_) + " = " +
                    Number(sum) + " h + " + Number(utc_.minutes) + " min");
        const Extended wholeHours = IntegerPart(sum);
        const Extended fraction = Subtract(sum, wholeHours);
        ClockTime sidereal{HoldAsDouble(wholeHours),
                           HoldAsDouble(Add(Multiply(fraction, kMinutesPerUnit), utc_.minutes))};
        const ClockTime uncarried = sidereal;
        const bool passedMidnight = CarryIntoRange(sidereal);
        const ClockText text = ComposeClockText(sidereal, run_.Separator());
        Clock("θ = " + Number(wholeHours) + " h + " + Operand(fraction) + " · " +
                  Constant(kMinutesPerUnit) + " min + " + Operand(utc_.minutes) + " min",
              uncarried, sidereal, text.text);
        if (passedMidnight || text.dayForward) {
            chain_.Line("über 24 Uhr hinaus: " + std::string(kNextDay));
            run_.WriteLabel(kNextDayLabel, kNextDay);
            results_.push_back(kNextDay);
        }
        Publish(kSiderealLabel, " ", text.text);
    }

    // "MOZ = 12 h 0 min + (-6,4) min = 12 h -6,4 min = 11 h 53,6 min ≈ 11:54 Uhr": a sum of
    // clock times, its value, the value brought into the day if that changed it, and the text.
    void Clock(const std::string& sum, const ClockTime& uncarried, const ClockTime& carried,
               const std::string& text) {
        std::string line = sum + " = " + Hours(uncarried);
        if (Hours(carried) != Hours(uncarried)) {
            line += " = " + Hours(carried);
        }
        chain_.Line(line + " ≈ " + Shown(text));
    }

    // "11 h 53,6 min".
    std::string Hours(const ClockTime& time) const {
        return Hours(Number(time.hours), Number(time.minutes));
    }
    static std::string Hours(const std::string& hours, const std::string& minutes) {
        return hours + " h " + minutes + " min";
    }

    // The label's text: its lead, the value as shown and its unit; the value as a result.
    void Publish(Label label, const char* lead, const std::string& shown, const char* unit = "") {
        run_.WriteLabel(label, lead + shown + unit);
        const PageControl& control = run_.Page().labels[label];
        const std::string_view unitWord = std::string_view(unit).substr(unit[0] == ' ' ? 1 : 0);
        std::string result = std::string(control.symbol) + " = " + Shown(shown);
        if (!unitWord.empty()) {
            result += " ";
            result += UnitAfter(Shown(shown), unitWord);
        }
        results_.push_back(std::move(result));
    }

    // "Gesucht:" the labels of a step that runs.
    void SoughtFor(bool runs, std::initializer_list<Label> labels) {
        for (Label label : labels) {
            if (runs) {
                const PageControl& control = run_.Page().labels[label];
                std::string line(control.symbol);
                if (!control.unit.empty()) {
                    line += " in " + std::string(UnitAfterIn(control.unit));
                }
                run_.Solution().sought.push_back(line + " (" + std::string(control.quantity) + ")");
            }
        }
    }

    // A number or a clock text ("23:-1 Uhr") of a label as the solution shows numbers.
    std::string Shown(const std::string& text) const {
        const std::string clock = " Uhr";
        const auto colon = text.find(':');
        if (colon == std::string::npos || !text.ends_with(clock)) {
            return TextbookNumber(text, run_.Separator());
        }
        return Shown(text.substr(0, colon)) + ":" +
               Shown(text.substr(colon + 1, text.size() - clock.size() - colon - 1)) + clock;
    }

    std::string MinutesText(double minutes) const {
        return FormatFixed(minutes, 4, 2, run_.Separator());
    }
    std::string Number(Extended value) const { return chain_.Number(value); }
    std::string Operand(Extended value) const { return chain_.NumberOperand(value); }
    std::string Constant(Extended value) const { return chain_.Constant(value); }

    ChainRun& chain_;
    PageRun& run_;
    double day_, month_, hour_, minute_, longitude_;
    double dayNumber_ = 0;
    double equation_ = 0;
    ClockTime utc_{0, 0};
    // "Ergebnis:" once every step has run.
    std::vector<std::string> results_;
};

void Start(PageRun& run) {
    StartChain<EquationOfTimeSteps>(run,
                                    "Nichts berechnet: Gib ein Datum, eine Uhrzeit (MEZ) oder eine "
                                    "Länge an (nicht 0).");
}

PageDescription Describe() {
    PageDescription page{
        .key = "zeitgleichung",
        .group = kConversionsGroup,
        .title = "Zeitgleichung",
        .fields = {{"Edit55", "T", "", "Tag T des Datums"},
                   {"Edit56", "Mo", "", "Monat Mo des Datums, 1 bis 12"},
                   {"Edit57", "h", "h", "Stunde h der Uhrzeit in MEZ"},
                   {"Edit58", "m", "min", "Minute m der Uhrzeit in MEZ"},
                   {"Edit59", "λ", "°", "geographische Länge λ in Grad, östliche Länge negativ"}},
        .labels = {{"Label119", "N", "Tage", "Tag Nr. im Jahr"},
                   {"Label120", "E", "min", "Zeitgleichung"},
                   {"Label121", "UTC", "", "Weltzeit"},
                   {"Label122", "K", "min", "Ortszeitkorrektur"},
                   {"Label123", "MOZ", "", "mittlere Ortszeit"},
                   {"Label124", "WOZ", "", "wahre Ortszeit"},
                   {"Label125", "θ", "", "Sternzeit"},
                   {"Label127", "Tageswechsel", "", "Hinweis, einen Tag weiterzuzählen"}},
        .choice = {},
        .startButton = "Button22",
        .clearButton = "Button23",
        .start = Start,
        .clearWrites = {},
    };
    page.clearWrites = ZeroInto(page.fields);
    for (const PageControl& label : page.labels) {
        page.clearWrites.push_back({std::string(label.name), ""});
    }
    return page;
}

} // namespace

const PageDescription& EquationOfTimePage() {
    static const PageDescription page = Describe();
    return page;
}

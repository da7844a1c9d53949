
#include "pages/conversions.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "numeric/numbers.h"
#include "numeric/sexagesimal.h"

// "Temperaturen"

namespace {

// Degrees Fahrenheit or Rankine per kelvin, and the zero points of the three scales in their
// own degrees at 0 °C. Rankine is 1.8 x 273.15, so that its zero agrees with the Kelvin zero.
constexpr Extended kDegreesPerKelvin = 1.8L;
constexpr Extended kFahrenheitAtZeroCelsius = 32;
constexpr Extended kKelvinAtZeroCelsius = 273.15L;
constexpr Extended kRankineAtZeroCelsius = 491.67L;

// The result is written with four significant digits.
constexpr int kTemperaturePrecision = 4;

// One item of the radio group: the formula, the unit that ends the sentence and the scale of
// the input.
struct TemperatureDirection {
    Extended (*convert)(Extended temperature);
    const char* suffix;
    const char* inputScale;
};

// In the order of the radio group's items.
const TemperatureDirection kTemperatureDirections[] = {
    {[](Extended x) { return Add(Multiply(x, kDegreesPerKelvin), kFahrenheitAtZeroCelsius); },
     " °F.", "T in °C"},
    {[](Extended x) { return Add(x, kKelvinAtZeroCelsius); }, " K.", "T in °C"},
    {[](Extended x) { return Add(Multiply(x, kDegreesPerKelvin), kRankineAtZeroCelsius); }, " °R.",
     "T in °C"},
    {[](Extended x) { return Divide(Subtract(x, kFahrenheitAtZeroCelsius), kDegreesPerKelvin); },
     " °C.", "T in °F"},
    {[](Extended x) { return Subtract(x, kKelvinAtZeroCelsius); }, " °C.", "T in K"},
    {[](Extended x) { return Divide(Subtract(x, kRankineAtZeroCelsius), kDegreesPerKelvin); },
     " °C.", "T in °R"},
};

} // namespace

void TemperaturePage::Button21Click(char separator) {
    const int index = Auswahl.ItemIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kTemperatureDirections))) {
        return;
    }
    const TemperatureDirection& direction = kTemperatureDirections[index];
    // No empty-to-zero rule here: an empty field is no number.
    const double temperature = ReadField(Edit54, separator);
    const double result = HoldAsDouble(direction.convert(temperature));
    Label102.SetText("Das entspricht " + FormatGeneral(result, kTemperaturePrecision, separator) +
                     direction.suffix);
    Label101.SetText(direction.inputScale);
}

// "Winkel"

namespace {

constexpr Extended kMinutesPerDegree = kMinutesPerUnit; // and seconds per minute
constexpr Extended kSecondsPerDegree = kSecondsPerUnit;
constexpr Extended kRightAngle = 90;

// Every value is written with six significant digits; the decimals vary from step to step.
constexpr int kAnglePrecision = 6;

// What the tangent field shows when the cosine is zero.
constexpr const char* kInfiniteTangent = "unendlich";

struct AngleParts {
    Extended degrees;
    Extended minutes;
    Extended seconds;
};

// The whole degrees, minutes and seconds of an angle in degrees: its magnitude is rounded to
// whole seconds (halves away from zero) and split, and each part carries the angle's sign. So
// 59.99999999999999 is 60° 0' 0", not 59° 59' 59". The remainder of whole seconds is exact,
// also for angles whose seconds no longer fit the mantissa.
AngleParts PartsOf(double angle) {
    const Extended totalSeconds = std::round(Multiply(std::fabs(angle), kSecondsPerDegree));
    const Extended secondsOfLastDegree = std::fmod(totalSeconds, kSecondsPerDegree);
    const Extended minutes = std::floor(Divide(secondsOfLastDegree, kMinutesPerDegree));
    AngleParts parts{Divide(Subtract(totalSeconds, secondsOfLastDegree), kSecondsPerDegree),
                     minutes, Subtract(secondsOfLastDegree, Multiply(minutes, kMinutesPerDegree))};
    if (std::signbit(angle)) {
        parts = {-parts.degrees, -parts.minutes, -parts.seconds};
    }
    return parts;
}

// One run of "Start": the nine values as held while it runs, and the seven steps, each of
// which runs when its value is not zero and derives the others from it. The steps always all
// run, in order, each on the values the earlier ones left.
class AngleRun {
public:
    AngleRun(AnglePage& page, char separator) : page_(page), separator_(separator) {}

    void Read() {
        G = ReadField(page_.Edit45, separator_);
        M = ReadField(page_.Edit46, separator_);
        S = ReadField(page_.Edit47, separator_);
        A = ReadField(page_.Edit48, separator_);
        AM = ReadField(page_.Edit49, separator_);
        AS = ReadField(page_.Edit50, separator_);
        s = ReadField(page_.Edit51, separator_);
        c = ReadField(page_.Edit52, separator_);
        t = ReadField(page_.Edit53, separator_);
    }

    void RunSteps() {
        if (G != 0 || M != 0 || S != 0) {
            FromDegreesMinutesSeconds();
        }
        if (A != 0) {
            FromDecimalDegrees();
        }
        if (AM != 0) {
            FromArcMinutes();
        }
        if (AS != 0) {
            FromArcSeconds();
        }
        if (s != 0) {
            FromSine();
        }
        if (c != 0) {
            FromCosine();
        }
        if (t != 0) {
            FromTangent();
        }
    }

private:
    void FromDegreesMinutesSeconds() {
        A = Write(page_.Edit48, SexagesimalSum(G, M, S), 4);
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 4);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 4);
        TrigonometryFromA();
    }

    void FromDecimalDegrees() {
        PartsFromA();
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 2);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 1);
        TrigonometryFromA();
    }

    // The parts are those of A = AM / 60 as held; the degrees are written before A.
    void FromArcMinutes() {
        const Extended degrees = Divide(AM, kMinutesPerDegree);
        const AngleParts parts = PartsOf(HoldAsDouble(degrees));
        G = Write(page_.Edit45, parts.degrees, 0);
        A = Write(page_.Edit48, degrees, 4);
        MinutesAndSecondsFrom(parts);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 1);
        TrigonometryFromA();
    }

    void FromArcSeconds() {
        AM = Write(page_.Edit49, Divide(AS, kMinutesPerDegree), 2);
        A = Write(page_.Edit48, Divide(AM, kMinutesPerDegree), 4);
        PartsFromA();
        TrigonometryFromA();
    }

    // A sine of 1 has no tangent: the angle is a right one, and c stays 0 so that the cosine
    // step does not run.
    void FromSine() {
        c = Write(page_.Edit52, RootOfOneMinusSquare(s), 6);
        if (c == 0) {
            page_.Edit53.SetText(kInfiniteTangent);
            A = Write(page_.Edit48, kRightAngle, 4);
            G = Write(page_.Edit45, kRightAngle, 0);
            return;
        }
        t = Write(page_.Edit53, Divide(s, c), 6);
        AngleFromT();
    }

    void FromCosine() {
        s = Write(page_.Edit51, RootOfOneMinusSquare(c), 6);
        t = Write(page_.Edit53, Divide(s, c), 6);
        AngleFromT();
    }

    // Leaves the tangent field as it stands, "unendlich" included.
    void FromTangent() {
        AngleFromT();
        s = Write(page_.Edit51, Sine(Radians()), 6);
        c = Write(page_.Edit52, RootOfOneMinusSquare(s), 6);
    }

    // Whole degrees, whole minutes and whole seconds (shown with two zero decimals) of A.
    void PartsFromA() {
        const AngleParts parts = PartsOf(A);
        G = Write(page_.Edit45, parts.degrees, 0);
        MinutesAndSecondsFrom(parts);
    }

    void MinutesAndSecondsFrom(const AngleParts& parts) {
        M = Write(page_.Edit46, parts.minutes, 0);
        S = Write(page_.Edit47, parts.seconds, 2);
    }

    void TrigonometryFromA() {
        const Extended radians = Radians();
        s = Write(page_.Edit51, Sine(radians), 6);
        c = Write(page_.Edit52, Cosine(radians), 6);
        t = Write(page_.Edit53, Divide(s, c), 6);
    }

    // arctan(t) / pi x 180: divides first.
    void AngleFromT() {
        A = Write(page_.Edit48, Multiply(Divide(ArcTangent(t), Pi), kDegreesPerHalfTurn), 4);
        AM = Write(page_.Edit49, Multiply(A, kMinutesPerDegree), 2);
        AS = Write(page_.Edit50, Multiply(AM, kMinutesPerDegree), 4);
        PartsFromA();
    }

    // pi x A / 180: multiplies first.
    Extended Radians() const { return Divide(Multiply(Pi, A), kDegreesPerHalfTurn); }

    static Extended RootOfOneMinusSquare(double value) {
        return SquareRoot(Subtract(1, Multiply(value, value)));
    }

    double Write(Field& field, Extended value, int decimals) const {
        return WriteFixed(field, value, kAnglePrecision, decimals, separator_);
    }

    AnglePage& page_;
    char separator_;
    // Degrees, minutes, seconds; decimal degrees, arc minutes, arc seconds; sine, cosine,
    // tangent.
    double G = 0, M = 0, S = 0, A = 0, AM = 0, AS = 0, s = 0, c = 0, t = 0;
};

} // namespace

void AnglePage::Button19Click(char separator) {
    const auto fields = Fields();
    if (!AnyFieldFilled(fields)) {
        return;
    }
    EmptyToZero(fields);
    AngleRun run(*this, separator);
    run.Read();
    run.RunSteps();
}

void AnglePage::Button20Click() {
    ClearToZero(Fields());
}

// "Zeitmaße"

namespace {

// The parts of a day, which both time pages count in.
namespace day_parts {
constexpr Extended kHoursPerDay = 24;
constexpr Extended kMinutesPerHour = 60;
constexpr Extended kSecondsPerMinute = 60;
constexpr Extended kMinutesPerDay = 1440;
constexpr Extended kSecondsPerDay = 86400;
} // namespace day_parts

namespace time_measures {

using namespace day_parts;

// The nine measures in page order; each indexes its field and its held value.
enum Measure {
    Years,
    SiderealYears,
    Months,
    Weeks,
    Days,
    SiderealDays,
    Hours,
    Minutes,
    Seconds,
    MeasureCount
};

using HeldValues = std::array<double, MeasureCount>;

// The page's year of 365.256 days is within a minute of the sidereal year; a sidereal day
// (23 h 56 min 4 s) is shorter than a day, so a day has more than one of them.
constexpr Extended kDaysPerYear = 365.256L;
constexpr Extended kDaysPerSiderealYear = 365.25636L;
constexpr Extended kDaysPerSiderealDay = 0.99726957L;
constexpr Extended kMonthsPerYear = 12;
constexpr Extended kDaysPerWeek = 7;

// Every result is written with six significant digits and four decimals.
constexpr int kPrecision = 6;
constexpr int kDecimals = 4;

// Each formula is evaluated left to right from the values held at that moment.
Extended SiderealYearsFromYears(const HeldValues& v) {
    return Divide(Multiply(kDaysPerYear, v[Years]), kDaysPerSiderealYear);
}
Extended MonthsFromYears(const HeldValues& v) {
    return Multiply(v[Years], kMonthsPerYear);
}
Extended WeeksFromYears(const HeldValues& v) {
    return Divide(Multiply(kDaysPerYear, v[Years]), kDaysPerWeek);
}
Extended DaysFromYears(const HeldValues& v) {
    return Multiply(kDaysPerYear, v[Years]);
}
Extended SiderealDaysFromDays(const HeldValues& v) {
    return Divide(v[Days], kDaysPerSiderealDay);
}
Extended HoursFromDays(const HeldValues& v) {
    return Multiply(v[Days], kHoursPerDay);
}
Extended MinutesFromHours(const HeldValues& v) {
    return Multiply(v[Hours], kMinutesPerHour);
}
Extended SecondsFromMinutes(const HeldValues& v) {
    return Multiply(v[Minutes], kSecondsPerMinute);
}
Extended YearsFromSiderealYears(const HeldValues& v) {
    return Divide(Multiply(v[SiderealYears], kDaysPerSiderealYear), kDaysPerYear);
}
Extended YearsFromMonths(const HeldValues& v) {
    return Divide(v[Months], kMonthsPerYear);
}
Extended YearsFromWeeks(const HeldValues& v) {
    return Multiply(Divide(v[Weeks], kDaysPerYear), kDaysPerWeek);
}
Extended YearsFromDays(const HeldValues& v) {
    return Divide(v[Days], kDaysPerYear);
}
Extended DaysFromSiderealDays(const HeldValues& v) {
    return Multiply(v[SiderealDays], kDaysPerSiderealDay);
}
Extended DaysFromHours(const HeldValues& v) {
    return Divide(v[Hours], kHoursPerDay);
}
Extended DaysFromMinutes(const HeldValues& v) {
    return Divide(v[Minutes], kMinutesPerDay);
}
Extended DaysFromSeconds(const HeldValues& v) {
    return Divide(v[Seconds], kSecondsPerDay);
}

using Formula = Extended (*)(const HeldValues&);

// Each measure from the value it is counted in, as the chain down from the years computes it:
// the year measures and the days from the years, the sidereal days and hours from the days,
// the minutes from the hours, the seconds from the minutes.
constexpr std::array<Formula, MeasureCount> kFromYearsDown = {
    nullptr,        SiderealYearsFromYears, MonthsFromYears,
    WeeksFromYears, DaysFromYears,          SiderealDaysFromDays,
    HoursFromDays,  MinutesFromHours,       SecondsFromMinutes};

struct Derivation {
    Measure measure;
    Formula formula;
};

// The way back up: the year measures and the days give the years; the sidereal days, hours,
// minutes and seconds give the days.
constexpr std::array<Derivation, MeasureCount> kUpToYears = {{{Years, nullptr},
                                                              {Years, YearsFromSiderealYears},
                                                              {Years, YearsFromMonths},
                                                              {Years, YearsFromWeeks},
                                                              {Years, YearsFromDays},
                                                              {Days, DaysFromSiderealDays},
                                                              {Days, DaysFromHours},
                                                              {Days, DaysFromMinutes},
                                                              {Days, DaysFromSeconds}}};

// Recomputes the eight other measures from the given one, each written before the next is
// computed: first up to the years (through the days for the measures of the day), then down
// from the years to every measure not yet written.
template <class Write> void ConvertFrom(Measure given, HeldValues& held, Write write) {
    std::array<bool, MeasureCount> written{};
    written[given] = true;
    for (Measure measure = given; measure != Years;) {
        const Derivation up = kUpToYears[measure];
        held[up.measure] = write(up.measure, up.formula(held));
        written[up.measure] = true;
        measure = up.measure;
    }
    for (int index = SiderealYears; index < MeasureCount; ++index) {
        const auto measure = static_cast<Measure>(index);
        if (!written[measure]) {
            held[measure] = write(measure, kFromYearsDown[measure](held));
        }
    }
}

} // namespace time_measures
} // namespace

void TimeMeasuresPage::Button18Click(char separator) {
    using namespace time_measures;
    const auto fields = Fields();
    if (!AnyFieldFilled(fields)) {
        return;
    }
    EmptyToZero(fields);
    HeldValues held{};
    for (std::size_t measure = 0; measure < fields.size(); ++measure) {
        held[measure] = ReadField(*fields[measure], separator);
    }
    // All nine conversions run in turn; each one whose own value is not zero at that moment
    // recomputes the others, so later ones repeat the first with the values derived from it.
    const auto write = [&fields, separator](Measure measure, Extended value) {
        return WriteFixed(*fields[measure], value, kPrecision, kDecimals, separator);
    };
    for (int given = Years; given < MeasureCount; ++given) {
        if (held[given] != 0) {
            ConvertFrom(static_cast<Measure>(given), held, write);
        }
    }
}

void TimeMeasuresPage::Button17Click() {
    ClearToZero(Fields());
}

// "Zeitgleichung"

namespace {
namespace equation_of_time {

using namespace day_parts;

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

constexpr Extended kMezMeridianEast = 15; // degrees
constexpr Extended kMinutesPerDegree = 4;

// The sidereal time at 0 h UTC counts from this day number, gaining a fixed amount a day.
constexpr Extended kSiderealZeroDay = 264;
constexpr Extended kSiderealHoursGainedPerDay = 0.06571L;
constexpr Extended kDaysPerCommonYear = 365;

const char* const kNextDay = "einen Tag weiterzählen";

// The day number in the year, 0 when the month is not a whole number from 1 to 12.
double DayNumber(double day, double month) {
    for (int number = 1; number <= 12; ++number) {
        if (month == number) {
            return HoldAsDouble(Add(day, kDaysBeforeMonth[number - 1]));
        }
    }
    return 0;
}

double EquationOfTime(double dayNumber) {
    const Extended first =
        Multiply(kFirstAmplitude, Sine(Add(Multiply(kFirstRate, dayNumber), kFirstPhase)));
    const Extended second =
        Multiply(kSecondAmplitude, Sine(Subtract(Multiply(kSecondRate, dayNumber), kSecondPhase)));
    return HoldAsDouble(Subtract(first, second));
}

// Minutes of local time ahead of MEZ: positive east of the MEZ meridian, negative west of it.
double LocalTimeCorrection(double longitude) {
    return HoldAsDouble(Multiply(Subtract(-kMezMeridianEast, longitude), kMinutesPerDegree));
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
    while (time.minutes < 0 || time.minutes >= kMinutesPerHour) {
        const Extended minutesOfDay = std::fmod(Extended{time.minutes}, kMinutesPerDay);
        Extended minutes = std::fmod(Extended{time.minutes}, kMinutesPerHour);
        // Exact: a whole number of hours in (-24, 24).
        Extended hours = Divide(Subtract(minutesOfDay, minutes), kMinutesPerHour);
        if (minutes < 0) {
            // A tiny negative value can round up to 60 here: the next round carries it.
            minutes = Add(minutes, kMinutesPerHour);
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
    std::string text;
    bool dayForward; // minutes shown as a full hour turned 23 into 0
};

// " 12:5 Uhr": hours and minutes as whole numbers without leading zeros. Minutes that round to
// 60 show as 0 with one hour more, 23 becoming 0.
ClockText ComposeClockText(ClockTime time, char separator) {
    bool dayForward = false;
    const auto whole = [separator](double value) { return FormatFixed(value, 2, 0, separator); };
    if (whole(time.minutes) == whole(kMinutesPerHour)) {
        time.minutes = 0;
        const double hours = time.hours;
        time.hours = HoldAsDouble(Add(hours, 1));
        if (hours < kHoursPerDay && time.hours >= kHoursPerDay) {
            time.hours = HoldAsDouble(Subtract(time.hours, kHoursPerDay));
            dayForward = true;
        }
    }
    return {" " + whole(time.hours) + ":" + whole(time.minutes) + " Uhr", dayForward};
}

std::string MinutesText(const char* lead, double minutes, char separator) {
    return lead + FormatFixed(minutes, 4, 2, separator) + " min";
}

} // namespace equation_of_time
} // namespace

void EquationOfTimePage::Button22Click(char separator) {
    using namespace equation_of_time;
    const auto fields = Fields();
    if (!AnyFieldFilled(fields)) {
        return;
    }
    EmptyToZero(fields);
    const double day = ReadField(Edit55, separator);
    const double month = ReadField(Edit56, separator);
    const double hour = ReadField(Edit57, separator);
    const double minute = ReadField(Edit58, separator);
    const double longitude = ReadField(Edit59, separator);

    // Values of steps that do not run stay 0, and later steps test them.
    double dayNumber = 0;
    double equation = 0;
    ClockTime utc{0, 0};

    if (day != 0 || month != 0) {
        dayNumber = DayNumber(day, month);
        Label119.SetText(" =" + FormatGeneral(dayNumber, 4, separator) + " Tage");
        equation = EquationOfTime(dayNumber);
        Label120.SetText(MinutesText("  ", equation, separator));
    }

    const bool timeGiven = hour != 0 || minute != 0;
    if (timeGiven) {
        utc.hours = HoldAsDouble(Subtract(hour, 1));
        if (utc.hours < 0) {
            utc.hours = HoldAsDouble(Add(utc.hours, kHoursPerDay));
        }
        utc.minutes = minute;
        Label121.SetText(ComposeClockText(utc, separator).text);
    }

    if (longitude != 0) {
        Label122.SetText(MinutesText(" ", LocalTimeCorrection(longitude), separator));
    }

    if (longitude != 0 && timeGiven) {
        ClockTime local{hour, HoldAsDouble(Add(minute, LocalTimeCorrection(longitude)))};
        CarryIntoRange(local);
        Label123.SetText(ComposeClockText(local, separator).text);
        if (equation != 0) {
            local.minutes = HoldAsDouble(Add(local.minutes, equation));
            CarryIntoRange(local);
            Label124.SetText(ComposeClockText(local, separator).text);
        }
    }

    if (dayNumber != 0 && (utc.hours != 0 || utc.minutes != 0)) {
        const Extended daysFromZero = Subtract(dayNumber, kSiderealZeroDay);
        const double atZeroUtc =
            HoldAsDouble(daysFromZero >= 0 ? Multiply(kSiderealHoursGainedPerDay, daysFromZero)
                                           : Multiply(Add(daysFromZero, kDaysPerCommonYear),
                                                      kSiderealHoursGainedPerDay));
        const Extended sum = Add(atZeroUtc, utc.hours);
        const Extended wholeHours = IntegerPart(sum);
        ClockTime sidereal{
            HoldAsDouble(wholeHours),
            HoldAsDouble(Add(Multiply(Subtract(sum, wholeHours), kMinutesPerHour), utc.minutes))};
        const bool passedMidnight = CarryIntoRange(sidereal);
        const ClockText text = ComposeClockText(sidereal, separator);
        if (passedMidnight || text.dayForward) {
            Label127.SetText(kNextDay);
        }
        Label125.SetText(text.text);
    }
}

void EquationOfTimePage::Button23Click() {
    ClearToZero(Fields());
    for (Field* label : Labels()) {
        label->SetText("");
    }
}

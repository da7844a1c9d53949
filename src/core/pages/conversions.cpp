#include "pages/conversions.h"

// "Temperaturen"

// "Winkel"

// "Zeitmaße"

#include <cstddef>

namespace {
namespace time_measures {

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

// The two sidereal factors are separate constants: sidereal days are not 365.256 times
// sidereal years.
constexpr Extended kSiderealYearFactor = 0.99727L;
constexpr Extended kSiderealDayFactor = 0.99729L;
constexpr Extended kMonthsPerYear = 12;
constexpr Extended kDaysPerYear = 365.256L;
constexpr Extended kDaysPerWeek = 7;
constexpr Extended kHoursPerDay = 24;
constexpr Extended kSixty = 60; // minutes per hour, seconds per minute
constexpr Extended kMinutesPerDay = 1440;
constexpr Extended kSecondsPerDay = 86400;

// Every result is written with six significant digits and four decimals.
constexpr int kPrecision = 6;
constexpr int kDecimals = 4;

// Each formula is evaluated left to right from the values held at that moment.
Extended SiderealYearsFromYears(const HeldValues& v) {
    return Multiply(kSiderealYearFactor, v[Years]);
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
    return Multiply(kSiderealDayFactor, v[Days]);
}
Extended HoursFromDays(const HeldValues& v) {
    return Multiply(v[Days], kHoursPerDay);
}
Extended MinutesFromHours(const HeldValues& v) {
    return Multiply(v[Hours], kSixty);
}
Extended SecondsFromMinutes(const HeldValues& v) {
    return Multiply(v[Minutes], kSixty);
}
Extended YearsFromSiderealYears(const HeldValues& v) {
    return Divide(v[SiderealYears], kSiderealYearFactor);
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
    return Divide(v[SiderealDays], kSiderealDayFactor);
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

struct Result {
    Measure measure;
    Extended (*formula)(const HeldValues&);
};

// One conversion per measure, in page order: the eight other measures, recomputed one after
// the other from the measure of the step's own index.
using Conversion = std::array<Result, MeasureCount - 1>;
constexpr std::array<Conversion, MeasureCount> kConversions = {{
    {{{SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {Days, DaysFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Years, YearsFromSiderealYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {Days, DaysFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Years, YearsFromMonths},
      {SiderealYears, SiderealYearsFromYears},
      {Weeks, WeeksFromYears},
      {Days, DaysFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Years, YearsFromWeeks},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Days, DaysFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Years, YearsFromDays},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Days, DaysFromSiderealDays},
      {Years, YearsFromDays},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Days, DaysFromHours},
      {Years, YearsFromDays},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Minutes, MinutesFromHours},
      {Seconds, SecondsFromMinutes}}},
    {{{Days, DaysFromMinutes},
      {Years, YearsFromDays},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Seconds, SecondsFromMinutes}}},
    {{{Days, DaysFromSeconds},
      {Years, YearsFromDays},
      {SiderealYears, SiderealYearsFromYears},
      {Months, MonthsFromYears},
      {Weeks, WeeksFromYears},
      {SiderealDays, SiderealDaysFromDays},
      {Hours, HoursFromDays},
      {Minutes, MinutesFromHours}}},
}};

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
    for (std::size_t given = 0; given < kConversions.size(); ++given) {
        if (held[given] == 0) {
            continue;
        }
        for (const Result& result : kConversions[given]) {
            held[result.measure] = WriteFixed(*fields[result.measure], result.formula(held),
                                              kPrecision, kDecimals, separator);
        }
    }
}

void TimeMeasuresPage::Button17Click() {
    ClearToZero(Fields());
}

// "Zeitgleichung"

#include <cmath>
#include <string>

#include "numeric/numbers.h"

namespace {
namespace equation_of_time {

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
constexpr Extended kMinutesPerHour = 60;
constexpr Extended kHoursPerDay = 24;
constexpr Extended kMinutesPerDay = 1440;

// The sidereal time at 0 h UTC counts from this day number, gaining a fixed amount a day.
constexpr Extended kSiderealZeroDay = 264;
constexpr Extended kSiderealHoursGainedPerDay = 0.06571L;
constexpr Extended kDaysPerYear = 365;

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
                                           : Multiply(Add(daysFromZero, kDaysPerYear),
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

/*
 * Converts between calendar dates, clock times, counts since 1970-01-01 and their texts, using
 * plain integer arithmetic in the Gregorian calendar without time zones. DaysSinceEpoch and
 * DateOfDay are inverses and carry the rest: the second counts add the time of day to them, and
 * NextDay steps through the day number. The parsers check shape, digits and range in that order
 * and return nothing on the first mismatch. The conversions to counts check nothing, so their
 * callers must bring valid dates.
 */
#include "sky/civil_time.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Floor division for negative counts as well.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    // C++ division rounds towards zero, so −1 / 86400 is 0; the correction makes it −1, the day
    // before the epoch.
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Exactly `count` decimal digits.
std::optional<int> Digits(std::string_view text, std::size_t count) {
    // Signs and blanks are refused along with letters. The result has no overflow check, so the
    // count must stay small; the parsers here ask for 4 at most.
    if (text.size() != count) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string_view GermanMonthName(int month) {
    static constexpr std::string_view Names[] = {"Januar",    "Februar", "März",     "April",
                                                 "Mai",       "Juni",    "Juli",     "August",
                                                 "September", "Oktober", "November", "Dezember"};
    // A month outside 1 to 12 gives an empty text instead of reading past the table.
    return month >= 1 && month <= 12 ? Names[month - 1] : std::string_view();
}

std::string_view GermanMonthAbbreviation(int month) {
    static constexpr std::string_view Names[] = {"Jan.", "Feb.", "März", "Apr.", "Mai",  "Juni",
                                                 "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."};
    return month >= 1 && month <= 12 ? Names[month - 1] : std::string_view();
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool IsValidDate(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

// Howard Hinnant's days_from_civil: years counted from March, so that the leap day is last.
std::int64_t DaysSinceEpoch(const CivilDate& date) {
    // January and February count as the end of the previous year. For 1970-01-01 this gives y =
    // 1969, era 4 and year 369 of the era.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDivide(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // The fraction yields the days before each month counted from March: 0, 31, 61 and so on.
    // January is month 10, with (1530 + 2) / 5 = 306 days before it.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days. For 1970-01-01, 4 · 146097 + 135080 = 719468, so
    // subtracting that number makes this date day 0.
    return era * 146097 + dayOfEra - 719468;
}

CivilDate DateOfDay(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDivide(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Taking out the leap days first leaves years of 365 days. The last term matters on the final
    // day of an era alone: for 146096 it gives 145999 / 365 = 399, where 146000 would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula above: day 306 gives 1532 / 153 = 10, which is January, and the
    // day of the month becomes 306 − 306 + 1 = 1.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // Undoes the shift to years beginning in March.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t SecondsSinceEpoch(const CivilDateTime& moment) {
    return DaysSinceEpoch(moment.date) * SecondsPerDay + moment.time.hour * 3600 +
           moment.time.minute * 60 + moment.time.second;
}

CivilDateTime DateTimeOfSeconds(std::int64_t seconds) {
    const std::int64_t days = FloorDivide(seconds, SecondsPerDay);
    // Floor division keeps this within 0 to 86399 for times before the epoch too: −1 becomes day
    // −1 and second 86399, that is 1969-12-31 23:59:59.
    const auto inDay = static_cast<int>(seconds - days * SecondsPerDay);
    return {DateOfDay(days), {inDay / 3600, inDay / 60 % 60, inDay % 60}};
}

CivilDate NextDay(const CivilDate& date) {
    return DateOfDay(DaysSinceEpoch(date) + 1);
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
    // The length is tested first, since the two index accesses rely on it.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4), 4);
    const auto month = Digits(text.substr(5, 2), 2);
    const auto day = Digits(text.substr(8, 2), 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CivilDate date{*year, *month, *day};
    // Digits alone would let 2023-02-29 through; the calendar check refuses it.
    if (!IsValidDate(date)) {
        return std::nullopt;
    }
    return date;
}

std::optional<ClockTime> ParseClockTime(std::string_view text) {
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' ||
        (text.size() == 8 && text[5] != ':')) {
        return std::nullopt;
    }
    const auto hour = Digits(text.substr(0, 2), 2);
    const auto minute = Digits(text.substr(3, 2), 2);
    // Seconds left out count as 0, while an unreadable seconds part stays empty and fails the test
    // below.
    const auto second = text.size() == 8 ? Digits(text.substr(6, 2), 2) : std::optional<int>(0);
    // Both 24:00 and a leap second written as 60 are refused.
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return ClockTime{*hour, *minute, *second};
}

std::string IsoDateText(const CivilDate& date) {
    char text[32];
    // The zero padding gives years 0 to 9999 the ten characters that ParseIsoDate expects.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string GermanDateText(const CivilDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

std::string ClockText(const ClockTime& time) {
    return TwoDigits(time.hour) + ":" + TwoDigits(time.minute) + ":" + TwoDigits(time.second);
}

std::string ShortClockText(const ClockTime& time) {
    std::string text = TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
    // 20:15:00 is shortened to "20:15", but 20:15:30 keeps its seconds, so the short form loses
    // nothing.
    if (time.second != 0) {
        text += ":" + TwoDigits(time.second);
    }
    return text;
}

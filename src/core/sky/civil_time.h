// Dates and clock times of the civil calendar (proleptic Gregorian), and the seconds of POSIX
// time (since 1970-01-01 00:00 UTC, every day of 86,400 s) that stand for instants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CivilDate {
    int year = 2000;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to the month's last day

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct ClockTime {
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

struct CivilDateTime {
    CivilDate date;
    ClockTime time;
};

// Days in the month of the year (28 to 31).
int DaysInMonth(int year, int month);

// Whether the date names a day of the calendar.
bool IsValidDate(const CivilDate& date);

// Days since 1970-01-01 (negative before it).
std::int64_t DaysSinceEpoch(const CivilDate& date);

// The date of a day counted from 1970-01-01.
CivilDate DateOfDay(std::int64_t days);

// Seconds since 1970-01-01 00:00 of the date and time, read as if on a clock of UTC.
std::int64_t SecondsSinceEpoch(const CivilDateTime& moment);

// The date and time of seconds since 1970-01-01 00:00 on a clock of UTC.
CivilDateTime DateTimeOfSeconds(std::int64_t seconds);

// The date after.
CivilDate NextDay(const CivilDate& date);

// "JJJJ-MM-TT" (four-digit year); none for any other text or a day the calendar lacks.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

// "HH:MM" or "HH:MM:SS", 00:00:00 to 23:59:59; none for any other text.
std::optional<ClockTime> ParseClockTime(std::string_view text);

// "Januar" to "Dezember", and their abbreviations as German texts write them: "Jan.", "Feb.",
// "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."; empty for a
// month outside 1 to 12.
std::string_view GermanMonthName(int month);
std::string_view GermanMonthAbbreviation(int month);

std::string IsoDateText(const CivilDate& date);    // "2024-03-31"
std::string GermanDateText(const CivilDate& date); // "31.03.2024"
std::string ClockText(const ClockTime& time);      // "02:30:00"
std::string ShortClockText(const ClockTime& time); // "02:30", with ":SS" when not zero

/*
 * Reads a POSIX TZ string into a rule and tells from it the UTC offset at an instant. Parse works
 * from left to right: the small parsers each cut what they have read from the front of the shared
 * text, so their order of calls is the grammar. A failure leaves the text partly consumed, and
 * Parse then gives up as a whole. OffsetAt turns the two stored days into UTC instants of the year
 * in question through LocalMidnight and compares.
 */
#include "sky/posix_zone_rule.h"

#include <cctype>

#include "sky/civil_time.h"

namespace {

constexpr int SecondsPerHour = 3600;
// RFC 8536: hours of an offset or a time of day up to 167.
constexpr int MostHours = 167;

// Checking the limit after each digit also keeps value from overflowing, however long the run of
// digits. Leading zeros are accepted; a sign is left to ParseDuration.
bool ParseNumber(std::string_view& text, int most, int& value) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    value = 0;
    while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        if (value > most) {
            return false;
        }
    }
    return true;
}

// [+-]hh[:mm[:ss]] in seconds.
bool ParseDuration(std::string_view& text, int& seconds) {
    int sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    if (!ParseNumber(text, MostHours, hours)) {
        return false;
    }
    if (!text.empty() && text.front() == ':') {
        text.remove_prefix(1);
        if (!ParseNumber(text, 59, minutes)) {
            return false;
        }
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
            if (!ParseNumber(text, 59, secs)) {
                return false;
            }
        }
    }
    seconds = sign * (hours * SecondsPerHour + minutes * 60 + secs);
    return true;
}

// A zone's abbreviation: three or more letters, or anything but ">" between "<" and ">".
bool ParseName(std::string_view& text, std::string& name) {
    std::size_t length = 0;
    if (!text.empty() && text.front() == '<') {
        const auto close = text.find('>');
        // close counts from the "<" at 0, so at least three characters are required between the
        // brackets: "<+03>" has its ">" at 4.
        if (close == std::string_view::npos || close < 4) {
            return false;
        }
        name = std::string(text.substr(1, close - 1));
        text.remove_prefix(close + 1);
        return true;
    }
    while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    if (length < 3) {
        return false;
    }
    name = std::string(text.substr(0, length));
    text.remove_prefix(length);
    return true;
}

// The remainder lies between −6 and 6, and adding 7 keeps the sum positive: day −1 gives (−1 + 7 +
// 4) % 7 = 3, a Wednesday.
int Weekday(std::int64_t daysSinceEpoch) {
    // 1970-01-01 was a Thursday (4).
    return static_cast<int>(((daysSinceEpoch % 7) + 7 + 4) % 7);
}

} // namespace

bool PosixZoneRule::ParseDay(std::string_view& text, Day& day) {
    if (text.empty()) {
        return false;
    }
    if (text.front() == 'J') {
        text.remove_prefix(1);
        day.form = Day::Form::JulianNoLeap;
        if (!ParseNumber(text, 365, day.number) || day.number < 1) {
            return false;
        }
    } else if (text.front() == 'M') {
        text.remove_prefix(1);
        day.form = Day::Form::MonthWeekDay;
        if (!ParseNumber(text, 12, day.month) || day.month < 1 || text.empty() ||
            text.front() != '.') {
            return false;
        }
        text.remove_prefix(1);
        if (!ParseNumber(text, 5, day.week) || day.week < 1 || text.empty() ||
            text.front() != '.') {
            return false;
        }
        text.remove_prefix(1);
        if (!ParseNumber(text, 6, day.weekday)) {
            return false;
        }
    } else {
        day.form = Day::Form::ZeroBased;
        if (!ParseNumber(text, 365, day.number)) {
            return false;
        }
    }
    // The change is at 02:00 local time unless "/time" follows, which may be negative or beyond 24
    // hours and so fall on another day.
    day.time = 2 * SecondsPerHour;
    if (!text.empty() && text.front() == '/') {
        text.remove_prefix(1);
        if (!ParseDuration(text, day.time)) {
            return false;
        }
    }
    return true;
}

std::optional<PosixZoneRule> PosixZoneRule::Parse(std::string_view text) {
    PosixZoneRule rule;
    int offset = 0;
    if (!ParseName(text, rule.standard_.abbreviation) || !ParseDuration(text, offset)) {
        return std::nullopt;
    }
    // POSIX counts offsets west of Greenwich positive.
    rule.standard_.utcOffset = -offset;
    if (text.empty()) {
        return rule;
    }
    // Summer time is an hour ahead of standard time unless its own offset follows the name:
    // "EST5EDT" gives −18,000 and −14,400 seconds.
    ZoneOffset summer{rule.standard_.utcOffset + SecondsPerHour, true, {}};
    if (!ParseName(text, summer.abbreviation)) {
        return std::nullopt;
    }
    if (!text.empty() && text.front() != ',') {
        if (!ParseDuration(text, offset)) {
            return std::nullopt;
        }
        summer.utcOffset = -offset;
    }
    // A zone file's rule always names its days; without them there is nothing sound to assume.
    if (text.empty() || text.front() != ',') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (!ParseDay(text, rule.start_) || text.empty() || text.front() != ',') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (!ParseDay(text, rule.end_) || !text.empty()) {
        return std::nullopt;
    }
    // OffsetAt takes an empty summer_ as standard time all year, so it is set only once both days
    // have been read.
    rule.summer_ = summer;
    return rule;
}

std::int64_t PosixZoneRule::LocalMidnight(const Day& day, int year) {
    const std::int64_t january1 = DaysSinceEpoch({year, 1, 1});
    std::int64_t days = january1;
    switch (day.form) {
    case Day::Form::JulianNoLeap: {
        // Day 60 is always March 1: February 29 is never counted.
        const bool leap = DaysInMonth(year, 2) == 29;
        days = january1 + day.number - 1 + (leap && day.number >= 60 ? 1 : 0);
        break;
    }
    case Day::Form::ZeroBased:
        days = january1 + day.number;
        break;
    case Day::Form::MonthWeekDay: {
        // Finds the first such weekday of the month, then adds whole weeks. M10.5.0 in 2024:
        // October 1 is a Tuesday (2), so the first Sunday is 5 days later, October 6; four weeks
        // more is November 3, past the month's end, and one week back gives October 27. Only week
        // 5 can overshoot, and by one week at most.
        const std::int64_t first = DaysSinceEpoch({year, day.month, 1});
        std::int64_t candidate =
            first + (day.weekday - Weekday(first) + 7) % 7 + 7 * (day.week - 1);
        const std::int64_t last = first + DaysInMonth(year, day.month) - 1;
        while (candidate > last) {
            candidate -= 7;
        }
        days = candidate;
        break;
    }
    }
    return days * 86400;
}

ZoneOffset PosixZoneRule::OffsetAt(std::int64_t utcSeconds) const {
    if (!summer_) {
        return standard_;
    }
    // The rule's days belong to the local year, which can differ from the UTC year: at +3600,
    // 23:30 UTC on December 31 is already January 1.
    const int year = DateTimeOfSeconds(utcSeconds + standard_.utcOffset).date.year;
    // Summer time begins at the start day's time on the standard clock and ends at the end
    // day's time on the summer clock.
    const std::int64_t begins = LocalMidnight(start_, year) + start_.time - standard_.utcOffset;
    // With "CET-1CEST,M3.5.0,M10.5.0/3" in 2024, summer time begins on March 31 at 02:00 − 1 h and
    // ends on October 27 at 03:00 − 2 h, both 01:00 UTC.
    const std::int64_t ends = LocalMidnight(end_, year) + end_.time - summer_->utcOffset;
    // Where the start falls later in the year than the end, as in the south, summer time spans New
    // Year and is everything outside [ends, begins).
    const bool summer = begins < ends ? (utcSeconds >= begins && utcSeconds < ends)
                                      : !(utcSeconds >= ends && utcSeconds < begins);
    return summer ? *summer_ : standard_;
}

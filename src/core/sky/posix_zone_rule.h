// The rule of a POSIX TZ string ("CET-1CEST,M3.5.0,M10.5.0/3"), which a zone file carries at its
// end for the instants after its last listed transition: standard time, and summer time between
// two dates of every year. RFC 8536's extensions are read as well: hours up to 167 and negative
// times of day in the rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ZoneOffset {
    int utcOffset = 0;        // seconds east of UTC: MEZ +3600, MESZ +7200
    bool summerTime = false;  // daylight saving time
    std::string abbreviation; // the zone file's own: "CET", "CEST", "+03"
};

class PosixZoneRule {
public:
    // None when the text is no TZ string this reader understands (and an empty text, which
    // means that the zone file lists every transition).
    static std::optional<PosixZoneRule> Parse(std::string_view text);

    // The offset at an instant (seconds since 1970-01-01 00:00 UTC).
    ZoneOffset OffsetAt(std::int64_t utcSeconds) const;

private:
    // A date of the year on which summer time begins or ends.
    struct Day {
        enum class Form { JulianNoLeap, ZeroBased, MonthWeekDay };
        Form form = Form::MonthWeekDay;
        int number = 0;  // Jn: 1 to 365; n: 0 to 365
        int month = 0;   // Mm.w.d
        int week = 0;    // 1 to 5, 5 the last
        int weekday = 0; // 0 Sunday to 6 Saturday
        int time = 7200; // seconds after local midnight, local time before the change
    };
    // Seconds since 1970 at local midnight, before the change, of the rule's day in the year.
    static std::int64_t LocalMidnight(const Day& day, int year);
    static bool ParseDay(std::string_view& text, Day& day);

    ZoneOffset standard_;
    std::optional<ZoneOffset> summer_;
    Day start_;
    Day end_;
};

// IANA time zones without Qt: the system's zone files (TZif, RFC 8536, Debian's tzdata in
// /usr/share/zoneinfo) read by a small parser, and local civil times turned into UTC by the
// zone's rules. A local time that does not exist (the hour skipped in spring) or exists twice
// (the hour repeated in autumn) is refused with a message that names the two choices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/failures.h"
#include "sky/civil_time.h"
#include "sky/posix_zone_rule.h"

inline constexpr const char* SystemZoneFolder = "/usr/share/zoneinfo";

class TimeZone {
public:
    // The zone of that name ("Europe/Berlin") from the folder of zone files. Raises a Failure
    // naming the zone when it is unknown, its file unreadable or not a zone file.
    static TimeZone Load(std::string_view name, const std::string& folder = SystemZoneFolder);

    // The zone from the bytes of a zone file. Raises a Failure when they are none.
    static TimeZone FromZoneFile(std::string name, std::string_view bytes);

    // UTC itself.
    static TimeZone Utc();

    const std::string& Name() const { return name_; }

    // The offset in force at an instant (seconds since 1970-01-01 00:00 UTC).
    ZoneOffset OffsetAt(std::int64_t utcSeconds) const;

    // The instants whose local time in this zone is the given one, earlier first: none in a
    // gap of the clock, two where it is repeated.
    std::vector<std::int64_t> InstantsOfLocalTime(const CivilDateTime& local) const;

    // The local date and time of an instant.
    CivilDateTime LocalTimeAt(std::int64_t utcSeconds) const;

private:
    struct Transition {
        std::int64_t at; // UTC seconds
        std::size_t type;
    };
    std::string name_;
    std::vector<ZoneOffset> types_;
    std::vector<Transition> transitions_; // ascending
    std::optional<PosixZoneRule> rule_;   // after the last transition
};

// Whether the text is a zone name that may name a file below the zone folder: parts of letters,
// digits, "_", "+" and "-" between single "/", none of them "." or "..".
bool IsSoundZoneName(std::string_view name);

// A local time refused because the clock skips it or shows it twice; the two instants it might
// mean, earlier first, are at hand for a window that offers them.
class LocalTimeFailure : public Failure {
public:
    LocalTimeFailure(std::string message, std::int64_t earlier, std::int64_t later)
        : Failure(std::move(message)), earlier_(earlier), later_(later) {}
    std::int64_t Earlier() const { return earlier_; }
    std::int64_t Later() const { return later_; }

private:
    std::int64_t earlier_;
    std::int64_t later_;
};

// The instant of a local time in the zone. Raises LocalTimeFailure, in German, for a time the
// clock skips ("… gibt es … nicht …; gemeint ist 01:30 MEZ oder 03:30 MESZ") or shows twice.
std::int64_t InstantOfLocalTime(const TimeZone& zone, const CivilDateTime& local);

// The instants of 00:00 of the local date and of the next day: the local civil day
// [00:00, 24:00), 23 or 25 hours long on the days the clock changes. A midnight the clock skips
// begins the day where the clock resumes.
struct DaySpan {
    std::int64_t begin;
    std::int64_t end;
};
DaySpan LocalDay(const TimeZone& zone, const CivilDate& date);

// The abbreviation as a German reader knows it: "MEZ" and "MESZ" for CET and CEST, "UTC+3" for a
// numeric one, the zone file's own otherwise.
std::string GermanZoneAbbreviation(const ZoneOffset& offset);

// The local clock time of an instant with the zone's abbreviation then: "03:30 MESZ", with
// ":SS" when the seconds are not zero; the two choices a refused local time names.
std::string LocalClockWithZone(const TimeZone& zone, std::int64_t utc);

// "UTC+1", "UTC+5:30", "UTC−3" (a minus sign), "UTC" for none.
std::string UtcOffsetText(int utcOffset);

// The zone of this computer: TZ (":Europe/Berlin" or "Europe/Berlin"), else the link
// /etc/localtime into the zone folder, else /etc/timezone; empty when none tells a sound name.
std::string SystemZoneName();

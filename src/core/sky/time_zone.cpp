/*
 * Parses zone files into a table of offsets and answers from it in both directions: which offset
 * holds at an instant, and which instants show a given local time. Loading goes from the name
 * check through reading the file to the parser, which takes the fields strictly in file order.
 * Later questions rest on the lookup of the offset at an instant; a local time is found by trying
 * nearby offsets and checking them against that lookup. Where no instant or two fit, a bisection
 * finds the moment of the change.
 */
#include "sky/time_zone.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Zone files are a few KiB; anything far larger is no zone file.
constexpr std::size_t LargestZoneFile = 1 << 20;
// An offset beyond a day from UTC is no offset of this world.
constexpr int LargestOffset = 26 * 3600;

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

Failure BrokenZoneFile(const std::string& name) {
    return Failure("Die Zeitzonendatei von " + Quoted(name) + " ist beschädigt");
}

// Big-endian reading of a zone file, every read checked against its end.
class Bytes {
public:
    // Keeps a view and a reference, no copies: the data and the name must outlive the reader.
    Bytes(std::string_view bytes, const std::string& name) : bytes_(bytes), name_(name) {}

    std::uint64_t Unsigned(std::size_t width) {
        Need(width);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // Without the cast a char of 0x80 or more could be sign-extended and spoil the higher
            // bits. Example: 00 00 0E 10 gives 3600.
            value = (value << 8) | static_cast<unsigned char>(bytes_[position_ + i]);
        }
        position_ += width;
        return value;
    }
    std::int64_t Signed(std::size_t width) {
        const std::uint64_t value = Unsigned(width);
        // Four bytes need their sign carried into 64 bits: FF FF F1 F0 is −3600, not 4294963696. A
        // width other than 4 or 8 would come back without its sign.
        if (width == 4) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        }
        return static_cast<std::int64_t>(value);
    }
    // The result points into the file's data, so whatever must last longer has to be copied, as
    // Abbreviation does.
    std::string_view Take(std::size_t count) {
        Need(count);
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }
    void Skip(std::uint64_t count) {
        Need(count);
        position_ += static_cast<std::size_t>(count);
    }
    std::string_view Rest() const { return bytes_.substr(position_); }
    // Raises unless `count` more bytes follow.
    void Need(std::uint64_t count) const {
        // position_ never passes the end, so the subtraction cannot wrap, whereas position_ +
        // count could for a huge count.
        if (count > bytes_.size() - position_) {
            throw BrokenZoneFile(name_);
        }
    }

private:
    std::string_view bytes_;
    const std::string& name_;
    std::size_t position_ = 0;
};

// Each count fills 32 bits in the file; held in 64 bits, the sums of block sizes in FromZoneFile
// cannot overflow.
struct Counts {
    std::uint64_t isUt, isStd, leaps, times, types, chars;
};

// Reads the 44 bytes before a data block: 4 of magic, 1 of version, 15 skipped, then six counts of
// 4 bytes, whose order here is that of the file. FromZoneFile calls it again for the second block.
Counts ReadHeader(Bytes& bytes, const std::string& name, char& version) {
    if (bytes.Take(4) != "TZif") {
        throw Failure(Quoted(name) + " ist keine Zeitzonendatei");
    }
    version = bytes.Take(1)[0];
    bytes.Skip(15);
    Counts counts{};
    counts.isUt = bytes.Unsigned(4);
    counts.isStd = bytes.Unsigned(4);
    counts.leaps = bytes.Unsigned(4);
    counts.times = bytes.Unsigned(4);
    counts.types = bytes.Unsigned(4);
    counts.chars = bytes.Unsigned(4);
    // At least one type must exist because OffsetAt falls back on types_.front(); more than 256
    // could not be reached by the one-byte indices of the transitions. The two indicator lists are
    // either absent or have one entry per type.
    if (counts.types == 0 || counts.chars == 0 || counts.types > 256 ||
        (counts.isUt != 0 && counts.isUt != counts.types) ||
        (counts.isStd != 0 && counts.isStd != counts.types)) {
        throw BrokenZoneFile(name);
    }
    return counts;
}

// Cuts the zero-terminated name that starts at the index. In "LMT\0CEST\0CET\0" index 4 gives
// "CEST" and 9 gives "CET"; an index inside a name gives its tail, so names may share bytes.
std::string Abbreviation(std::string_view chars, std::size_t index, const std::string& name) {
    if (index >= chars.size()) {
        throw BrokenZoneFile(name);
    }
    const auto end = chars.find('\0', index);
    if (end == std::string_view::npos) {
        throw BrokenZoneFile(name);
    }
    return std::string(chars.substr(index, end - index));
}

std::string ReadZoneFile(const std::string& path, std::string_view name) {
    std::error_code error;
    // With the error code a failed check does not throw; a missing file and a folder such as
    // "Europe" both end up as an unknown zone.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw Failure("Die Zeitzone " + Quoted(name) + " ist unbekannt");
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        // One byte more than the limit is asked for, so that an oversized file shows itself
        // without being read whole.
        bytes.resize(LargestZoneFile + 1);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A file shorter than the buffer ends in eof and fail together, which is the normal case.
    // Failing without eof means that it could not be opened or read.
    if (!in && !in.eof()) {
        throw Failure("Die Zeitzonendatei von " + Quoted(name) + " kann nicht gelesen werden");
    }
    if (bytes.size() > LargestZoneFile) {
        throw Failure(Quoted(name) + " ist keine Zeitzonendatei");
    }
    return bytes;
}

// The clock time of an instant at an offset from UTC, for messages.
std::string ClockAt(std::int64_t utc, int offset) {
    return ShortClockText(DateTimeOfSeconds(utc + offset).time);
}

} // namespace

// Load appends the name to the folder, so a leading "/", a ".." or an empty part must not get
// through. This checks the spelling alone: a sound name may still have no file.
bool IsSoundZoneName(std::string_view name) {
    if (name.empty() || name.size() > 255) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto slash = name.find('/', start);
        // For the last part slash is npos; the count is then huge and substr stops at the end of
        // the name.
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (const char c : part) {
            const bool sound = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               (c >= '0' && c <= '9') || c == '_' || c == '+' || c == '-' ||
                               c == '.';
            if (!sound) {
                return false;
            }
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

TimeZone TimeZone::Load(std::string_view name, const std::string& folder) {
    if (!IsSoundZoneName(name)) {
        throw Failure("Die Zeitzone " + Quoted(name) + " ist unbekannt");
    }
    const std::string path = folder + "/" + std::string(name);
    return FromZoneFile(std::string(name), ReadZoneFile(path, name));
}

// With no transitions and no rule, OffsetAt answers with this one type for every instant.
TimeZone TimeZone::Utc() {
    TimeZone zone;
    zone.name_ = "UTC";
    zone.types_.push_back({0, false, "UTC"});
    return zone;
}

TimeZone TimeZone::FromZoneFile(std::string name, std::string_view data) {
    TimeZone zone;
    zone.name_ = std::move(name);
    Bytes bytes(data, zone.name_);
    char version = 0;
    Counts counts = ReadHeader(bytes, zone.name_, version);
    std::size_t timeWidth = 4;
    // A file of the first version has a zero byte here and keeps its 32-bit block as the data.
    if (version >= '2') {
        // The first block, of 32-bit times, is for old readers; the second one is whole.
        bytes.Skip(counts.times * 5 + counts.types * 6 + counts.chars + counts.leaps * 8 +
                   counts.isStd + counts.isUt);
        counts = ReadHeader(bytes, zone.name_, version);
        timeWidth = 8;
    }
    // The counts must fit the bytes that follow before anything is made of them.
    bytes.Need(counts.times * (timeWidth + 1) + counts.types * 6 + counts.chars +
               counts.leaps * (timeWidth + 4) + counts.isStd + counts.isUt);
    if (counts.leaps != 0) {
        // Transition times counted with leap seconds ("right/…") would be off by them.
        throw Failure("Die Zeitzone " + Quoted(zone.name_) +
                      " zählt Schaltsekunden mit und wird nicht unterstützt");
    }
    // The file stores columns: all the times, then all the type indices, then the types, the names
    // and the indicators. The reads below must keep this order.
    std::vector<std::int64_t> times(static_cast<std::size_t>(counts.times));
    for (auto& time : times) {
        time = bytes.Signed(timeWidth);
    }
    std::vector<std::size_t> indices(static_cast<std::size_t>(counts.times));
    for (auto& index : indices) {
        index = static_cast<std::size_t>(bytes.Unsigned(1));
        // OffsetAt uses the index on types_ without a check, so it has to be refused here.
        if (index >= counts.types) {
            throw BrokenZoneFile(zone.name_);
        }
    }
    // The names follow the types in the file, so a type holds just its index into them until they
    // have been read.
    struct RawType {
        std::int64_t offset;
        bool summer;
        std::size_t abbreviation;
    };
    std::vector<RawType> raw(static_cast<std::size_t>(counts.types));
    for (auto& type : raw) {
        type.offset = bytes.Signed(4);
        type.summer = bytes.Unsigned(1) != 0;
        type.abbreviation = static_cast<std::size_t>(bytes.Unsigned(1));
        // The limit also makes the narrowing to int harmless and keeps offsets from the file
        // within the 30 hours that InstantsOfLocalTime searches.
        if (type.offset < -LargestOffset || type.offset > LargestOffset) {
            throw BrokenZoneFile(zone.name_);
        }
    }
    const std::string_view chars = bytes.Take(static_cast<std::size_t>(counts.chars));
    // Unused, but they must be passed over so that Rest begins at the footer.
    bytes.Skip(counts.isStd + counts.isUt);
    for (const RawType& type : raw) {
        zone.types_.push_back({static_cast<int>(type.offset), type.summer,
                               Abbreviation(chars, type.abbreviation, zone.name_)});
    }
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The binary search in OffsetAt needs strictly ascending times; two changes at the same
        // second would be ambiguous.
        if (i > 0 && times[i] <= times[i - 1]) {
            throw BrokenZoneFile(zone.name_);
        }
        zone.transitions_.push_back({times[i], indices[i]});
    }
    if (timeWidth == 8) {
        // The footer: "\n" TZ string "\n".
        const std::string_view rest = bytes.Rest();
        if (rest.size() < 2 || rest.front() != '\n') {
            throw BrokenZoneFile(zone.name_);
        }
        const auto close = rest.find('\n', 1);
        if (close == std::string_view::npos) {
            throw BrokenZoneFile(zone.name_);
        }
        const std::string_view text = rest.substr(1, close - 1);
        // An empty footer leaves rule_ unset, and the type of the last transition then holds for
        // good.
        if (!text.empty()) {
            zone.rule_ = PosixZoneRule::Parse(text);
            if (!zone.rule_) {
                throw BrokenZoneFile(zone.name_);
            }
        }
    }
    return zone;
}

ZoneOffset TimeZone::OffsetAt(std::int64_t utcSeconds) const {
    // A zone that has never changed its clock may still carry a rule; otherwise its first type
    // holds.
    if (transitions_.empty()) {
        return rule_ ? rule_->OffsetAt(utcSeconds) : types_.front();
    }
    if (utcSeconds < transitions_.front().at) {
        return types_.front();
    }
    // The rule takes over at the very second of the last transition.
    if (utcSeconds >= transitions_.back().at && rule_) {
        return rule_->OffsetAt(utcSeconds);
    }
    // Finds the first transition after the instant; the one before it is in force, so a change
    // counts from its own second. The earlier checks guarantee that there is one before it.
    const auto after = std::upper_bound(
        transitions_.begin(), transitions_.end(), utcSeconds,
        [](std::int64_t time, const Transition& transition) { return time < transition.at; });
    return types_[std::prev(after)->type];
}

std::vector<std::int64_t> TimeZone::InstantsOfLocalTime(const CivilDateTime& local) const {
    // The local time read as if it were UTC; the true instant is this minus the offset in force.
    const std::int64_t seconds = SecondsSinceEpoch(local);
    // Every offset in force within a day and more around it; a zone changes its clock far
    // less often than that.
    std::set<int> offsets;
    for (int hours = -30; hours <= 30; ++hours) {
        offsets.insert(OffsetAt(seconds + hours * 3600).utcOffset);
    }
    std::vector<std::int64_t> instants;
    for (const int offset : offsets) {
        const std::int64_t candidate = seconds - offset;
        // A candidate counts if its offset really holds there. Berlin, 02:30 in autumn: 00:30 UTC
        // has +2 h and 01:30 UTC has +1 h, so both stay. In spring 00:30 UTC still has +1 h and
        // 01:30 UTC already +2 h, so neither does.
        if (OffsetAt(candidate).utcOffset == offset) {
            instants.push_back(candidate);
        }
    }
    // Ascending offsets give descending instants, while callers take front() as the earlier one.
    std::sort(instants.begin(), instants.end());
    return instants;
}

CivilDateTime TimeZone::LocalTimeAt(std::int64_t utcSeconds) const {
    return DateTimeOfSeconds(utcSeconds + OffsetAt(utcSeconds).utcOffset);
}

namespace {

// The first instant in (from, to] whose offset differs from the one at `from`.
std::int64_t ChangeBetween(const TimeZone& zone, std::int64_t from, std::int64_t to) {
    // Bisection: `from` keeps the old offset and `to` a different one until they are neighbours,
    // about 12 halvings for an hour. The offsets at the two ends must differ, with a single change
    // between them.
    const int before = zone.OffsetAt(from).utcOffset;
    while (to - from > 1) {
        const std::int64_t middle = from + (to - from) / 2;
        if (zone.OffsetAt(middle).utcOffset == before) {
            from = middle;
        } else {
            to = middle;
        }
    }
    return to;
}

std::string LocalText(const CivilDateTime& local) {
    return GermanDateText(local.date) + " " + ShortClockText(local.time);
}

} // namespace

std::int64_t InstantOfLocalTime(const TimeZone& zone, const CivilDateTime& local) {
    const std::vector<std::int64_t> instants = zone.InstantsOfLocalTime(local);
    if (instants.size() == 1) {
        return instants.front();
    }
    const std::int64_t seconds = SecondsSinceEpoch(local);
    if (instants.empty()) {
        // A gap: the clock jumps forward over the local time. Read with the offset before the
        // jump it lies after it, read with the one after it lies before it.
        const ZoneOffset before = zone.OffsetAt(seconds - 30 * 3600);
        const ZoneOffset after = zone.OffsetAt(seconds + 30 * 3600);
        // Berlin, 02:30 in spring: 02:30 − 2 h = 00:30 UTC and 02:30 − 1 h = 01:30 UTC, with the
        // change at 01:00 UTC between them. The message shows them as 01:30 MEZ and 03:30 MESZ.
        const std::int64_t earlier = seconds - after.utcOffset;
        const std::int64_t later = seconds - before.utcOffset;
        const std::int64_t change = ChangeBetween(zone, earlier, later);
        throw LocalTimeFailure(
            "Die Ortszeit " + LocalText(local) + " gibt es in der Zeitzone " + zone.Name() +
                " nicht (die Uhr springt von " + ClockAt(change, before.utcOffset) + " auf " +
                ClockAt(change, after.utcOffset) + "); gemeint ist " +
                ClockAt(earlier, before.utcOffset) + " " + GermanZoneAbbreviation(before) +
                " oder " + ClockAt(later, after.utcOffset) + " " + GermanZoneAbbreviation(after),
            earlier, later);
    }
    // The two instants come from different offsets, as ChangeBetween requires. For 02:30 in autumn
    // they are 00:30 and 01:30 UTC; the change at 01:00 UTC sets the clock from 03:00 back to
    // 02:00.
    const std::int64_t earlier = instants.front();
    const std::int64_t later = instants.back();
    const ZoneOffset first = zone.OffsetAt(earlier);
    const ZoneOffset second = zone.OffsetAt(later);
    const std::int64_t change = ChangeBetween(zone, earlier, later);
    throw LocalTimeFailure(
        "Die Ortszeit " + LocalText(local) + " gibt es in der Zeitzone " + zone.Name() +
            " zweimal (die Uhr springt von " + ClockAt(change, first.utcOffset) + " auf " +
            ClockAt(change, second.utcOffset) + " zurück); gemeint ist " +
            ShortClockText(local.time) + " " + GermanZoneAbbreviation(first) + " (" +
            ClockAt(earlier, 0) + " UTC) oder " + ShortClockText(local.time) + " " +
            GermanZoneAbbreviation(second) + " (" + ClockAt(later, 0) + " UTC)",
        earlier, later);
}

namespace {

// The first instant of a local date: its midnight, or where the clock resumes when it skips
// midnight.
std::int64_t StartOfDay(const TimeZone& zone, const CivilDate& date) {
    const std::vector<std::int64_t> instants = zone.InstantsOfLocalTime({date, {0, 0, 0}});
    if (!instants.empty()) {
        // When midnight comes twice, the day begins with the earlier one.
        return instants.front();
    }
    const std::int64_t seconds = SecondsSinceEpoch({date, {0, 0, 0}});
    const int after = zone.OffsetAt(seconds + 30 * 3600).utcOffset;
    const int before = zone.OffsetAt(seconds - 30 * 3600).utcOffset;
    // In a gap the offset after the jump is the larger one, so the first bound is the earlier
    // instant.
    return ChangeBetween(zone, seconds - after, seconds - before);
}

} // namespace

// The end is the next date's own start, not begin + 24 h, so neighbouring days meet without gap or
// overlap even when the clock changes.
DaySpan LocalDay(const TimeZone& zone, const CivilDate& date) {
    return {StartOfDay(zone, date), StartOfDay(zone, NextDay(date))};
}

std::string LocalClockWithZone(const TimeZone& zone, std::int64_t utc) {
    return ShortClockText(zone.LocalTimeAt(utc).time) + " " +
           GermanZoneAbbreviation(zone.OffsetAt(utc));
}

std::string UtcOffsetText(int utcOffset) {
    if (utcOffset == 0) {
        return "UTC";
    }
    const int magnitude = utcOffset < 0 ? -utcOffset : utcOffset;
    std::string text = utcOffset < 0 ? "UTC−" : "UTC+";
    text += std::to_string(magnitude / 3600);
    // Odd seconds are dropped: 19800 gives "UTC+5:30", 3208 gives "UTC+0:53".
    const int minutes = magnitude / 60 % 60;
    if (minutes != 0) {
        text += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    }
    return text;
}

std::string GermanZoneAbbreviation(const ZoneOffset& offset) {
    if (offset.abbreviation == "CET") {
        return "MEZ";
    }
    if (offset.abbreviation == "CEST") {
        return "MESZ";
    }
    const std::string& a = offset.abbreviation;
    // For names such as "+03" the text is made from the offset itself, not from the name's digits.
    if (a.empty() || a.front() == '+' || a.front() == '-' ||
        (a.front() >= '0' && a.front() <= '9')) {
        return UtcOffsetText(offset.utcOffset);
    }
    return a;
}

std::string SystemZoneName() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string_view name = tz;
        if (name.front() == ':') {
            name.remove_prefix(1);
        }
        // A TZ holding a full rule with commas, or an absolute path, fails this check, and the
        // next source is asked.
        if (IsSoundZoneName(name)) {
            return std::string(name);
        }
    }
    std::error_code error;
    // If /etc/localtime is a plain file or missing, this sets the error and the search goes on.
    const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error) {
        const std::string target = link.lexically_normal().string();
        const std::string marker = "zoneinfo/";
        // What follows the last "zoneinfo/" is the name: "/usr/share/zoneinfo/Europe/Berlin" gives
        // "Europe/Berlin".
        const auto at = target.rfind(marker);
        if (at != std::string::npos) {
            const std::string name = target.substr(at + marker.size());
            if (IsSoundZoneName(name)) {
                return name;
            }
        }
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    // Just the first line counts; a missing file makes getline fail, and the result stays empty.
    if (std::getline(file, name) && IsSoundZoneName(name)) {
        return name;
    }
    return {};
}

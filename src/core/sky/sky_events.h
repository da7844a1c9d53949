// Rising, upper culmination and setting in one local civil day, and twilight. A star's place
// of date is taken once for the day (it moves by well under 1″ a day without proper motion), so
// its events follow from its hour angle in closed form; the Sun, the Moon and the planets are
// followed through the day in steps of 10 minutes and each crossing is refined to half a second.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "sky/sky_frame.h"

struct HorizonEvent {
    double time = 0.0;    // UTC seconds since 1970
    double azimuth = 0.0; // degrees from north through east
};

struct Culmination {
    double time = 0.0;     // UTC seconds since 1970
    double altitude = 0.0; // degrees, without refraction
};

enum class Visibility { Circumpolar, NeverRises, RisesAndSets };

// "zirkumpolar", "nie sichtbar", "geht auf und unter".
std::string_view VisibilityText(Visibility visibility);

// What an object does in the day: each event may be missing or happen twice (the Moon in a
// day of 25 hours, a star whose sidereal day fits twice into the civil day's ends).
struct ObjectDay {
    std::vector<HorizonEvent> rises;
    std::vector<Culmination> culminations; // upper, where the hour angle is 0
    std::vector<HorizonEvent> sets;
    // Of a star for all days (from its declination); of the Sun, the Moon and a planet for this
    // day: up the whole day, down the whole day, or rising or setting in it.
    Visibility visibility = Visibility::RisesAndSets;
};

// Twilight: the Sun's centre at −6° (bürgerlich), −12° (nautisch), −18° (astronomisch),
// without refraction.
enum class TwilightKind { Civil, Nautical, Astronomical };
inline constexpr TwilightKind TwilightKinds[] = {TwilightKind::Civil, TwilightKind::Nautical,
                                                 TwilightKind::Astronomical};
double TwilightAltitude(TwilightKind kind);       // degrees
std::string_view TwilightName(TwilightKind kind); // "bürgerlich", "nautisch", "astronomisch"

struct TwilightDay {
    std::vector<double> morningBegins; // the Sun rising through the altitude, UTC seconds
    std::vector<double> eveningEnds;   // the Sun setting through it
};

// The events of [begin, end) (UTC seconds, a local civil day) at one place.
class SkyDay {
public:
    SkyDay(const Observer& observer, double begin, double end);

    ObjectDay EventsOf(const SkyObject& object) const;
    TwilightDay TwilightOf(TwilightKind kind) const;

    double Begin() const { return begin_; }
    double End() const { return end_; }

private:
    struct Sample {
        double time;
        SkyFrame frame;
    };
    const std::vector<Sample>& Samples() const;
    ObjectDay StarEvents(const SkyObject& star) const;
    ObjectDay BodyEvents(const SkyObject& body) const;
    // Times where the centre's altitude minus `target(place)` changes sign, rising or setting.
    template <class Target>
    void Crossings(const SkyObject& body, Target target, std::vector<HorizonEvent>& rising,
                   std::vector<HorizonEvent>& setting) const;
    SkyFrame FrameAt(double time) const;

    Observer observer_;
    double begin_;
    double end_;
    SkyFrame middle_;
    double siderealAtBegin_; // local apparent sidereal time at begin, hours
    mutable std::optional<std::vector<Sample>> samples_;
};

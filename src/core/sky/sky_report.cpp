#include "sky/sky_report.h"

Observer ObserverAt(const Place& place) {
    Observer observer;
    observer.latitude = place.latitude;
    observer.longitude = place.longitude;
    observer.elevation = place.elevation;
    return observer;
}

SkyReport ReportSky(const Place& place, const TimeZone& zone, const CivilDateTime& local,
                    std::span<const SkyObject> objects) {
    SkyReport report = ReportSkyAt(place, zone, InstantOfLocalTime(zone, local), objects);
    report.local = local;
    return report;
}

SkyReport ReportSkyAt(const Place& place, const TimeZone& zone, std::int64_t utc,
                      std::span<const SkyObject> objects) {
    SkyReport report;
    report.place = place;
    report.local = zone.LocalTimeAt(utc);
    report.offset = zone.OffsetAt(utc);
    report.instant = InstantOfUtc(static_cast<double>(utc));
    report.day = LocalDay(zone, report.local.date);
    const Observer observer = ObserverAt(place);
    const SkyFrame frame(observer, report.instant);
    const SkyDay day(observer, static_cast<double>(report.day.begin),
                     static_cast<double>(report.day.end));
    report.meanSiderealTime = frame.MeanSiderealTime();
    report.apparentSiderealTime = frame.ApparentSiderealTime();
    report.dubiousYear =
        report.instant.dubiousYear || InstantOfUtc(static_cast<double>(report.day.end)).dubiousYear;
    for (const SkyObject& object : objects) {
        ObjectReport row;
        row.object = object;
        row.place = frame.PlaceOf(object);
        row.compassPoint = CompassPoint(row.place.azimuth);
        row.day = day.EventsOf(object);
        if (object.kind == SkyObjectKind::Moon) {
            row.moonPhase = frame.PhaseOfMoon();
        }
        report.objects.push_back(std::move(row));
    }
    for (const TwilightKind kind : TwilightKinds) {
        report.twilight.push_back({kind, day.TwilightOf(kind)});
    }
    return report;
}

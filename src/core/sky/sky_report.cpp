/*
 * Gathers the places at one instant and the events of its local civil day into plain report
 * structs. Each call for a full report ends in the last ReportSkyAt, which computes places from
 * one SkyFrame and copies events and twilight from a DayReport; the other overloads first find the
 * instant or make that DayReport.
 */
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
    // Puts back the time as it was asked for, over the one ReportSkyAt converted from UTC.
    report.local = local;
    return report;
}

DayReport ReportDay(const Place& place, const TimeZone& zone, const CivilDate& date,
                    std::span<const SkyObject> objects) {
    // Checked before the day is built, so a year out of range fails before its span is worked out.
    CheckSkyYear(date.year);
    DayReport report;
    report.date = date;
    report.day = LocalDay(zone, date);
    const SkyDay day(ObserverAt(place), static_cast<double>(report.day.begin),
                     static_cast<double>(report.day.end));
    report.dubiousYear = InstantOfUtc(static_cast<double>(report.day.end)).dubiousYear;
    report.objects.reserve(objects.size());
    for (const SkyObject& object : objects) {
        report.objects.push_back(day.EventsOf(object));
    }
    for (const TwilightKind kind : TwilightKinds) {
        report.twilight.push_back({kind, day.TwilightOf(kind)});
    }
    return report;
}

ObjectReport ReportObject(const SkyFrame& frame, const SkyObject& object, ObjectDay day) {
    ObjectReport row;
    row.object = object;
    row.place = frame.PlaceOf(object);
    row.compassPoint = CompassPoint(row.place.azimuth);
    row.day = std::move(day);
    if (object.kind == SkyObjectKind::Moon) {
        row.moonPhase = frame.PhaseOfMoon();
    }
    return row;
}

SkyReport ReportSkyAt(const Place& place, const TimeZone& zone, std::int64_t utc,
                      std::span<const SkyObject> objects) {
    // The date is the zone's, not UTC's: 23:30 UTC at an offset of one hour belongs to the next
    // day.
    return ReportSkyAt(place, zone, utc, objects,
                       ReportDay(place, zone, zone.LocalTimeAt(utc).date, objects));
}

SkyReport ReportSkyAt(const Place& place, const TimeZone& zone, std::int64_t utc,
                      std::span<const SkyObject> objects, const DayReport& day) {
    SkyReport report;
    report.place = place;
    report.local = zone.LocalTimeAt(utc);
    report.offset = zone.OffsetAt(utc);
    report.instant = InstantOfUtc(static_cast<double>(utc));
    report.day = day.day;
    const SkyFrame frame(ObserverAt(place), report.instant);
    report.meanSiderealTime = frame.MeanSiderealTime();
    report.apparentSiderealTime = frame.ApparentSiderealTime();
    report.dubiousYear = report.instant.dubiousYear || day.dubiousYear;
    report.objects.reserve(objects.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // Events are matched to objects by position alone, so the order must be that given to
        // ReportDay; at() throws when the day holds fewer objects.
        report.objects.push_back(ReportObject(frame, objects[index], day.objects.at(index)));
    }
    report.twilight = day.twilight;
    return report;
}

// Rising, culmination and setting of all 9,096 stars of the catalogue for one local day
// (Berlin, 2024-06-14), against PyEphem doing the same in one run of sky_events_pyephem.py
// (its loop alone, timed inside Python). The core takes each star's place of date once and
// solves its hour angle; PyEphem searches each event. The target: at most a tenth of
// PyEphem's time. Also the day's Sun, Moon and planets, which are followed in steps.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "catalogue/sky_catalogue.h"
#include "sky/sky_events.h"
#include "sky/time_zone.h"

namespace {

const Observer Berlin{52.5244, 13.4105, 43};

DaySpan TheDay() {
    return LocalDay(TimeZone::Load("Europe/Berlin"), {2024, 6, 14});
}

const std::vector<SkyObject>& CatalogueStars() {
    static const std::vector<SkyObject> stars = [] {
        std::vector<SkyObject> objects;
        for (const CatalogueStar& star :
             ReadCatalogueStars(std::string(ZENITOR_DATA_FOLDER) + "/bright_stars.csv")) {
            objects.push_back(
                StarObject("", star.position.rightAscension, star.position.declination));
        }
        return objects;
    }();
    return stars;
}

void AllCatalogueStars(benchmark::State& state) {
    const DaySpan span = TheDay();
    const std::vector<SkyObject>& stars = CatalogueStars();
    std::size_t events = 0;
    for (auto _ : state) {
        const SkyDay day(Berlin, static_cast<double>(span.begin), static_cast<double>(span.end));
        events = 0;
        for (const SkyObject& star : stars) {
            const ObjectDay d = day.EventsOf(star);
            events += d.rises.size() + d.culminations.size() + d.sets.size();
        }
        benchmark::DoNotOptimize(events);
    }
    state.counters["stars"] = static_cast<double>(stars.size());
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(AllCatalogueStars)->Unit(benchmark::kMillisecond);

void AllCatalogueStarsByPyEphem(benchmark::State& state) {
    const DaySpan span = TheDay();
    const std::string command = "/usr/bin/python3 " ZENITOR_BENCH_FOLDER
                                "/sky_events_pyephem.py " ZENITOR_DATA_FOLDER
                                "/bright_stars.csv 52.5244 13.4105 43 " +
                                std::to_string(span.begin);
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = -1;
        int stars = 0;
        int events = 0;
        if (pipe == nullptr || std::fscanf(pipe, "seconds: %lf stars: %d events: %d", &seconds,
                                           &stars, &events) != 3) {
            if (pipe != nullptr) {
                pclose(pipe);
            }
            state.SkipWithError("PyEphem (python3-ephem) did not run");
            return;
        }
        pclose(pipe);
        state.SetIterationTime(seconds);
        state.counters["stars"] = stars;
        state.counters["events"] = events;
    }
}
BENCHMARK(AllCatalogueStarsByPyEphem)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void SunMoonAndPlanets(benchmark::State& state) {
    const DaySpan span = TheDay();
    for (auto _ : state) {
        const SkyDay day(Berlin, static_cast<double>(span.begin), static_cast<double>(span.end));
        for (const SkyObject& body : SolarSystemObjects()) {
            benchmark::DoNotOptimize(day.EventsOf(body));
        }
        for (const TwilightKind kind : TwilightKinds) {
            benchmark::DoNotOptimize(day.TwilightOf(kind));
        }
    }
}
BENCHMARK(SunMoonAndPlanets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

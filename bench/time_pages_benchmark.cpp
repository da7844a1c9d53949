// "Start" of the time measures and equation-of-time pages over plain-string fields.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "pages/conversions.h"
#include "text_field.h"

namespace {

// One value typed into the field of the given index (0 years ... 8 seconds) before each run:
// years make all nine conversions run, seconds only the last.
void TimeMeasuresStart(benchmark::State& state) {
    TextField years("Edit36"), siderealYears("Edit37"), months("Edit38"), weeks("Edit39"),
        days("Edit40"), siderealDays("Edit41"), hours("Edit42"), minutes("Edit43"),
        seconds("Edit44");
    TimeMeasuresPage page{years,        siderealYears, months,  weeks,  days,
                          siderealDays, hours,         minutes, seconds};
    const auto given = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        for (Field* field : page.Fields()) {
            field->SetText("");
        }
        page.Fields()[given]->SetText("1,5");
        page.Button18Click(',');
        benchmark::DoNotOptimize(seconds);
    }
}
BENCHMARK(TimeMeasuresStart)->Arg(0)->Arg(4)->Arg(8);

// Every step runs; the sidereal time passes midnight. The second row carries a longitude of
// 7E299 into the day at once.
void EquationOfTimeStart(benchmark::State& state) {
    const std::array<std::array<const char*, 5>, 2> inputs = {{
        {"19", "7", "21", "30", "-10"},
        {"19", "7", "21", "30", "7E299"},
    }};
    const auto& typed = inputs[static_cast<std::size_t>(state.range(0))];
    TextField day("Edit55", typed[0]), month("Edit56", typed[1]), hour("Edit57", typed[2]),
        minute("Edit58", typed[3]), longitude("Edit59", typed[4]);
    TextField dayNumber("Label119"), equation("Label120"), utc("Label121"), correction("Label122"),
        meanLocal("Label123"), trueLocal("Label124"), sidereal("Label125"), nextDay("Label127");
    EquationOfTimePage page{day, month,      hour,      minute,    longitude, dayNumber, equation,
                            utc, correction, meanLocal, trueLocal, sidereal,  nextDay};
    for (auto _ : state) {
        page.Button22Click(',');
        benchmark::DoNotOptimize(sidereal);
    }
}
BENCHMARK(EquationOfTimeStart)->Arg(0)->Arg(1);

} // namespace

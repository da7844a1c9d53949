// "Start" of each law page over plain-text fields, with the worked examples as input: the
// handler's time from the any-field test to the written result.
#include <benchmark/benchmark.h>

#include "pages/laws.h"
#include "text_field.h"

namespace {

void KeplerStart(benchmark::State& state) {
    TextField t1("Edit60"), t2("Edit61"), r1("Edit62"), r2("Edit63");
    KeplerPage page{t1, t2, r1, r2};
    for (auto _ : state) {
        t1.SetText("1");
        t2.SetText("11,86");
        r1.SetText("1");
        r2.SetText("");
        page.Button24Click(',');
        benchmark::DoNotOptimize(r2.Text());
    }
}
BENCHMARK(KeplerStart);

void GravitationStart(benchmark::State& state) {
    TextField force("Edit64"), m1("Edit65"), m2("Edit66"), r("Edit67");
    GravitationPage page{force, m1, m2, r};
    for (auto _ : state) {
        force.SetText("1,98e20");
        m1.SetText("5,974e24");
        m2.SetText("");
        r.SetText("384400");
        page.Button26Click(',');
        benchmark::DoNotOptimize(m2.Text());
    }
}
BENCHMARK(GravitationStart);

void GravitationalAccelerationStart(benchmark::State& state) {
    TextField g("Edit68"), m("Edit69"), r("Edit70");
    GravitationalAccelerationPage page{g, m, r};
    for (auto _ : state) {
        g.SetText("9,80665");
        m.SetText("");
        r.SetText("6371");
        page.Button28Click(',');
        benchmark::DoNotOptimize(m.Text());
    }
}
BENCHMARK(GravitationalAccelerationStart);

} // namespace

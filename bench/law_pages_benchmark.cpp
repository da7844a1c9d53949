// "Start" of each law page over plain-text fields, with the worked examples as input: the
// handler's time from the any-field test to the written result.
#include <benchmark/benchmark.h>

#include "pages/laws.h"
#include "pages/page_list.h"
#include "text_field.h"

namespace {

void KeplerStart(benchmark::State& state) {
    const PageDescription& page = KeplerPage();
    const PageInput input{.texts = {"1", "11,86", "1", ""}, .choice = -1, .separator = ','};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Start(page, input));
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

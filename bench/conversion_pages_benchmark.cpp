// "Start" of the temperature and angle pages over plain-string fields, from a typed value to
// every text written.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "pages/conversions.h"
#include "text_field.h"

namespace {

class FixedChoice : public Choice {
public:
    explicit FixedChoice(int index) : index_(index) {}
    int ItemIndex() const override { return index_; }

private:
    int index_;
};

void TemperatureStart(benchmark::State& state) {
    FixedChoice auswahl(static_cast<int>(state.range(0)));
    TextField edit54("Edit54", "37,5"), label101("Label101"), label102("Label102");
    TemperaturePage page{auswahl, edit54, label101, label102};
    for (auto _ : state) {
        page.Button21Click(',');
        benchmark::DoNotOptimize(label102);
    }
}
BENCHMARK(TemperatureStart)->DenseRange(0, 5)->ArgName("item");

// The nine texts typed before each "Start", since a run overwrites them.
using AngleTexts = std::array<const char*, 9>;

void AngleStart(benchmark::State& state, const AngleTexts& typed) {
    std::array<TextField, 9> fields = {
        TextField("Edit45"), TextField("Edit46"), TextField("Edit47"),
        TextField("Edit48"), TextField("Edit49"), TextField("Edit50"),
        TextField("Edit51"), TextField("Edit52"), TextField("Edit53")};
    AnglePage page{fields[0], fields[1], fields[2], fields[3], fields[4],
                   fields[5], fields[6], fields[7], fields[8]};
    for (auto _ : state) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i].SetText(typed[i]);
        }
        page.Button19Click(',');
        benchmark::DoNotOptimize(fields);
    }
}
// All seven steps run from degrees and minutes; from the sine steps 5 to 7, from the tangent
// step 7 only.
BENCHMARK_CAPTURE(AngleStart, degrees_minutes, AngleTexts{"12", "30", "", "", "", "", "", "", ""});
BENCHMARK_CAPTURE(AngleStart, sine, AngleTexts{"", "", "", "", "", "", "0,5", "", ""});
BENCHMARK_CAPTURE(AngleStart, tangent, AngleTexts{"", "", "", "", "", "", "", "", "1"});

} // namespace

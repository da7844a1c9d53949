// Each distance page's "Start" over the core page structs with plain-string fields: a
// handler's time without any window around it. The fields keep the texts of the previous run,
// so every iteration after the first computes the same path again.
#include <benchmark/benchmark.h>

#include "page_on_texts.h"
#include "pages/distances.h"

namespace {

template <class PageType, std::size_t N>
void RunStart(benchmark::State& state, void (PageType::*start)(char), const Names<N>& names,
              const Texts<N>& texts) {
    PageOnTexts<PageType, N> page(names, texts);
    for (auto _ : state) {
        (page.Handlers().*start)(',');
        benchmark::DoNotOptimize(page.Handlers());
    }
}

void TrigonometricStart(benchmark::State& state) {
    RunStart<TrigonometricPage, 4>(state, &TrigonometricPage::Button16Click,
                                   {"Edit32", "Edit33", "Edit34", "Edit35"}, {"", "", "", "0,5"});
}
BENCHMARK(TrigonometricStart);

void OnlyDistanceStart(benchmark::State& state) {
    RunStart<OnlyDistancePage, 3>(state, &OnlyDistancePage::Button14Click,
                                  {"Edit29", "Edit30", "Edit31"}, {"50", "326,15", ""});
}
BENCHMARK(OnlyDistanceStart);

void OnlyModulusStart(benchmark::State& state) {
    RunStart<OnlyModulusPage, 3>(state, &OnlyModulusPage::Button12Click,
                                 {"Edit26", "Edit27", "Edit28"}, {"5", "", ""});
}
BENCHMARK(OnlyModulusStart);

void BothMagnitudesStart(benchmark::State& state) {
    RunStart<BothMagnitudesPage, 5>(state, &BothMagnitudesPage::Button8Click,
                                    {"Edit14", "Edit15", "Edit16", "Edit17", "Edit18"},
                                    {"10", "5", "", "", ""});
}
BENCHMARK(BothMagnitudesStart);

void ApparentAndModulusStart(benchmark::State& state) {
    RunStart<ApparentAndModulusPage, 5>(state, &ApparentAndModulusPage::Button6Click,
                                        {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13"},
                                        {"10", "5", "", "", ""});
}
BENCHMARK(ApparentAndModulusStart);

void AbsoluteAndModulusStart(benchmark::State& state) {
    RunStart<AbsoluteAndModulusPage, 5>(state, &AbsoluteAndModulusPage::Button10Click,
                                        {"Edit19", "Edit20", "Edit21", "Edit22", "Edit23"},
                                        {"5", "5", "", "", ""});
}
BENCHMARK(AbsoluteAndModulusStart);

void DistanceAndApparentStart(benchmark::State& state) {
    RunStart<DistanceAndApparentPage, 5>(state, &DistanceAndApparentPage::Button4Click,
                                         {"Edit5", "Edit6", "Edit7", "Edit8", "Edit24"},
                                         {"100", "", "10", "", ""});
}
BENCHMARK(DistanceAndApparentStart);

void DistanceAndAbsoluteStart(benchmark::State& state) {
    RunStart<DistanceAndAbsolutePage, 5>(state, &DistanceAndAbsolutePage::RechnungClick,
                                         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit25"},
                                         {"100", "", "0", "", ""});
}
BENCHMARK(DistanceAndAbsoluteStart);

void StarToStarStart(benchmark::State& state) {
    RunStart<StarToStarPage, 15>(state, &StarToStarPage::RechneClick,
                                 {"Ra1", "Ra2", "Rek1a", "Rek1b", "Rek1c", "Rek2a", "Rek2b",
                                  "Rek2c", "Dek1a", "DEk1b", "Dek1c", "Dek2a", "Dek2b", "Dek2c",
                                  "Ausgabe"},
                                 {"8,6", "25,04", "6", "45", "8,9", "18", "36", "56,3", "-16",
                                  "-42", "-58", "38", "47", "1", ""});
}
BENCHMARK(StarToStarStart);

} // namespace

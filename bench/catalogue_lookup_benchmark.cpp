// The sky catalogue's costs, paid when the look-up or the sky chart first needs it: reading the
// two data files, making the look-up and the chart's background. Then the look-up itself as a
// user types, character by character, over all 9,096 stars: each typed text is searched once per
// character it has so far, as the dialog does, for the 100 matches it shows. "per_character"
// is the time one typed character costs; a single letter, which finds the most stars, is the
// slowest case.
#include <string>

#include <benchmark/benchmark.h>

#include "catalogue/catalogue_lookup.h"
#include "catalogue/sky_background.h"
#include "catalogue/sky_catalogue.h"

namespace {

constexpr std::size_t ShownMatches = 100;

const SkyCatalogue& Catalogue() {
    static const SkyCatalogue catalogue = ReadSkyCatalogue(ZENITOR_DATA_FOLDER);
    return catalogue;
}

const CatalogueLookup& Lookup() {
    static const CatalogueLookup lookup(Catalogue().stars);
    return lookup;
}

void ReadTheCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSkyCatalogue(ZENITOR_DATA_FOLDER));
    }
}
BENCHMARK(ReadTheCatalogue)->Unit(benchmark::kMillisecond);

void MakeTheLookUp(benchmark::State& state) {
    for (auto _ : state) {
        const CatalogueLookup lookup(Catalogue().stars);
        benchmark::DoNotOptimize(&lookup);
    }
}
BENCHMARK(MakeTheLookUp)->Unit(benchmark::kMillisecond);

void MakeTheSkyBackground(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeSkyBackground(Catalogue()));
    }
}
BENCHMARK(MakeTheSkyBackground)->Unit(benchmark::kMillisecond);

// Every beginning of the text, as typed.
void TypeCharacterByCharacter(benchmark::State& state, const std::string& text) {
    const CatalogueLookup& lookup = Lookup();
    std::size_t characters = 0;
    for (auto _ : state) {
        characters = 0;
        for (std::size_t length = 1; length <= text.size(); ++length) {
            // Not within a character's UTF-8 bytes: the field never holds half a character.
            if (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
                continue;
            }
            benchmark::DoNotOptimize(lookup.Find(text.substr(0, length), ShownMatches));
            ++characters;
        }
    }
    state.counters["per_character"] = benchmark::Counter(
        static_cast<double>(characters),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(TypeCharacterByCharacter, Beteigeuze, std::string("Beteigeuze"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, AlpOri, std::string("Alp Ori"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, AlphaOriGreek, std::string("α Ori"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, HR2061, std::string("HR 2061"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, GrosserWagen, std::string("Großer Wagen"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, SingleLetterA, std::string("a"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TypeCharacterByCharacter, SingleDigit1, std::string("1"))
    ->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();

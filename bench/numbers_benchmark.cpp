// ParseNumber and the two number formats against the C library's strtold and
// snprintf("%.15Lg") on the same inputs (the C library in the "C" locale, separator ".").
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "numeric/numbers.h"

namespace {

// Texts as a calculator page holds them.
const std::vector<std::string>& FieldTexts() {
    // Built on the first call, which comes before the timed loop. No text may be zero, because
    // FieldDoubles also takes the reciprocal of each value.
    static const std::vector<std::string> texts = {
        "0.30661", "1234.5678",  "9.461E15",  "-2.5E-7", "123456789012345", "1E300",
        "6.523",   "3.08571E16", "0.0001234", "100000",  "273.15",          "-0.5"};
    return texts;
}

// Accepted texts of every kind: short ones, long digit strings, exponents up to the extended range.
const std::vector<std::string>& MixedTexts() {
    static const std::vector<std::string> texts = [] {
        // The fixed seed gives the same texts on every run with the same standard library, so
        // times can be compared between runs.
        std::mt19937_64 random(1215);
        std::uniform_int_distribution<int> digit(0, 9);
        const auto digits = [&](int count) {
            std::string text;
            for (int i = 0; i < count; ++i) {
                text += static_cast<char>('0' + digit(random));
            }
            return text;
        };
        std::vector<std::string> mixed;
        for (int i = 0; i < 3400; ++i) {
            // The four kinds take turns, 850 texts of each. As i also fixes the remainder, the
            // lengths are 1 or 5, then 11, 15 or 19, then 22 to 78, then 103 to 499 digits.
            const int lengthKind = i % 4;
            const int length = lengthKind == 0   ? 1 + i % 8
                               : lengthKind == 1 ? 10 + i % 12
                               : lengthKind == 2 ? 20 + i % 60
                                                 : 100 + i % 400;
            std::string text = digits(length);
            // The point goes behind at least one digit and at most 20, never beyond the end: i = 5
            // gives 15 digits with the point after the sixth, i = 4 gives 5 digits with the point
            // last.
            text.insert(static_cast<std::size_t>(1 + i % (length < 20 ? length : 20)), ".");
            // Drawn even for the texts that go without an exponent. With at most 20 digits before
            // the point, values stay below 1E4920, within the 80-bit extended range of about
            // 1.19E4932.
            const int exponent = std::uniform_int_distribution<int>(-4900, 4900)(random);
            if (i % 3 != 0) {
                text += "E" + std::to_string(exponent);
            }
            mixed.push_back(i % 5 == 0 ? "-" + text : text);
        }
        return mixed;
    }();
    return texts;
}

// Doubles over the whole exponent range, from random bit patterns.
std::vector<double> WholeRangeDoubles() {
    std::mt19937_64 random(42);
    std::vector<double> values;
    while (values.size() < 1000) {
        // Random bits spread the values evenly over the binary exponents, not over the number
        // line, so tiny and huge values are as frequent as ordinary ones.
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs, about one pattern in 2048, are dropped and drawn again until there
        // are 1000 values.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    return values;
}

// Doubles of the size a page writes: the values of the field texts and their reciprocals.
std::vector<double> FieldDoubles() {
    std::vector<double> values;
    for (const auto& text : FieldTexts()) {
        const double value = std::strtod(text.c_str(), nullptr);
        values.push_back(value);
        // The reciprocals add long fractions to the short typed values: 273.15 also gives
        // 0.00366099... The twelve texts make 24 values.
        values.push_back(1 / value);
    }
    return values;
}

// Converts every input once per iteration; each conversion keeps its result from the optimiser.
template <class Input, class Convert>
void ConvertAll(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
    // One iteration covers the whole list, so its time grows with the number of inputs. Compare
    // lists of different sizes by the items per second set below, which count single conversions.
    for (auto _ : state) {
        for (const Input& input : inputs) {
            convert(input);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void ParseWithPoint(const std::string& text) {
    benchmark::DoNotOptimize(ParseNumber(text, '.'));
}
void Strtold(const std::string& text) {
    benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
}

void BM_ParseNumber(benchmark::State& state) {
    ConvertAll(state, FieldTexts(), ParseWithPoint);
}
void BM_strtold(benchmark::State& state) {
    ConvertAll(state, FieldTexts(), Strtold);
}
void BM_ParseNumber_MixedTexts(benchmark::State& state) {
    ConvertAll(state, MixedTexts(), ParseWithPoint);
}
void BM_strtold_MixedTexts(benchmark::State& state) {
    ConvertAll(state, MixedTexts(), Strtold);
}
BENCHMARK(BM_ParseNumber);
BENCHMARK(BM_strtold);
BENCHMARK(BM_ParseNumber_MixedTexts);
BENCHMARK(BM_strtold_MixedTexts);

void FormatFixed64(double value) {
    benchmark::DoNotOptimize(FormatFixed(value, 6, 4, '.'));
}
void FormatGeneral15(double value) {
    benchmark::DoNotOptimize(FormatGeneral(value, '.'));
}
void SnprintfLg(double value) {
    // Room to spare: 15 digits, sign, point and an exponent such as e-308 make at most 22
    // characters.
    char text[64];
    // The L in the format demands a long double, hence the cast, which keeps the value exactly.
    // DoNotOptimize holds only the returned length.
    benchmark::DoNotOptimize(
        std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value)));
    // Makes the compiler treat the characters written to memory as read.
    benchmark::ClobberMemory();
}

void BM_FormatFixed_FieldValues(benchmark::State& state) {
    ConvertAll(state, FieldDoubles(), FormatFixed64);
}
void BM_FormatGeneral_FieldValues(benchmark::State& state) {
    ConvertAll(state, FieldDoubles(), FormatGeneral15);
}
void BM_snprintf_FieldValues(benchmark::State& state) {
    ConvertAll(state, FieldDoubles(), SnprintfLg);
}
void BM_FormatFixed_WholeRange(benchmark::State& state) {
    // The list is made before ConvertAll starts its loop and lives until it returns, so making it
    // is not timed. The fixed seed gives all three whole-range benchmarks the same values.
    ConvertAll(state, WholeRangeDoubles(), FormatFixed64);
}
void BM_FormatGeneral_WholeRange(benchmark::State& state) {
    ConvertAll(state, WholeRangeDoubles(), FormatGeneral15);
}
void BM_snprintf_WholeRange(benchmark::State& state) {
    ConvertAll(state, WholeRangeDoubles(), SnprintfLg);
}
BENCHMARK(BM_FormatFixed_FieldValues);
BENCHMARK(BM_FormatGeneral_FieldValues);
BENCHMARK(BM_snprintf_FieldValues);
BENCHMARK(BM_FormatFixed_WholeRange);
BENCHMARK(BM_FormatGeneral_WholeRange);
BENCHMARK(BM_snprintf_WholeRange);

} // namespace

BENCHMARK_MAIN();

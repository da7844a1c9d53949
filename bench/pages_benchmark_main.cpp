// Each page's "Start" over the core page structs with plain-string fields: a handler's time
// without any window around it.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();

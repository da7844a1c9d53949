#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the core under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers briefly, then all core and window tests, and last the
# Debian package made from the same release build.
# Exits non-zero when any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${ZENITOR_FUZZ_SECONDS:-30}"

bash scripts/setup.sh --tests

echo "== The program configures without any test-only package"
rm -rf build/program-check
cmake -S . -B build/program-check -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build/sanitize -DZENITOR_BUILD_GUI=OFF -DZENITOR_SANITIZE=ON \
    -DZENITOR_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build/sanitize -L core --output-on-failure

echo "== Fuzzers, ${fuzz_seconds} s each"
CXX=clang++ bash scripts/build.sh build/fuzz -DZENITOR_BUILD_GUI=OFF -DZENITOR_BUILD_TESTS=OFF \
    -DZENITOR_BUILD_FUZZERS=ON
mkdir -p build/fuzz/artifacts
for fuzzer in build/fuzz/fuzz/fuzz_*; do
    [[ -f "$fuzzer" && -x "$fuzzer" ]] || continue
    name=$(basename "$fuzzer")
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
    if "$fuzzer" "$corpus" "${seeds[@]}" -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/artifacts/ \
        >"build/fuzz/$name.log" 2>&1; then
        echo "-- $name: $(grep -E '^(Done|#[0-9]+.*DONE)' "build/fuzz/$name.log" | tail -n 1)"
    else
        tail -n 60 "build/fuzz/$name.log"
        echo "-- $name FAILED (input kept in build/fuzz/artifacts)"
        exit 1
    fi
done

echo "== All tests"
bash scripts/build.sh build/release -DZENITOR_BUILD_TESTS=ON -DZENITOR_BUILD_BENCHMARKS=ON \
    -DCMAKE_INSTALL_PREFIX=/usr
ctest --test-dir build/release --output-on-failure

echo "== Debian package"
bash scripts/check_package.sh build/release

#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test: the core and the
# windows under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers briefly and side by
# side, then all tests of the release build, and last the Debian package made from that build.
# Every build treats a compiler warning as an error; the tests of a build run in parallel, one
# a core. Exits non-zero when any of them fails.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${ZENITOR_FUZZ_SECONDS:-30}"
jobs=$(nproc)
started=$SECONDS

# Names the step about to run, and how long everything before it took.
step() {
    echo "== $* (at $((SECONDS - started)) s)"
}

bash scripts/setup.sh --tests

step "Formatting"
bash scripts/check_format.sh

step "The program configures without any test-only package"
rm -rf build/program-check
cmake -S . -B build/program-check -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

# The layer probes check the build, not the code: the release build runs them.
step "Core and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/build.sh build/sanitize -DZENITOR_SANITIZE=ON -DZENITOR_BUILD_TESTS=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build/sanitize -LE layers -j "$jobs" --output-on-failure

step "Fuzzers side by side, ${fuzz_seconds} s each"
CXX=clang++ bash scripts/build.sh build/fuzz -DZENITOR_BUILD_GUI=OFF -DZENITOR_BUILD_TESTS=OFF \
    -DZENITOR_BUILD_FUZZERS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
mkdir -p build/fuzz/artifacts
names=()
pids=()
for fuzzer in build/fuzz/fuzz/fuzz_*; do
    [[ -f "$fuzzer" && -x "$fuzzer" ]] || continue
    name=$(basename "$fuzzer")
    corpus="build/fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [[ -d "fuzz/corpus/$name" ]] && seeds=("fuzz/corpus/$name")
    "$fuzzer" "$corpus" "${seeds[@]}" -max_total_time="$fuzz_seconds" \
        -artifact_prefix="build/fuzz/artifacts/$name-" >"build/fuzz/$name.log" 2>&1 &
    names+=("$name")
    pids+=($!)
done
((${#names[@]})) || { echo "FAIL: no fuzzer was built" >&2; exit 1; }
failed=()
for index in "${!names[@]}"; do
    name=${names[$index]}
    if wait "${pids[$index]}"; then
        echo "-- $name: $(grep -E '^(Done|#[0-9]+.*DONE)' "build/fuzz/$name.log" | tail -n 1)"
    else
        tail -n 60 "build/fuzz/$name.log"
        echo "-- $name FAILED (its log: build/fuzz/$name.log, the input in build/fuzz/artifacts)"
        failed+=("$name")
    fi
done
if ((${#failed[@]})); then
    echo "FAIL: fuzzers ${failed[*]}" >&2
    exit 1
fi

step "All tests"
bash scripts/build.sh build/release -DZENITOR_BUILD_TESTS=ON -DZENITOR_BUILD_BENCHMARKS=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build/release -j "$jobs" --output-on-failure

step "Debian package"
bash scripts/check_package.sh build/release

step "Done: every check passed"

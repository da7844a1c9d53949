#!/usr/bin/env bash
# Cold start of zenitor until its main window is shown, and its peak memory by then, beside a
# minimal Qt Widgets program showing one empty window, both timed the same way on one virtual
# X display in the same run. Prints the medians and the ratios zenitor / minimal.
#
#   bench/startup_benchmark.sh [BUILD_FOLDER] [REPETITIONS]     (build/release, 11)
#
# The build folder needs -DZENITOR_BUILD_BENCHMARKS=ON for bench/minimal_window.
# Needs xvfb and xdotool. Not a test: the figures depend on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

build_folder="${1:-build/release}"
repetitions="${2:-11}"
zenitor="$build_folder/src/app/zenitor"
minimal="$build_folder/bench/minimal_window"
for program in "$zenitor" "$minimal"; do
    [[ -x "$program" ]] || {
        echo "No program at $program: build with -DZENITOR_BUILD_BENCHMARKS=ON first." >&2
        exit 1
    }
done

display=":$((80 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY="$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# One start: prints "milliseconds peak_kB". The window counts as shown once it is mapped with
# its title; the peak memory (VmHWM) is read at that moment, then the program is ended.
measure_once() { # program, title pattern
    local start end peak pid
    start=$(date +%s%N)
    LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing its window" >&2; exit 1; }
        if (( $(date +%s%N) - start > 30000000000 )); then
            echo "$1 showed no window within 30 s" >&2
            exit 1
        fi
        sleep 0.002
    done
    end=$(date +%s%N)
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

zenitor_runs=()
minimal_runs=()
for ((run = 1; run <= repetitions; run++)); do
    # Alternating, so that both see the same state of the machine.
    zenitor_runs+=("$(measure_once "$zenitor" '^Zenitor Sek I \+ II$')")
    minimal_runs+=("$(measure_once "$minimal" '^Minimal window$')")
done

column_of() { # column number, runs...
    local column="$1"
    shift
    printf '%s\n' "$@" | awk -v c="$column" '{ print $c }'
}
zenitor_ms=$(column_of 1 "${zenitor_runs[@]}" | median)
zenitor_kb=$(column_of 2 "${zenitor_runs[@]}" | median)
minimal_ms=$(column_of 1 "${minimal_runs[@]}" | median)
minimal_kb=$(column_of 2 "${minimal_runs[@]}" | median)

echo "Start-up to the window shown, median of $repetitions runs each (Xvfb, $(nproc) cores):"
printf '  %-16s %8s ms   peak %8s kB\n' zenitor "$zenitor_ms" "$zenitor_kb" \
    minimal_window "$minimal_ms" "$minimal_kb"
awk -v a="$zenitor_ms" -v b="$minimal_ms" -v c="$zenitor_kb" -v d="$minimal_kb" \
    'BEGIN { printf "  ratio zenitor / minimal: time %.2f, peak memory %.2f\n", a / b, c / d }'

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

source scripts/virtual_display.sh
start_virtual_display
messages=$(mktemp) # what the program under test writes to standard error
trap 'stop_virtual_display; rm -f "$messages"' EXIT
export QT_QPA_PLATFORM=xcb

# One start: prints "milliseconds peak_kB". The window counts as shown once it is mapped with
# its title; the peak memory (VmHWM) is read at that moment, then the program is ended.
#
# Now and then (about once in a hundred starts here) Xvfb refuses a program's connection right
# after the previous program was ended, whichever program it is; such a start is not counted
# and is made again, up to twice.
measure_once() { # program, title pattern
    local attempt
    for attempt in 1 2 3; do
        if measure_start "$@"; then
            return 0
        fi
        grep -q 'could not connect to display' "$messages" || exit 1
        echo "$1 could not connect to the virtual display; starting it again" >&2
    done
    exit 1
}

measure_start() { # program, title pattern
    local start end peak pid status
    start=$(date +%s%N)
    LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$1" >/dev/null 2>"$messages" &
    pid=$!
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            echo "$1 ended with status $status before showing its window; it said:" >&2
            cat "$messages" >&2
            return 1
        fi
        if (( $(date +%s%N) - start > 30000000000 )); then
            echo "$1 showed no window within 30 s" >&2
            exit 1
        fi
        sleep 0.01 # not faster: a flood of xdotool connections can crowd out the program's own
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

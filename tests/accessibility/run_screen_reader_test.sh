#!/usr/bin/env bash
# The program as a screen reader sees it: starts Zenitor on a virtual X display within a D-Bus
# session of its own, with Qt's accessibility bridge on, and lets screen_reader_walk.py read it
# through the accessibility bus (AT-SPI) and work it by keyboard (xdotool).
#   run_screen_reader_test.sh PROGRAM EXAMPLE_FILE
# Exits 77 (skipped) only when no D-Bus session or no accessibility bus can be had.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
example_file="$(realpath "$2")"
python=/usr/bin/python3
skip=77

# Within a session bus of our own, so that nothing of the desktop the test runs on is touched.
if [[ -z "${ZENITOR_A11Y_INNER:-}" ]]; then
    if ! command -v dbus-run-session >/dev/null; then
        echo "SKIP: dbus-run-session is missing (package dbus)"
        exit "$skip"
    fi
    # The accessibility bus keeps its socket in XDG_RUNTIME_DIR: one of its own, so that runs
    # side by side do not meet.
    runtime_folder=$(mktemp -d)
    chmod 700 "$runtime_folder"
    status=0
    env ZENITOR_A11Y_INNER=1 XDG_RUNTIME_DIR="$runtime_folder" \
        dbus-run-session -- bash "$0" "$@" || status=$?
    rm -rf "$runtime_folder"
    exit "$status"
fi

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is missing"
    exit "$skip"
fi

# The accessibility bus, started by D-Bus activation (at-spi2-core); the test cannot run
# without it.
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "SKIP: the accessibility bus (at-spi2-core) does not start in this D-Bus session"
    exit "$skip"
fi

source "$here/../../scripts/virtual_display.sh"
program_pid=""
work_folder=$(mktemp -d)
cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$work_folder"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
start_virtual_display

# The program runs in a folder of its own that holds the example file, under German regional
# settings, with isolated settings.
cp "$example_file" "$work_folder/sterne.txt"
mkdir -p "$work_folder/config"
(cd "$work_folder" && exec env LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 XDG_CONFIG_HOME="$work_folder/config" \
    "$program") &
program_pid=$!

ZENITOR_A11Y_APPLICATION="$(basename "$program")" "$python" "$here/screen_reader_walk.py"

#!/usr/bin/env bash
# Starts Zenitor on a virtual X display, opens the star database and the star calculator from
# the main window, and saves a PNG screenshot of each of the three windows into
# docs/screenshots; then opens the example file, both tabs of the star diagrams and the sky over
# Berlin with the file's stars, and saves them too: screenshots.sh [BUILD_FOLDER] (default
# build/release).
#
# Needs: xvfb (Xvfb), xdotool, imagemagick (import), and a built zenitor.
set -euo pipefail
cd "$(dirname "$0")/.."

build_folder="${1:-build/release}"
program="$build_folder/src/app/zenitor"
output=docs/screenshots
[[ -x "$program" ]] || { echo "No program at $program: build it first (scripts/build.sh $build_folder)." >&2; exit 1; }
mkdir -p "$output"

source scripts/virtual_display.sh
start_virtual_display
program_pid=""
# The program runs in a folder of its own that holds the example file.
work_folder=$(mktemp -d)
cp "$build_folder/data/sterne.txt" "$work_folder/"
# Settings of their own, so that the sky window shows Berlin, the place of a first start there.
settings_folder=$(mktemp -d)
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
    stop_virtual_display
    rm -rf "$work_folder" "$settings_folder"
}
trap cleanup EXIT

# German regional settings, as the program's texts are written for them; the windows at their
# drawn size, whatever zoom the user's settings remember.
program_path=$(realpath "$program")
(cd "$work_folder" && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
    TZ=Europe/Berlin XDG_CONFIG_HOME="$settings_folder" \
    exec "$program_path" --zoom 100) &
program_pid=$!

wait_for_window() { # name pattern -> window id
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Without a window manager the windows overlap freely: each one is raised before it is
# clicked or captured.
click_in_window() { # window id, x, y within the client area
    xdotool windowraise "$1" mousemove --window "$1" "$2" "$3" click 1
}

capture() { # window id, file
    xdotool windowraise "$1"
    sleep 0.5
    import -window "$1" "$2"
}

form1=$(wait_for_window '^Zenitor Sek I \+ II$')
click_in_window "$form1" 120 24  # Button1 "kleine Sterndatenbank"
form2=$(wait_for_window '^Sterndatenbank$')
click_in_window "$form1" 120 64  # Button2 "Stern-Rechner"
form3=$(wait_for_window '^Zenitor-Testv\. von ')
sleep 1 # let every window finish painting

capture "$form1" "$output/form1.png"
capture "$form2" "$output/form2.png"
capture "$form3" "$output/form3.png"

click_in_window "$form2" 328 324 # Button14 "Beispieldatei"
click_in_window "$form2" 620 420 # "Extras"
sleep 0.5
xdotool key Down Return          # "Sterndiagramme…"
charts=$(wait_for_window '^Sterndiagramme$')
sleep 1
capture "$charts" "$output/sternkarte.png"
click_in_window "$charts" 160 22 # the tab "Hertzsprung-Russell-Diagramm"
sleep 1
capture "$charts" "$output/hr-diagramm.png"
click_in_window "$form2" 620 420 # "Extras"
sleep 0.5
xdotool key Down Down Return     # "Sternhimmel…"
sky=$(wait_for_window '^Sternhimmel')
sleep 2 # the catalogue read and the sky drawn
capture "$sky" "$output/sternhimmel.png"
echo "Saved $output/form1.png, form2.png, form3.png, sternkarte.png, hr-diagramm.png and" \
    "sternhimmel.png"

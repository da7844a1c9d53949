#!/usr/bin/env bash
# Installs what is missing, builds Zenitor and starts it, with the example star file
# "sterne.txt" beside it in the repository folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build/release
bash scripts/place_example_file.sh build/release .

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found: run it on a virtual display with 'xvfb-run -a bash scripts/run.sh'," \
         "or over VNC with 'QT_QPA_PLATFORM=vnc bash scripts/run.sh' and a VNC viewer on port 5900."
    exit 1
fi
exec ./build/release/src/app/zenitor

#!/usr/bin/env bash
# Installs what is missing, builds Zenitor and starts it, with the example star file
# "sterne.txt" beside it in the repository folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display there is nothing to start: say so before anything is installed or built.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found: run it on a virtual display with 'xvfb-run -a bash scripts/run.sh'," \
         "or over VNC with 'QT_QPA_PLATFORM=vnc bash scripts/run.sh' and a VNC viewer on port 5900."
    exit 1
fi

bash scripts/setup.sh
# The program alone: no tests, benchmarks or fuzzers, so no test-only package is needed.
bash scripts/build.sh build/program -DZENITOR_BUILD_TESTS=OFF -DZENITOR_BUILD_BENCHMARKS=OFF \
    -DZENITOR_BUILD_FUZZERS=OFF
bash scripts/place_example_file.sh build/program .
exec ./build/program/src/app/zenitor

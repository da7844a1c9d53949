#!/usr/bin/env bash
# Installs what is missing to build Zenitor on Debian 12 (run as root). With --tests, also what
# the tests, sanitizers, fuzzers and benchmarks need.
set -euo pipefail

# Qt Charts' CMake files need Qt's OpenGL development files, which its package does not pull in.
# libcsv reads CSV files, in the program and in the build step that makes the example file.
# liberfa-dev (ERFA, the IAU SOFA routines) computes the sky; tzdata holds the zones it reads.
# dpkg-dev (dpkg-shlibdeps) and file are what cpack needs to make the Debian package.
# The tests read printed PDFs back with poppler-utils (pdftotext, pdftoppm).
# The test through the accessibility bus needs a D-Bus session, at-spi2-core and pyatspi.
packages=(cmake make g++ libcsv-dev liberfa-dev tzdata qt6-base-dev qt6-charts-dev
          libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
          fonts-dejavu-core xvfb xauth dpkg-dev file)
# poppler-utils: pdftotext reads the text of the worksheets the tests write.
# python3-ephem (PyEphem) is the sky tests' independent reference.
# eatmydata lets star_tool_speed_benchmark measure an import without its flush to the disk.
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev clang libclang-rt-14-dev
               locales libcap2-bin e2fsprogs xdotool imagemagick x11-utils clang-format
               lintian desktop-file-utils devscripts appstream poppler-utils
               dbus at-spi2-core python3-pyatspi python3-ephem eatmydata)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The number rules are tested under a German C locale as well.
if [[ "${1:-}" == "--tests" ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

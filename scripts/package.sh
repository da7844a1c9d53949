#!/usr/bin/env bash
# Installs what is missing (run as root on Debian 12), builds Zenitor without its tests and
# makes the Debian package zenitor_<version>_<architecture>.deb in the repository folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build/package -DCMAKE_INSTALL_PREFIX=/usr -DZENITOR_BUILD_TESTS=OFF \
    -DZENITOR_BUILD_BENCHMARKS=OFF -DZENITOR_BUILD_FUZZERS=OFF
(cd build/package && cpack -G DEB -B "$PWD/deb" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
name="zenitor_${version}_$(dpkg --print-architecture).deb"
cp "build/package/deb/$name" .
echo "Made $name; install it with: apt install ./$name"

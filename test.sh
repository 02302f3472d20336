#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once as built for use, then
# the installation and the Debian package, and once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh

tools/build.sh build
(cd build && ctest --output-on-failure)
tools/check-install.sh build

tools/build.sh build-sanitize -DQX_SANITIZE=ON -DQX_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure)

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once as built for use, then
# the installation and the Debian package, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then runs each fuzzer briefly.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh

tools/build.sh build -DBUILD_TESTING=ON -DQX_BENCHMARKS=ON
(cd build && ctest --output-on-failure)
tools/check-install.sh build

tools/build.sh build-sanitize -DQX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# The leak checker's own record of libraries' dynamic thread-local storage, kept by catching
# __tls_get_addr, goes wrong with this glibc and takes the leak check down with it at the end of
# a program that loads the window module; the storage is then read from glibc instead.
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 ctest --output-on-failure)

# Each fuzzer starts from its seeds; what it finds new goes to a scratch folder, so the
# committed seeds stay as they are. A failure leaves its input there to become a test.
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$(nproc)"
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    scratch=$(mktemp -d)
    if ! "build-fuzz/fuzz/$name" "$scratch" "$seeds" -max_total_time=10 -timeout=10 -rss_limit_mb=1024 \
            -malloc_limit_mb=128 -artifact_prefix="$scratch/" >"$scratch/log" 2>&1; then
        tail -n 40 "$scratch/log"
        echo "$name failed; the input that did it is in $scratch" >&2
        exit 1
    fi
    echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$scratch/log"), nothing found"
    rm -rf "$scratch"
done

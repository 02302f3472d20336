#!/usr/bin/env bash
# Runs the whole suite of both builds, as built for use and under the sanitizers, three times
# over while one busy loop for each core keeps the machine busy: a test that waits for a fixed
# time, or counts before the event loop has settled, fails here rather than on a shared CI
# machine. Not part of test.sh; run it before calling a change to the tests done.
#   tools/stress-tests.sh                  # builds what is missing, then runs both suites
#   tools/stress-tests.sh --each-function  # first runs every test function alone, too
set -euo pipefail
cd "$(dirname "$0")/.."
each_function=false
[ "${1:-}" = --each-function ] && each_function=true

tools/build.sh build -DBUILD_TESTING=ON -DQX_BENCHMARKS=ON
tools/build.sh build-sanitize -DQX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

# Each loop spins for as long as this script lives, so none outlives it, even killed outright.
script=$$
loops=()
for _ in $(seq "$(nproc)"); do
    (while kill -0 "$script" 2>/dev/null; do :; done) &
    loops+=($!)
done
trap 'kill "${loops[@]}" 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if $each_function; then
    tools/each-test-function.sh build
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 tools/each-test-function.sh build-sanitize
fi
(cd build && ctest --output-on-failure --repeat until-fail:3)
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 ctest --output-on-failure --repeat until-fail:3)
echo "Both suites passed three times over with every core busy."

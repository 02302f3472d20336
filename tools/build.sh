#!/usr/bin/env bash
# Configures (once) and builds into the given folder; extra arguments go to CMake's configure step.
set -euo pipefail
dir=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$top/$dir/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$top/$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build "$top/$dir" -j"$(nproc)"

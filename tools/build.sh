#!/usr/bin/env bash
# Configures and builds into the given folder: tools/build.sh DIR [CONFIGURE-OPTION...] [-- BUILD-OPTION...]
# The configure options are passed every time, so an option given later is not silently ignored
# by a folder configured before; what follows -- goes to the build step (--target qx7700-setup).
set -euo pipefail
dir=$1
shift
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    configure+=("$1")
    shift
done
[ "${1:-}" = "--" ] && shift
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$top/$dir/CMakeCache.txt" ]; then
    configure=(-DCMAKE_BUILD_TYPE=Release "${configure[@]}")
fi
cmake -S "$top" -B "$top/$dir" "${configure[@]}" >/dev/null
cmake --build "$top/$dir" -j"$(nproc)" "$@"

#!/usr/bin/env bash
# Counts the instructions the program and the plain Qt reference execute from start to their
# settled main window, with Callgrind: on a shared machine times move by more than the speed
# goals allow, instruction counts do not. Counts offscreen, then on X under a window manager
# (tests/desktop/with-window-manager.sh). Usage: tools/startup-instructions.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
command -v valgrind >/dev/null || { echo "Counting instructions needs valgrind: apt-get install valgrind" >&2; exit 1; }

# Millions of instructions of one program on one platform. The settle probe ends the process
# with _exit(), after which Callgrind still writes its totals.
count() {
    local out
    out=$(mktemp)
    QT_QPA_PLATFORM=$1 QT_PLUGIN_PATH="$build/bench/plugins" QT_QPA_GENERIC_PLUGINS=settleprobe \
        valgrind --tool=callgrind --callgrind-out-file="$out" "$2" >/dev/null 2>&1
    awk '/^totals:/ { printf "%.1f", $2 / 1e6 }' "$out"
    rm -f "$out"
}

row() {
    local ours reference
    ours=$(count "$1" "$build/app/qx7700-setup")
    reference=$(count "$1" "$build/bench/startup_reference")
    awk -v p="$1" -v o="$ours" -v r="$reference" 'BEGIN { printf "%-10s %8.1f M %8.1f M %6.2f\n", p, o, r, o / r }'
}

if [ "${2:-}" = xcb ]; then
    row xcb
    exit 0
fi
printf "%-10s %10s %10s %6s\n" platform ours reference ratio
row offscreen
"$top/tests/desktop/with-window-manager.sh" "$0" "$build" xcb

#!/usr/bin/env bash
# Counts the instructions the program and the plain Qt reference execute from start to their
# main window's first frame and to their settled main window, with Callgrind: on a shared machine times move by more than the speed
# goals allow, instruction counts do not. Counts offscreen, then on X under a window manager
# (tests/desktop/with-window-manager.sh). Usage: tools/startup-instructions.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
command -v valgrind >/dev/null || { echo "Counting instructions needs valgrind: apt-get install valgrind" >&2; exit 1; }

# Millions of instructions of one program on one platform, to the first frame and to the
# settled window. Callgrind writes a first part when the settle probe notes the first frame;
# the probe ends the process with _exit(), after which Callgrind still writes the rest.
count() {
    local out
    out=$(mktemp -d)
    QT_QPA_PLATFORM=$1 QT_PLUGIN_PATH="$build/bench/plugins" QT_QPA_GENERIC_PLUGINS=settleprobe QX_FIRST_FRAME_FD=3 \
        valgrind --tool=callgrind --callgrind-out-file="$out/cg" --dump-before='*NoteFirstFrame*' "$2" \
        >/dev/null 2>&1 3>/dev/null
    awk '/^totals:/ { part[FILENAME] = $2 } END { printf "%.1f %.1f\n", part[ARGV[1]] / 1e6, (part[ARGV[1]] + part[ARGV[2]]) / 1e6 }' \
        "$out/cg.1" "$out/cg"
    rm -rf "$out"
}

row() {
    local ours ours_frame reference reference_frame
    read -r ours_frame ours < <(count "$1" "$build/app/qx7700-setup")
    read -r reference_frame reference < <(count "$1" "$build/bench/startup_reference")
    printf "%-10s %-12s %8.1f M %8.1f M %6.2f\n" "$1" "first frame" "$ours_frame" "$reference_frame" \
        "$(awk -v o="$ours_frame" -v r="$reference_frame" 'BEGIN { print o / r }')"
    printf "%-10s %-12s %8.1f M %8.1f M %6.2f\n" "$1" settled "$ours" "$reference" \
        "$(awk -v o="$ours" -v r="$reference" 'BEGIN { print o / r }')"
}

if [ "${2:-}" = xcb ]; then
    # As in the benchmark: the pointer rests in a corner, not where a ring will appear.
    xdotool mousemove 0 "$(($(xdotool getdisplaygeometry | cut -d' ' -f2) - 1))"
    row xcb
    exit 0
fi
printf "%-10s %-12s %10s %10s %6s\n" platform "to the" ours reference ratio
row offscreen
"$top/tests/desktop/with-window-manager.sh" "$0" "$build" xcb

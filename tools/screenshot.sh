#!/usr/bin/env bash
# Takes a screenshot of the program on a 1280 by 1024 desktop as a user first sees it at work:
# the instructions' Start pressed, the Base Address window open beside the photograph.
#   tools/screenshot.sh docs/main-window.png
set -euo pipefail
for tool in import xdotool; do
    command -v $tool >/dev/null || { echo "The screenshot needs $tool: apt-get install imagemagick xdotool" >&2; exit 1; }
done
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
"$top/tests/desktop/with-window-manager.sh" bash -c '
    xdotool mousemove 20 1000
    "$1" & app=$!
    sleep 2
    xdotool key Return
    sleep 1
    import -window root "$2"
    kill $app' _ "$top/build/app/qx7700-setup" "$out"

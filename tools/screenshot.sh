#!/usr/bin/env bash
# Takes a screenshot of the program as it starts on a 1280 by 1024 desktop:
#   tools/screenshot.sh docs/main-window.png
set -euo pipefail
command -v import >/dev/null || { echo "The screenshot needs ImageMagick: apt-get install imagemagick" >&2; exit 1; }
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
"$top/tests/desktop/with-window-manager.sh" bash -c '"$1" & app=$!; sleep 2; import -window root "$2"; kill $app' \
    _ "$top/build/app/qx7700-setup" "$out"

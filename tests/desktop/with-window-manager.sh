#!/usr/bin/env bash
# Runs a program on a private Xvfb display whose windows openbox manages, as on a desktop:
# frames, maximising and activation all depend on a window manager.
set -euo pipefail
if [ -z "${QX_INSIDE_XVFB:-}" ]; then
    export QX_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    # The work area is among the last things openbox sets up before it manages windows.
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null | grep -q '_NET_WORKAREA(CARDINAL)' && break
    sleep 0.05
done
"$@"

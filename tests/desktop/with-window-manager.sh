#!/usr/bin/env bash
# Runs a program on a private Xvfb display whose windows openbox manages, as on a desktop:
# frames, maximising and activation all depend on a window manager.
set -euo pipefail
if [ -z "${QX_INSIDE_XVFB:-}" ]; then
    export QX_INSIDE_XVFB=1
    # xvfb-run -a takes the first free display from the number given: runs started at the same
    # moment by different people or builds start from different numbers, or two of them could
    # take one display, and the second openbox would find the first in charge.
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# The work area is among the last things openbox sets up before it manages windows; a program
# started before that gets no frame and no maximising. A busy machine may take many seconds.
until xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null | grep '_NET_WORKAREA(CARDINAL)' >/dev/null; do
    kill -0 $wm 2>/dev/null || { echo "openbox ended before it managed any window" >&2; exit 1; }
    sleep 0.05
done
"$@"

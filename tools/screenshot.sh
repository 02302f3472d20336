#!/usr/bin/env bash
# Takes a screenshot of the program on a 1280 by 1024 desktop as a user sees it at work:
#   tools/screenshot.sh docs/main-window.png
#       the instructions' Start pressed, the Base Address window open beside the photograph;
#   tools/screenshot.sh --popups docs/popups.png
#       both jumper windows, 2AF typed so that the "Actual: 2A8" note shows, cut to the windows.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${QX_SCREENSHOT_DISPLAY:-}" ]; then
    for tool in import xdotool xwininfo; do
        command -v $tool >/dev/null || { echo "The screenshot needs $tool: apt-get install imagemagick xdotool x11-utils" >&2; exit 1; }
    done
    export QX_SCREENSHOT_DISPLAY=1
    exec "$top/tests/desktop/with-window-manager.sh" openbox "$0" "$@"
fi

mode=main
if [ "$1" = --popups ]; then
    mode=popups
    shift
fi
out=$(realpath -m "$1")

visible() { xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
# X, Y, width and height of a window's client area.
geometry() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p; s/^ *Width: *//p; s/^ *Height: *//p' | xargs
}

xdotool mousemove 20 1000
"$top/build/app/qx7700-setup" & app=$!
trap 'kill $app' EXIT
visible "Instructions for Settings utility" >/dev/null
xdotool key Return
base=$(visible "Base Address")
if [ $mode = main ]; then
    sleep 1
    import -window root -depth 8 "$out"
    exit
fi

xdotool key ctrl+a type 2AF
# The second item of the main window's Settings menu, from the keyboard.
xdotool mousemove 200 600 click 1 mousemove 20 1000
xdotool key alt+s Down Return
channel=$(visible "Output Channel")
sleep 1

# Both windows with their frames (openbox: 20 pixels of caption above, 5 below, 1 aside)
# and a margin of 10.
left=100000 upper=100000 right=0 lower=0
for window in $base $channel; do
    read -r x y width height <<<"$(geometry "$window")"
    left=$((x - 11 < left ? x - 11 : left))
    upper=$((y - 30 < upper ? y - 30 : upper))
    right=$((x + width + 11 > right ? x + width + 11 : right))
    lower=$((y + height + 15 > lower ? y + height + 15 : lower))
done
import -window root -depth 8 -crop "$((right - left))x$((lower - upper))+$left+$upper" +repage "$out"

#!/usr/bin/env bash
# Runs a program on a private Xvfb display whose windows a window manager manages, as on a
# desktop: frames, maximising and activation all depend on one.
#   with-window-manager.sh MANAGER PROGRAM [ARGUMENTS...]
# MANAGER is openbox, xfwm4, kwin or mutter, each started as its desktop starts it: on a D-Bus
# session bus of its own, which the program shares, with the desktop's name in
# XDG_CURRENT_DESKTOP (which also picks the program's Qt platform theme), and with a new user's
# settings. A manager that cannot start fails the run with its reason.
set -euo pipefail
manager=${1:?which window manager: openbox, xfwm4, kwin or mutter}

if [ -z "${QX_INSIDE_XVFB:-}" ]; then
    export QX_INSIDE_XVFB=1
    # xvfb-run -a takes the first free display from the number given: runs started at the same
    # moment by different people or builds start from different numbers, or two of them could
    # take one display, and the second manager would find the first in charge.
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$0" "$@"
fi
if [ -z "${QX_SESSION:-}" ]; then
    # A new user's settings, runtime folder and bus, also for what the bus starts on demand.
    QX_SESSION=$(mktemp -d)
    chmod 700 "$QX_SESSION"
    export QX_SESSION XDG_RUNTIME_DIR=$QX_SESSION/runtime XDG_CONFIG_HOME=$QX_SESSION/config \
        XDG_CACHE_HOME=$QX_SESSION/cache XDG_DATA_HOME=$QX_SESSION/data
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    # The bus and what it starts talk to the log; the program keeps this run's error output.
    exec 3>&2
    exec dbus-run-session -- "$0" "$@" 2>>"$QX_SESSION/manager.log"
fi
exec 2>&3 3>&-
shift

case $manager in
openbox) command=(openbox) name=Openbox desktop= workarea=yes ;;
xfwm4) command=(xfwm4) name=Xfwm4 desktop=XFCE workarea=yes ;;
# Without a panel of Plasma's, KWin sets no work area.
kwin) command=(kwin_x11) name=KWin desktop=KDE workarea=
    export KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true ;;
mutter) command=(mutter --x11 --replace --sm-disable) name=Mutter desktop=GNOME workarea=yes ;;
*) echo "with-window-manager: no window manager called $manager" >&2; exit 1 ;;
esac

[ -z "$desktop" ] || export XDG_CURRENT_DESKTOP=$desktop
log=$QX_SESSION/manager.log

wm=
program=
# KWin starts itself again when it crashes, in the same process group: the whole group ends
# before the X server, or it would take the next run's display.
# shellcheck source=process-group.sh
. "$(dirname "$0")/process-group.sh"
stop_manager() {
    end_process_group "$wm"
    rm -rf "$QX_SESSION"
}
# Only a shell that catches a signal runs its exit trap.
stop_all() {
    [ -z "$program" ] || kill -TERM "$program" 2>/dev/null || true
    exit 1
}
trap stop_manager EXIT
trap stop_all INT TERM HUP PIPE
fail() {
    echo "with-window-manager: $*; its output:" >&2
    tail -n 40 "$log" >&2
    exit 1
}

start_manager() {
    setsid "${command[@]}" </dev/null >>"$log" 2>&1 &
    wm=$!
}
start_manager

# A manager manages windows once its check window carries its name; the work area, where it
# sets one, is among the last things it sets up before that (a program started earlier gets no
# frame and no maximising). A busy machine may take many seconds.
managing() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$check" ] || return 1
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q "= \"$name\"" || return 1
    [ -z "$workarea" ] || xprop -root _NET_WORKAREA 2>/dev/null | grep -q '_NET_WORKAREA(CARDINAL)'
}
# A session starts its manager again when it crashes on the way up (mutter and KWin now and
# then do on a busy machine); one that ends twice cannot start.
restarted=
for _ in $(seq 1200); do
    managing && break
    if ! kill -0 "$wm" 2>/dev/null; then
        [ -z "$restarted" ] || fail "$manager ended twice before it managed any window"
        restarted=yes
        end_process_group "$wm"
        start_manager
    fi
    sleep 0.05
done
managing || fail "$manager did not manage windows within 60 s"

# On a fresh X server the first synthetic key may never reach a manager's shortcuts, and under
# mutter the first click after it is mostly lost: one harmless key first.
xdotool key shift

# In the background, so that a signal reaches the trap while the program runs.
"$@" &
program=$!
status=0
wait "$program" || status=$?
exit $status

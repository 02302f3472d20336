#!/usr/bin/env bash
# Runs a program in a private Wayland session: weston on its headless backend, drawn in software
# (no GPU, and root is fine), with XWayland when asked.
#   with-weston.sh [--xwayland] PROGRAM [ARGUMENTS...]
# The program sees WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and, with XWayland, DISPLAY; weston's
# debug extension is on, so `weston-debug scene-graph` lists the windows it shows.
set -euo pipefail
xwayland=()
if [ "${1:-}" = --xwayland ]; then
    xwayland=(--xwayland)
    shift
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
log=$runtime/weston.log
socket=qx-weston
compositor=
# shellcheck source=process-group.sh
. "$(dirname "$0")/process-group.sh"
stop_weston() {
    # weston, XWayland and weston's own clients share weston's process group.
    end_process_group "$compositor"
    rm -rf "$runtime"
}
program=
# A signal ends the program too, and the session with it: only a shell that catches a signal
# runs its exit trap.
stop_all() {
    [ -z "$program" ] || kill -TERM "$program" 2>/dev/null || true
    exit 1
}
trap stop_weston EXIT
trap stop_all INT TERM HUP PIPE
fail() {
    echo "with-weston: $*" >&2
    cat "$log" >&2
    exit 1
}

# X servers keep their sockets there; a fresh machine may not have it before one has run.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix

export XDG_RUNTIME_DIR=$runtime
setsid weston --backend=headless-backend.so --use-pixman --socket=$socket --width=1280 --height=1024 \
    --idle-time=0 --debug --log="$log" "${xwayland[@]}" </dev/null >/dev/null 2>&1 &
compositor=$!

ready() {
    [ -S "$runtime/$socket" ] || return 1
    [ ${#xwayland[@]} -eq 0 ] || grep -q 'xserver listening on display' "$log"
}
for _ in $(seq 400); do
    ready && break
    kill -0 "$compositor" 2>/dev/null || fail "weston ended before its session was ready"
    sleep 0.05
done
ready || fail "weston's session was not ready after 20 s"

export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=weston
unset DISPLAY
if [ ${#xwayland[@]} -gt 0 ]; then
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    export DISPLAY
fi
# In the background, so that a signal reaches the trap while the program runs.
"$@" &
program=$!
status=0
wait "$program" || status=$?
exit $status

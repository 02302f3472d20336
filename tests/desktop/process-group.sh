# Sourced by the session scripts: ends the process group a session's server leads (started with
# setsid), asking first and then, after five seconds, forcing it.
end_process_group() {
    local group=$1
    [ -n "$group" ] || return 0
    kill -TERM -- "-$group" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 -- "-$group" 2>/dev/null || return 0
        sleep 0.05
    done
    kill -KILL -- "-$group" 2>/dev/null || true
}

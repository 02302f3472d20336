#!/usr/bin/env bash
# Checks what a desktop gets from the build in the given folder: the desktop entry and the
# metainfo validate, `cmake --install` puts every file in its place, the Debian package holds
# the same files with dependencies computed from the program and its modules, and the program
# starts from both and answers on the command line from both without loading anything of the
# window; the manual page is found by name and renders without warnings, and Debian's package
# checker has nothing to say about the package. Nothing is installed on this machine;
# everything goes to a temporary folder.
#   tools/check-install.sh build
set -euo pipefail
build=$(realpath "$1")
id=com.kestrane.QX7700Setup
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }

# The files an installation holds, relative to its prefix.
expected_files() {
    echo bin/qx7700-setup
    echo lib/qx7700-setup/modules/setup-print.so
    echo lib/qx7700-setup/modules/qx7700-window.so
    echo share/applications/$id.desktop
    echo share/metainfo/$id.metainfo.xml
    echo share/icons/hicolor/scalable/apps/$id.svg
    for size in 16 32 48 64 128 256; do
        echo share/icons/hicolor/${size}x$size/apps/$id.png
    done
    echo share/man/man1/qx7700-setup.1.gz
    echo share/doc/qx7700-setup/copyright
    echo share/doc/qx7700-setup/changelog.gz
}

# Starts the program on a private X display and, once its main window is there, ends it as a
# session does, with SIGTERM: it must still be running then, and end by that signal rather
# than a crash.
check_starts() {
    local outcome
    outcome=$(xvfb-run -a bash -c '
        "$1" 2>"$2" & pid=$!
        shown() { xwininfo -root -tree | grep -q "\"Setup\""; }
        for _ in $(seq 400); do
            shown && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.05
        done
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid
            echo "ended by itself, status $?"
        elif ! shown; then
            kill -KILL $pid
            echo "showed no window within 20 seconds"
        else
            kill -TERM $pid
            wait $pid
            echo "ended with status $? after SIGTERM"
        fi' _ "$1" "$work/stderr")
    [ "$outcome" = "ended with status 143 after SIGTERM" ] || { cat "$work/stderr" >&2; fail "$1 $outcome"; }
}

# The window's WM_CLASS, which docks match against the entry's StartupWMClass, as Qt sets it
# on a private X display.
check_wm_class() {
    local wanted actual
    wanted=$(sed -n 's/^StartupWMClass=//p' "$2")
    actual=$(xvfb-run -a bash -c '
        "$1" 2>/dev/null & pid=$!
        for _ in $(seq 100); do
            window=$(xwininfo -root -tree | awk "/\"Setup\"/ { print \$1; exit }")
            [ -n "$window" ] && break
            sleep 0.1
        done
        [ -n "$window" ] && xprop -id "$window" WM_CLASS | sed "s/.*, \"\(.*\)\"$/\1/"
        kill $pid' _ "$1")
    [ "$actual" = "$wanted" ] || fail "the window's WM_CLASS is \"$actual\", the desktop entry says \"$wanted\""
}

# An answer on the command line, or a refusal, binds Qt Core and what the answer needs: nothing
# of Qt's GUI or of X, which come with the window module when a window is wanted. Read off the
# dynamic loader's own account of every library it starts.
check_answers_without_window() {
    local arguments gui
    for arguments in "--address 2A8" "--jumpers A4,A6 --json" "--channel 3" "--free --ioports /dev/null" "--help" "--version" "--addres 2A8"; do
        # shellcheck disable=SC2086 # each case is a list of arguments
        LD_DEBUG=libs "$1" $arguments >/dev/null 2>"$work/libs.log" || true
        grep -q 'calling init: .*/libQt6Core\.so' "$work/libs.log" || fail "LD_DEBUG=libs shows no Qt Core in $1 $arguments"
        gui=$(sed -n 's/.*calling init: //p' "$work/libs.log" |
            grep -E '/(libQt6(Widgets|Gui|XcbQpa|OpenGL|PrintSupport|DBus)|libX|libxcb|libxkb|libGL|libEGL|libfontconfig|libfreetype|qx7700-window)[^/]*$' || true)
        [ -z "$gui" ] || fail "$1 $arguments loads what only the window needs: $(echo $gui)"
    done
}

# As a person with the prefix's bin folder on PATH would: `man qx7700-setup` finds the page
# there, and it renders without a warning from the formatter.
check_manual() {
    local found
    found=$(env -u MANPATH PATH="$1/bin:$PATH" man -w qx7700-setup) || fail "man does not find qx7700-setup under $1"
    [ "$found" = "$1/share/man/man1/qx7700-setup.1.gz" ] || fail "man finds $found, not the installed page"
    env -u MANPATH PATH="$1/bin:$PATH" MANWIDTH=80 man --warnings -P cat qx7700-setup 2>"$work/man.log" >/dev/null
    [ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "the manual page renders with warnings"; }
}

# Debian's package checker: errors and warnings fail. An override that the package carries
# must say why, in a comment right above it.
check_lintian() {
    lintian --fail-on error,warning --tag-display-limit 0 "$1" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in the package (above)"; }
    local overrides=$2/usr/share/lintian/overrides/qx7700-setup
    [ ! -e "$overrides" ] || awk '/^#/ { said = 1; next } NF && !said { print; bad = 1 } { said = 0 } END { exit bad }' \
        "$overrides" >&2 || fail "a lintian override above does not say why"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
diff <(expected_files | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
    fail "cmake --install put other files than expected (above: < missing, > extra)"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch $id.desktop"
check_manual "$prefix"
check_starts "$prefix/bin/qx7700-setup"
check_answers_without_window "$prefix/bin/qx7700-setup"
# Qt's print support comes with the print module, loaded when the person first prints, and
# Qt's GUI with the window module.
! readelf -d "$prefix/bin/qx7700-setup" | grep -Eq 'libQt6(PrintSupport|Widgets|Gui)' ||
    fail "the program links Qt's print support or GUI, which only its modules are to load"
check_wm_class "$prefix/bin/qx7700-setup" "$prefix/share/applications/$id.desktop"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(echo "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libjpeg62-turbo libc6 fonts-liberation2 fonts-dejavu-core; do
    [[ ", $depends," == *", $library"[\ ,]* ]] || fail "the package does not depend on $library: $depends"
done
diff <(expected_files | sed 's|^|./usr/|' | sort) <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort) ||
    fail "the package holds other files than cmake --install (above: < missing, > extra)"
# A clean Debian 12 is a machine that has no package installed: apt resolves the whole
# dependency tree from the archive's lists, when this machine has them.
if apt-cache policy libqt6widgets6 | grep -q 'Candidate: [0-9]'; then
    : >"$work/empty-status"
    apt-get install -s -o Dir::State::status="$work/empty-status" "$deb" >"$work/apt.log" 2>&1 &&
        grep -q '^Conf qx7700-setup ' "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt cannot install the package on a clean system"; }
else
    echo "check-install: no apt package lists here (apt-get update makes them); the clean-system install was not simulated" >&2
fi
dpkg -x "$deb" "$work/root"
check_lintian "$deb" "$work/root"
check_starts "$work/root/usr/bin/qx7700-setup"
check_answers_without_window "$work/root/usr/bin/qx7700-setup"
echo "check-install: $(basename "$deb") installs and starts; Depends: $depends"

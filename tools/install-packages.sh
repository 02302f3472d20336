#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ clang libclang-rt-14-dev qt6-base-dev libjpeg62-turbo-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
    libxcb1-dev xvfb xauth openbox x11-utils xdotool poppler-utils
    dbus xfwm4 xfconf kwin-x11 kwin-style-breeze mutter
    qt6-base-private-dev dpkg-dev desktop-file-utils appstream lintian man-db
    libcups2-dev cups
    weston xwayland qt6-wayland
    qt6-gtk-platformtheme gnome-themes-extra xsettingsd qt6ct
)

missing=()
for package in "${packages[@]}"; do
    # Unpacked and configured is installed, also while a trigger of another package is pending.
    case $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) in
        installed | triggers-pending | triggers-awaited) ;;
        *) missing+=("$package") ;;
    esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root, or install them with apt-get." >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt (an unattended upgrade, a second terminal) holds the lock for a while: wait for it.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
apt-get "${wait_for_lock[@]}" update -qq
apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"

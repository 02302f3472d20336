#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
tools/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "qx7700-setup needs a display; without one, run it as: xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/app/qx7700-setup

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program; arguments go to it (./run.sh -style Fusion).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh
tools/build.sh build -- --target qx7700-setup
# The program decides the platform and says when it has no display; Qt's options pass through.
exec build/app/qx7700-setup "$@"

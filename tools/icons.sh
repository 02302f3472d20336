#!/usr/bin/env bash
# Renders the program's icon, desktop/icons/com.kestrane.QX7700Setup.svg, into the PNG sizes
# that the window and the icon theme use. Run by hand when the drawing changes; the PNGs are
# committed, so neither the build nor the program needs an SVG renderer.
set -euo pipefail
command -v rsvg-convert >/dev/null || { echo "Rendering the icon needs rsvg-convert: apt-get install librsvg2-bin" >&2; exit 1; }
icons=$(cd "$(dirname "$0")/../desktop/icons" && pwd)
svg=$icons/com.kestrane.QX7700Setup.svg
for size in 16 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/com.kestrane.QX7700Setup.png"
done

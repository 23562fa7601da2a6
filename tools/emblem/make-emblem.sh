#!/usr/bin/env bash
# Draws the emblem, a sixteen-ray sunburst with a soft shadow. Needs ImageMagick and python3.
#   make-emblem.sh [OUT]            the 64 x 64 JPEG on white that the program shows on its final
#                                   page and in its About box
#   make-emblem.sh --icon SIZE OUT  the same drawing, SIZE x SIZE, as a PNG on a transparent
#                                   ground: the desktop icon (packaging/icons)
set -euo pipefail
size=64 ground=white quality=(-quality 92)
if [ "${1:-}" = "--icon" ]; then
  size=$2 ground=none quality=(-depth 8) out=$3
else
  out=${1:-"$(dirname "$0")/../../data/Imperial Sunburst_shadow_64.jpg"}
fi
# Every measure below is drawn for 64 pixels and scaled to the size asked for.
s=$(python3 -c "print($size / 64)")
rays=$(python3 - "$s" <<'PY'
import math, sys
s = float(sys.argv[1])
cx, cy = 30, 30
for i in range(16):
    a = 2 * math.pi * i / 16
    r0, r1 = 12, (28 if i % 2 == 0 else 22)
    pts = [(cx + r0 * math.cos(a - 0.12), cy + r0 * math.sin(a - 0.12)),
           (cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
           (cx + r0 * math.cos(a + 0.12), cy + r0 * math.sin(a + 0.12))]
    print("polygon " + " ".join(f"{x * s:.1f},{y * s:.1f}" for x, y in pts), end=" ")
PY
)
m() { python3 -c "print(f'{$1 * $s:g}')"; }
c=$(m 30) shadow=$(m 3) outer=$(m 43) inner=$(m 36)
convert -size "${size}x${size}" "xc:$ground" \
  \( -size "${size}x${size}" xc:none -fill '#00000060' -draw "translate $shadow,$shadow $rays" \
     -draw "translate $shadow,$shadow circle $c,$c $c,$outer" -blur "0x$(m 1.5)" \) -composite \
  -fill '#c8961e' -stroke '#7a5a10' -strokewidth "$(m 0.8)" -draw "$rays" \
  -fill '#e8b830' -draw "circle $c,$c $c,$outer" \
  -fill '#7a5a10' -stroke none -draw "circle $c,$c $c,$inner" \
  "${quality[@]}" "$out"

#!/usr/bin/env bash
# Draws the emblem, a sixteen-ray sunburst with a soft shadow, as the 64 x 64 JPEG the program
# shows on its final page and in its About box. Needs ImageMagick and python3.
set -euo pipefail
out=${1:-"$(dirname "$0")/../../data/Imperial Sunburst_shadow_64.jpg"}
rays=$(python3 - <<'PY'
import math
cx, cy = 30, 30
for i in range(16):
    a = 2 * math.pi * i / 16
    r0, r1 = 12, (28 if i % 2 == 0 else 22)
    pts = [(cx + r0 * math.cos(a - 0.12), cy + r0 * math.sin(a - 0.12)),
           (cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
           (cx + r0 * math.cos(a + 0.12), cy + r0 * math.sin(a + 0.12))]
    print("polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts), end=" ")
PY
)
convert -size 64x64 xc:white \
  \( -size 64x64 xc:none -fill '#00000060' -draw "translate 3,3 $rays" \
     -draw "translate 3,3 circle 30,30 30,43" -blur 0x1.5 \) -composite \
  -fill '#c8961e' -stroke '#7a5a10' -strokewidth 0.8 -draw "$rays" \
  -fill '#e8b830' -draw "circle 30,30 30,43" \
  -fill '#7a5a10' -stroke none -draw "circle 30,30 30,36" \
  -quality 92 "$out"

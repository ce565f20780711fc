#!/usr/bin/env bash
# Plays one script in a real window under a virtual X display (xvfb-run, from scripts/setup.sh)
# and headless, and compares every screenshot the window run took with the headless one. The
# window must have drawn through the graphics renderer (Mesa's software GL under Xvfb), not
# fallen back to software drawing: its screenshots are then what the card drew, read back.
set -euo pipefail
game="$1"; compare="$2"; out="$3"; script="$4"
rm -rf "$out"
mkdir -p "$out/data.window" "$out/data.headless"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: run scripts/setup.sh" >&2
  exit 1
fi
"$game" --headless --seed 7 --lang en --script "$script" --data-dir "$out/data.headless" \
  --screenshot-dir "$out/headless"
# The X and GL libraries keep a few allocations to the end of the process; the game's own leaks
# are caught by every headless run.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=x11 \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --window --seed 7 --lang en --script "$script" --data-dir "$out/data.window" \
  --screenshot-dir "$out/window" | tee "$out/window.log"
if ! grep -q "Drawing through the graphics renderer" "$out/window.log"; then
  echo "the window did not draw through the graphics renderer (Mesa's GL: scripts/setup.sh)" >&2
  exit 1
fi
shots=0
for shot in "$out"/window/*.png; do
  shots=$((shots + 1))
  "$compare" "$shot" "$out/headless/$(basename "$shot")"
done
[ "$shots" -gt 0 ] || { echo "the window run took no screenshot" >&2; exit 1; }

#!/usr/bin/env bash
# Builds the game and runs it: in a window when a display exists, otherwise a headless tour that
# writes screenshots and a trace and says where they are. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRIGHTWAY_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target brightway
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/app/brightway" "$@"
fi
out="$root/build/tour"
mkdir -p "$out"
"$build/app/brightway" --headless --tour --screenshot-dir "$out" --trace "$out/trace.jsonl" \
  --data-dir "$out/data" "$@"
echo "No display found: ran the headless tour. Screenshots and trace.jsonl are in $out"

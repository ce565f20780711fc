#!/usr/bin/env bash
# Runs one play-through: every script in order, headless, seeded, against one fresh data folder.
# Traces and screenshots stay in the output folder for a look after a failure.
set -euo pipefail
game="$1"; out="$2"; shift 2
rm -rf "$out"
mkdir -p "$out/data"
run=0
for script in "$@"; do
  run=$((run + 1))
  echo "play-through run $run: $script"
  "$game" --headless --seed 7 --lang en --script "$script" --data-dir "$out/data" \
    --trace "$out/trace.$run.jsonl" --screenshot-dir "$out/screens"
done

#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Brightway needs.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  libbox2d-dev nlohmann-json3-dev
  fonts-dejavu-core
  python3                        # the random-input play test
  clang-14 libclang-rt-14-dev    # the fuzz targets (scripts/fuzz.sh): clang and libFuzzer
  # Play-throughs run in a real window under a virtual X display, drawn by Mesa's software GL
  # through SDL's renderer.
  xvfb xauth libgl1-mesa-dri libglx-mesa0
)
# Regenerating voices, sounds, title cards and emoji pictures only (docs/content-audio.md,
# tools/art/emoji.py); the committed content does not need them.
if [[ "${BRIGHTWAY_CONTENT_TOOLS:-0}" == 1 ]]; then
  packages+=(espeak-ng sox festival festvox-us-slt-hts festvox-ru python3-pil librsvg2-bin)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi

if [[ "${BRIGHTWAY_CONTENT_TOOLS:-0}" == 1 ]]; then
  # The emoji art set is unpacked into build/art once; the pictures made from it are committed.
  python3 "$(dirname "$0")/../tools/art/emoji.py" --fetch
fi

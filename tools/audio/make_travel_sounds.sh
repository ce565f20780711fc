#!/usr/bin/env bash
# Writes the sounds of the airport and airplane missions with sox's synthesiser, mono 22050 Hz
# 16-bit WAV under content/audio/sounds/travel/: suitcases taken and dropped, the wrapping film,
# the belts, the scanner's lights, seats and seat belts, paper planes, thunder and the engine;
# then brings them to the effects' loudness (content/audio/loudness.json).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/audio/sounds/travel"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)

# A suitcase lifted: a short rising swish.
sox -n "${fmt[@]}" "$out/suitcase_take.wav" synth 0.18 pinknoise band 1200 600 \
  fade q 0.02 0.18 0.1 norm -8
# A suitcase set down: a soft low thump.
sox -n "${fmt[@]}" "$out/suitcase_drop.wav" synth 0.16 sine 110-60 fade q 0.003 0.16 0.12 norm -5
# Plastic film wound round: a crinkly rustle.
sox -n "${fmt[@]}" "$out/wrap_roll.wav" synth 0.4 whitenoise band 3500 1500 tremolo 22 90 \
  fade q 0.02 0.4 0.15 norm -9
# The belt motor: a low hum that starts and stops, short and long, and one that fades away.
sox -n "${fmt[@]}" "$out/belt_short.wav" synth 0.8 sawtooth 55 lowpass 400 \
  fade q 0.1 0.8 0.2 norm -10
sox -n "${fmt[@]}" "$out/belt_long.wav" synth 1.6 sawtooth 55 lowpass 400 \
  fade q 0.15 1.6 0.3 norm -10
sox -n "${fmt[@]}" "$out/belt_fade.wav" synth 2.4 sawtooth 55 lowpass 400 \
  fade q 0.15 2.4 1.8 norm -10
# The scanner's lights: a bright double beep for green, a low buzz for red.
sox -n "${fmt[@]}" "$out/light_green.wav" synth 0.12 sine 1318 synth 0.12 sine 1318 \
  pad 0 0.05 repeat 1 fade q 0.005 0.34 0.05 norm -8
sox -n "${fmt[@]}" "$out/light_red.wav" synth 0.35 square 160 lowpass 1200 \
  fade q 0.01 0.35 0.1 norm -12
# A seat chosen: a cushioned pop; a seat belt fastened: a metal click-clack.
sox -n "${fmt[@]}" "$out/seat_pick.wav" synth 0.14 sine 520-380 fade q 0.003 0.14 0.1 norm -6
sox -n "${fmt[@]}" "$out/belt_lock.wav" synth 0.05 pluck 2600 pad 0 0.07 synth 0.05 pluck 3100 \
  fade q 0.001 0.12 0.04 norm -6
# A paper plane caught: a quick airy swish.
sox -n "${fmt[@]}" "$out/paperplane_catch.wav" synth 0.25 whitenoise band 2400 1800 \
  fade q 0.01 0.25 0.2 norm -8
# Thunder: a deep rumble that rolls away.
sox -n "${fmt[@]}" "$out/thunder.wav" synth 1.6 brownnoise lowpass 300 tremolo 5 60 \
  fade q 0.02 1.6 1.2 norm -3
# The airplane's engine before the flight: a steady drone (looped by its source).
sox -n "${fmt[@]}" "$out/engine.wav" synth 2.0 sawtooth 95 sawtooth 97 remix - lowpass 1800 \
  norm -9
python3 "$root/tools/audio/loudness.py" normalise "$out"/*.wav

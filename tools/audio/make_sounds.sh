#!/usr/bin/env bash
# Writes the interface and mission sounds with sox's synthesiser: the button click, the
# character-chosen and walk-tap answers, the step-finished chime and the scene-finished fanfare,
# mono 22050 Hz 16-bit WAV under content/audio/sounds/, then brings them to the effects'
# loudness (content/audio/loudness.json).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/audio/sounds"
mkdir -p "$out"
fmt=(-r 22050 -c 1 -b 16)

# A short soft wooden tock.
sox -n "${fmt[@]}" "$out/click.wav" synth 0.07 pluck 1046.5 synth 0.07 sine amod 30 \
  fade q 0.002 0.07 0.05 norm -6
# A character chosen: two quick rising notes, a cheerful "that one!".
sox -n "${fmt[@]}" "$out/character_choice.wav" synth 0.4 pluck G5 pluck D6 delay 0 0.07 remix - \
  fade q 0.003 0.4 0.3 norm -6
# A floor tap that sends the character walking: a soft short upward blip.
sox -n "${fmt[@]}" "$out/walk_tap.wav" synth 0.12 sine 520-820 fade q 0.004 0.12 0.09 norm -8
# Three rising notes, each a little after the last.
sox -n "${fmt[@]}" "$out/step_finished.wav" synth 0.9 pluck E5 pluck G#5 pluck B5 \
  delay 0 0.09 0.18 remix - fade q 0.005 0.9 0.4 norm -4
# A brighter arpeggio up to the octave, with a held top note and a little room.
sox -n "${fmt[@]}" "$out/scene_finished.wav" synth 2.0 pluck C5 pluck E5 pluck G5 pluck C6 \
  pluck E6 delay 0 0.14 0.28 0.42 0.56 remix - reverb 25 fade q 0.005 2.0 0.8 norm -3
# A firework rocket: a rising whistle over soft noise.
sox -n "${fmt[@]}" "$out/firework_launch.wav" synth 0.8 sine 600-1800 synth 0.8 pinknoise mix \
  fade q 0.02 0.8 0.3 norm -8
# Two firework bursts: a soft pop with a crackle, one lower than the other.
sox -n "${fmt[@]}" "$out/firework_burst1.wav" synth 0.9 brownnoise synth 0.9 sine amod 18 \
  fade q 0.005 0.9 0.7 lowpass 1800 norm -5
sox -n "${fmt[@]}" "$out/firework_burst2.wav" synth 0.9 brownnoise synth 0.9 sine amod 25 \
  fade q 0.005 0.9 0.7 lowpass 1200 norm -5
# A stone of the path lighting up, and going out again.
sox -n "${fmt[@]}" "$out/path_point.wav" synth 0.18 pluck A5 fade q 0.003 0.18 0.12 norm -8
sox -n "${fmt[@]}" "$out/path_back.wav" synth 0.18 pluck E4 fade q 0.003 0.18 0.12 norm -10
# A splash in the water: a burst of low noise falling away.
sox -n "${fmt[@]}" "$out/splash.wav" synth 0.45 brownnoise lowpass 1800 \
  fade q 0.01 0.45 0.38 norm -5
# A boat setting off for another lane: a soft wash of water, rising and falling.
sox -n "${fmt[@]}" "$out/lane_change.wav" synth 0.32 pinknoise bandpass 900 700 \
  synth 0.32 sine amod 5-9 fade q 0.04 0.32 0.2 norm -9
# A fishing reel winding in: quick ratchet clicks.
sox -n "${fmt[@]}" "$out/reel.wav" synth 0.012 square 1400 fade q 0.001 0.012 0.008 pad 0 0.028 \
  repeat 9 norm -8
# A soft crunch of snow.
sox -n "${fmt[@]}" "$out/snow.wav" synth 0.22 brownnoise lowpass 1800 fade q 0.01 0.22 0.15 \
  norm -8
# A blade swishing through the air: a short band of noise sweeping down.
sox -n "${fmt[@]}" "$out/swish.wav" synth 0.25 whitenoise bandpass 2400 1200 \
  fade q 0.02 0.25 0.18 norm -10
python3 "$root/tools/audio/loudness.py" normalise "$out"/*.wav

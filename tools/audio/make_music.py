#!/usr/bin/env python3
"""Writes the game's music loops with a tiny additive synthesiser (standard library only).

Each piece is a chord progression with a melody; it is rendered one loop long and the tails of
the last notes are folded back onto the start, so the loop joins without a click. Output: mono
22050 Hz 16-bit WAV under content/audio/music/. The result is the same on every run.

  tools/audio/make_music.py
"""
import array
import math
import os
import random
import wave

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "audio", "music")

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C5', 'F#4', 'Bb3' to a MIDI note number."""
    pitch = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def freq(note):
    return 440.0 * 2 ** ((midi(note) - 69) / 12.0)


class Track:
    def __init__(self, seconds):
        self.length = int(seconds * RATE)
        # Room for the tails that are folded back onto the start.
        self.buf = [0.0] * (self.length + 3 * RATE)

    def add(self, start, samples):
        i0 = int(start * RATE)
        buf = self.buf
        for i, s in enumerate(samples):
            if i0 + i < len(buf):
                buf[i0 + i] += s

    def loop(self):
        out = self.buf[: self.length]
        for i, s in enumerate(self.buf[self.length :]):
            out[i % self.length] += s
        return out


def envelope(n, attack, release_rate):
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-release_rate * i / RATE) for i in range(n)]


def tone(f, seconds, partials, attack=0.005, decay=3.0, gain=1.0, tail=0.8, detune=0.0):
    """A note of `seconds` plus a release tail; partials are (ratio, level)."""
    n = int((seconds + tail) * RATE)
    env = envelope(n, attack, decay)
    held = int(seconds * RATE)
    out = [0.0] * n
    for ratio, level in partials:
        for d in ((0.0,) if not detune else (-detune, detune)):
            w = 2 * math.pi * f * ratio * (1 + d) / RATE
            lv = level / (1 if not detune else 2)
            for i in range(n):
                out[i] += lv * math.sin(w * i)
    for i in range(n):
        # Release after the held part: a quick fade so notes do not smear.
        rel = 1.0 if i < held else math.exp(-8.0 * (i - held) / RATE)
        out[i] *= env[i] * rel * gain
    return out


def noise_hit(seconds, decay, gain, seed, lowpass=0.3):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(y * gain * math.exp(-decay * i / RATE))
    return out


def kick(gain):
    n = int(0.25 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 40 + 80 * math.exp(-t * 30)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 14) * gain)
    return out


BELL = [(1, 1.0), (2, 0.35), (3.01, 0.12), (4.2, 0.06)]
PLUCK = [(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)]
CELESTA = [(1, 1.0), (2.76, 0.3), (5.4, 0.1)]
PAD = [(1, 1.0), (2, 0.2), (3, 0.08)]
BASS = [(1, 1.0), (2, 0.3), (3, 0.1)]


def render(piece):
    beat = 60.0 / piece["bpm"]
    bar = beat * piece["meter"]
    bars = len(piece["chords"])
    track = Track(bars * bar)
    for b, chord in enumerate(piece["chords"]):
        t0 = b * bar
        # Pad: the chord held through the bar, soft, slowly swelling.
        for note in chord:
            track.add(t0, tone(freq(note), bar, PAD, attack=0.4, decay=0.3,
                               gain=piece["pad"], tail=0.6, detune=0.003))
        # Bass: the chord's root on the given beats, two octaves under the pad's root.
        root = freq(chord[0]) / 2
        for beat_at, length in piece["bass"]:
            track.add(t0 + beat_at * beat, tone(root, length * beat, BASS, attack=0.01,
                                                decay=2.0, gain=piece["bassGain"], tail=0.3))
        for at, what in piece.get("drums", []):
            when = t0 + at * beat
            if what == "kick":
                track.add(when, kick(0.5))
            elif what == "snare":
                track.add(when, noise_hit(0.2, 18, 0.25, seed=b * 31 + int(at * 8), lowpass=0.6))
            elif what == "shaker":
                track.add(when, noise_hit(0.08, 45, 0.12, seed=b * 97 + int(at * 8), lowpass=0.9))
    t = 0.0
    for note, beats in piece["melody"]:
        if note != "-":
            track.add(t, tone(freq(note), beats * beat * 0.9, piece["voice"], attack=0.004,
                              decay=piece["melodyDecay"], gain=piece["melodyGain"], tail=0.9))
        t += beats * beat
    assert abs(t - bars * bar) < 1e-6, "%s: melody is %.3f beats, not %d bars" % (
        piece["name"], t / beat, bars)
    return track.loop()


def write(name, samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak / top
    data = array.array("h", (int(max(-1.0, min(1.0, s * scale)) * 32767) for s in samples))
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    print("music: %s.wav %.1f s" % (name, len(samples) / RATE))


def m(text):
    """'E5:1 G5:0.5 -:1' to [(note, beats)]."""
    return [(n, float(b)) for n, b in (x.split(":") for x in text.split())]


PIECES = [
    {  # Title: bright and welcoming.
        "name": "title", "bpm": 120, "meter": 4,
        "chords": [["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
                   ["C4", "E4", "G4"], ["G3", "B3", "D4"]],
        "melody": m("E5:1 G5:1 C6:1 G5:1  D5:1 G5:1 B5:1.5 A5:0.5  C6:1 B5:0.5 A5:0.5 E5:2 "
                    "F5:1 A5:1 C6:1 A5:1  G5:1.5 E5:0.5 C5:1 E5:1  D5:2 G4:1 B4:1"),
        "voice": PLUCK, "melodyGain": 0.35, "melodyDecay": 3.0,
        "pad": 0.07, "bass": [(0, 1.5), (2, 1.5)], "bassGain": 0.3,
        "drums": [(1, "shaker"), (3, "shaker")],
    },
    {  # Home: a calm, warm waltz.
        "name": "theme_home", "bpm": 108, "meter": 3,
        "chords": [["F3", "A3", "C4"], ["C3", "E3", "G3"], ["D3", "F3", "A3"], ["Bb2", "D3", "F3"],
                   ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["Bb2", "D3", "F3"], ["C3", "E3", "G3"]],
        "melody": m("A4:2 C5:1  G4:2 E4:1  F4:1 A4:1 D5:1  D5:2 C5:1  A4:2 F4:1  G4:2 C5:1 "
                    "Bb4:1 D5:1 F5:1  E5:2 C5:1"),
        "voice": BELL, "melodyGain": 0.3, "melodyDecay": 2.0,
        "pad": 0.08, "bass": [(0, 2.5)], "bassGain": 0.25,
    },
    {  # The lighthouse: adventurous, with a driving bass.
        "name": "theme_lighthouse", "bpm": 126, "meter": 4,
        "chords": [["D3", "F3", "A3"], ["C3", "E3", "G3"], ["Bb2", "D3", "F3"], ["C3", "E3", "G3"],
                   ["D3", "F3", "A3"], ["A2", "C#3", "E3"]],
        "melody": m("D5:0.5 D5:0.5 F5:0.5 A5:0.5 G5:1 F5:1  E5:0.5 E5:0.5 G5:0.5 C6:0.5 Bb5:1 A5:1 "
                    "F5:1 D5:0.5 F5:0.5 Bb5:1.5 A5:0.5  G5:1 E5:0.5 G5:0.5 C6:2 "
                    "A5:1 F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5  C#6:1.5 B5:0.5 A5:1 E5:1"),
        "voice": PLUCK, "melodyGain": 0.32, "melodyDecay": 4.0,
        "pad": 0.06, "bass": [(x * 0.5, 0.45) for x in range(8)], "bassGain": 0.22,
        "drums": [(0, "kick"), (2, "kick"), (1, "snare"), (3, "snare")]
                 + [(x * 0.5, "shaker") for x in range(8)],
    },
    {  # Winter forest: festive bells and a sleigh shaker.
        "name": "theme_winter", "bpm": 150, "meter": 4,
        "chords": [["G3", "B3", "D4"], ["C4", "E4", "G4"], ["D3", "F#3", "A3"], ["G3", "B3", "D4"],
                   ["E3", "G3", "B3"], ["C4", "E4", "G4"], ["D3", "F#3", "A3"], ["G3", "B3", "D4"]],
        "melody": m("B4:0.5 D5:0.5 G5:1 B5:1 A5:1  G5:1 E5:1 C5:1 E5:1  F#5:1 A5:1 D6:1.5 C6:0.5 "
                    "B5:2 G5:2  E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1  C6:1 B5:0.5 A5:0.5 G5:1 E5:1 "
                    "D5:1 F#5:1 A5:1 C6:1  B5:1.5 A5:0.5 G5:2"),
        "voice": CELESTA, "melodyGain": 0.3, "melodyDecay": 3.5,
        "pad": 0.06, "bass": [(0, 1), (2, 1)], "bassGain": 0.28,
        "drums": [(x * 0.5, "shaker") for x in range(8)] + [(0, "kick"), (2, "kick")],
    },
]


def main():
    for piece in PIECES:
        write(piece["name"], render(piece))


if __name__ == "__main__":
    main()

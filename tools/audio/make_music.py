#!/usr/bin/env python3
"""Writes the game's music loops with a tiny additive synthesiser (standard library only).

Each piece is a chord progression with a theme, played through sections that change the
melody, the instrument and the rhythm, so a loop lasts over a minute before it repeats. It is
rendered exactly one loop long and the ringing tails of the last notes are folded back onto the
start, so the loop joins without a click; it is then brought to the music's loudness
(content/audio/loudness.json) with a limiter that treats the loop as going round. Output: mono
22050 Hz 16-bit WAV under content/audio/music/, the same bytes on every run.

  tools/audio/make_music.py                 # every piece
  tools/audio/make_music.py title           # only these
  tools/audio/make_music.py --out /tmp/m    # somewhere else, to listen before committing
"""
import argparse
import functools
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import loudness  # noqa: E402
import wavfile  # noqa: E402

RATE = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "audio", "music")
TAIL_ROOM = 3.0  # seconds of ringing past the loop's end, folded back onto its start

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C5', 'F#4', 'Bb3' to a MIDI note number."""
    pitch = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def freq(number):
    return 440.0 * 2 ** ((number - 69) / 12.0)


class Track:
    def __init__(self, seconds):
        self.length = int(round(seconds * RATE))
        self.buf = [0.0] * (self.length + int(TAIL_ROOM * RATE))

    def add(self, start, samples):
        i0 = int(round(start * RATE))
        buf = self.buf
        end = min(len(buf), i0 + len(samples))
        for i in range(i0, end):
            buf[i] += samples[i - i0]

    def loop(self):
        """One loop long, with what rang past the end added onto the start."""
        out = self.buf[: self.length]
        for i, s in enumerate(self.buf[self.length:]):
            out[i % self.length] += s
        return out


@functools.lru_cache(maxsize=None)
def tone(f, seconds, partials, attack, decay, gain, tail, detune):
    """A note of `seconds` plus a release tail; partials are (ratio, level)."""
    n = int((seconds + tail) * RATE)
    held = int(seconds * RATE)
    a = max(1, int(attack * RATE))
    out = [0.0] * n
    for ratio, level in partials:
        for d in ((0.0,) if not detune else (-detune, detune)):
            w = 2 * math.pi * f * ratio * (1 + d) / RATE
            if w >= math.pi:  # over the Nyquist limit: would fold back as noise
                continue
            lv = level / (1 if not detune else 2)
            for i in range(n):
                out[i] += lv * math.sin(w * i)
    for i in range(n):
        env = min(1.0, i / a) * math.exp(-decay * i / RATE)
        # Release after the held part: a quick fade so notes do not smear.
        rel = 1.0 if i < held else math.exp(-8.0 * (i - held) / RATE)
        out[i] *= env * rel * gain
    return out


@functools.lru_cache(maxsize=None)
def noise_hit(seconds, decay, gain, seed, lowpass):
    """Filtered noise with a 1.5 ms rise, so even a hit on the loop's first sample starts
    smoothly."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    rise = int(0.0015 * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * (rnd.uniform(-1, 1) - y)
        out.append(y * gain * min(1.0, i / rise) * math.exp(-decay * i / RATE))
    return out


@functools.lru_cache(maxsize=None)
def kick(gain):
    n = int(0.25 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 40 + 80 * math.exp(-t * 30)
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * math.exp(-t * 14) * gain)
    return out


# Instruments: partials, attack, decay per second.
INSTRUMENTS = {
    "bell": (((1, 1.0), (2, 0.35), (3.01, 0.12), (4.2, 0.06)), 0.004, 2.0),
    "pluck": (((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)), 0.004, 3.5),
    "celesta": (((1, 1.0), (2.76, 0.3), (5.4, 0.1)), 0.004, 3.5),
    "marimba": (((1, 1.0), (3.9, 0.2), (9.2, 0.04)), 0.003, 6.0),
    "flute": (((1, 1.0), (2, 0.12), (3, 0.04)), 0.04, 0.6),
    "organ": (((1, 1.0), (2, 0.5), (4, 0.2)), 0.02, 0.8),
}
PAD = ((1, 1.0), (2, 0.2), (3, 0.08))
BASS = ((1, 1.0), (2, 0.3), (3, 0.1))


def m(text):
    """'E5:1 G5:0.5 -:1' to [(note, beats)]; '-' is a rest."""
    return [(n, float(b)) for n, b in (x.split(":") for x in text.split())]


# Melodies made from the chords, for sections that answer the theme.
def arpeggio(chords, meter, order, step, octave):
    """Chord tones in `order` (indexes into the chord, 3 = the root an octave up), one every
    `step` beats, `octave` octaves over the chord."""
    out = []
    for chord in chords:
        notes = [midi(n) + 12 * octave for n in chord] + [midi(chord[0]) + 12 * (octave + 1)]
        count = int(round(meter / step))
        for i in range(count):
            out.append((notes[order[i % len(order)]], step))
    return out


def held_tops(chords, meter, octave):
    """A slow line: each chord's top note held for the bar."""
    return [(midi(chord[-1]) + 12 * octave, float(meter)) for chord in chords]


def as_numbers(melody, shift):
    return [(None if n == "-" else midi(n) + shift, b) for n, b in melody]


DRUMS = {
    "none": [],
    "shaker2": [(1, "shaker"), (3, "shaker")],
    "shaker8": [(x * 0.5, "shaker") for x in range(8)],
    "pop": [(0, "kick"), (2, "kick"), (1, "snare"), (3, "snare")],
    "drive": [(0, "kick"), (2, "kick"), (1, "snare"), (3, "snare")]
             + [(x * 0.5, "shaker") for x in range(8)],
    "half": [(0, "kick"), (2, "snare")],
    "sleigh": [(x * 0.5, "shaker") for x in range(8)] + [(0, "kick"), (2, "kick")],
    "waltz": [(0, "kick"), (1, "shaker"), (2, "shaker")],
    "waltz_soft": [(1, "shaker"), (2, "shaker")],
}

BASSLINES = {
    "long": lambda meter: [(0, meter - 0.5)],
    "halves": lambda meter: [(0, 1.5), (2, 1.5)],
    "eighths": lambda meter: [(x * 0.5, 0.45) for x in range(int(meter * 2))],
    "waltz": lambda meter: [(0, 0.9)],
    "beats": lambda meter: [(x, 0.9) for x in range(int(meter))],
}


def render(piece):
    beat = 60.0 / piece["bpm"]
    meter = piece["meter"]
    bar = beat * meter
    bars = sum(len(piece["progressions"][s["chords"]]) for s in piece["sections"])
    track = Track(bars * bar)
    t_bar = 0
    for number, section in enumerate(piece["sections"]):
        chords = piece["progressions"][section["chords"]]
        t0 = t_bar * bar
        for b, chord in enumerate(chords):
            at = t0 + b * bar
            # Pad: the chord held through the bar, soft, slowly swelling.
            for note in chord:
                track.add(at, tone(freq(midi(note)), bar, PAD, 0.4, 0.3,
                                   section.get("pad", 0.07), 0.6, 0.003))
            root = freq(midi(chord[0])) / 2
            for beat_at, length in BASSLINES[section["bass"]](meter):
                track.add(at + beat_at * beat, tone(root, length * beat, BASS, 0.01, 2.0,
                                                    section.get("bassGain", 0.25), 0.3, 0.0))
            for hit_at, what in DRUMS[section["drums"]]:
                when = at + hit_at * beat
                seed = (number * 64 + b) * 31 + int(hit_at * 8)
                if what == "kick":
                    track.add(when, kick(0.5))
                elif what == "snare":
                    track.add(when, noise_hit(0.2, 18, 0.25, seed, 0.6))
                elif what == "shaker":
                    track.add(when, noise_hit(0.08, 45, 0.12, seed, 0.9))
        for line in section["lines"]:
            partials, attack, decay = INSTRUMENTS[line["instrument"]]
            kind = line["melody"]
            if kind == "theme":
                notes = as_numbers(piece["themes"][line.get("theme", "a")], line.get("shift", 0))
            elif kind == "arpeggio":
                notes = arpeggio(chords, meter, line["order"], line["step"], line.get("octave", 1))
            elif kind == "held":
                notes = held_tops(chords, meter, line.get("octave", 1))
            else:
                raise ValueError("%s: unknown melody %s" % (piece["name"], kind))
            t = t0
            for note, beats in notes:
                if note is not None:
                    track.add(t, tone(freq(note), beats * beat * 0.9, partials, attack, decay,
                                      line["gain"], 0.9, 0.0))
                t += beats * beat
            assert abs(t - (t0 + len(chords) * bar)) < 1e-6, \
                "%s section %d: a melody is %.3f beats, not %d bars" % (
                    piece["name"], number, (t - t0) / beat, len(chords))
        t_bar += len(chords)
    return track.loop()


TITLE_CHORDS = [["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
                ["C4", "E4", "G4"], ["G3", "B3", "D4"]]
HOME_CHORDS = [["F3", "A3", "C4"], ["C3", "E3", "G3"], ["D3", "F3", "A3"], ["Bb2", "D3", "F3"],
               ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["Bb2", "D3", "F3"], ["C3", "E3", "G3"]]
LIGHTHOUSE_CHORDS = [["D3", "F3", "A3"], ["C3", "E3", "G3"], ["Bb2", "D3", "F3"],
                     ["C3", "E3", "G3"], ["D3", "F3", "A3"], ["A2", "C#3", "E3"]]
WINTER_CHORDS = [["G3", "B3", "D4"], ["C4", "E4", "G4"], ["D3", "F#3", "A3"], ["G3", "B3", "D4"],
                 ["E3", "G3", "B3"], ["C4", "E4", "G4"], ["D3", "F#3", "A3"], ["G3", "B3", "D4"]]

PIECES = [
    {  # Title: bright and welcoming.
        "name": "title", "bpm": 120, "meter": 4,
        "progressions": {
            "main": TITLE_CHORDS,
            "bridge": [["F3", "A3", "C4"], ["G3", "B3", "D4"], ["E3", "G3", "B3"],
                       ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]},
        "themes": {
            "a": m("E5:1 G5:1 C6:1 G5:1  D5:1 G5:1 B5:1.5 A5:0.5  C6:1 B5:0.5 A5:0.5 E5:2 "
                   "F5:1 A5:1 C6:1 A5:1  G5:1.5 E5:0.5 C5:1 E5:1  D5:2 G4:1 B4:1"),
            "b": m("A5:1.5 G5:0.5 F5:1 C5:1  B4:1 D5:1 G5:2  G5:1.5 F5:0.5 E5:1 B4:1 "
                   "C5:1 E5:1 A5:2  A5:1 C6:1 A5:1 F5:1  G5:2 D5:1 -:1")},
        "sections": [
            {"chords": "main", "drums": "shaker2", "bass": "halves",
             "lines": [{"melody": "theme", "instrument": "pluck", "gain": 0.35}]},
            {"chords": "bridge", "drums": "pop", "bass": "beats",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "marimba", "gain": 0.4}]},
            {"chords": "main", "drums": "shaker8", "bass": "halves",
             "lines": [{"melody": "theme", "instrument": "bell", "gain": 0.3},
                       {"melody": "arpeggio", "order": [0, 1, 2, 1], "step": 0.5, "octave": 0,
                        "instrument": "pluck", "gain": 0.12}]},
            {"chords": "bridge", "drums": "none", "bass": "long", "pad": 0.09,
             "lines": [{"melody": "arpeggio", "order": [0, 2, 3, 2], "step": 1, "octave": 1,
                        "instrument": "celesta", "gain": 0.25},
                       {"melody": "held", "octave": 1, "instrument": "flute", "gain": 0.16}]},
            {"chords": "main", "drums": "half", "bass": "halves",
             "lines": [{"melody": "theme", "instrument": "flute", "gain": 0.3, "shift": -12},
                       {"melody": "arpeggio", "order": [0, 1, 2, 3], "step": 0.5, "octave": 1,
                        "instrument": "marimba", "gain": 0.12}]},
        ],
    },
    {  # Home: a calm, warm waltz.
        "name": "theme_home", "bpm": 108, "meter": 3,
        "progressions": {
            "main": HOME_CHORDS,
            "middle": [["D3", "F3", "A3"], ["Bb2", "D3", "F3"], ["F3", "A3", "C4"],
                       ["C3", "E3", "G3"], ["D3", "F3", "A3"], ["G3", "Bb3", "D4"],
                       ["Bb2", "D3", "F3"], ["C3", "E3", "G3"]]},
        "themes": {
            "a": m("A4:2 C5:1  G4:2 E4:1  F4:1 A4:1 D5:1  D5:2 C5:1  A4:2 F4:1  G4:2 C5:1 "
                   "Bb4:1 D5:1 F5:1  E5:2 C5:1"),
            "b": m("D5:2 F5:1  D5:2 Bb4:1  C5:3  G4:2 C5:1  A4:2 D5:1  Bb4:2 G4:1 "
                   "F4:1 Bb4:1 D5:1  C5:3")},
        "sections": [
            {"chords": "main", "drums": "waltz_soft", "bass": "waltz",
             "lines": [{"melody": "theme", "instrument": "bell", "gain": 0.3}]},
            {"chords": "middle", "drums": "waltz", "bass": "waltz",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "flute", "gain": 0.28}]},
            {"chords": "main", "drums": "none", "bass": "long", "pad": 0.09,
             "lines": [{"melody": "arpeggio", "order": [0, 1, 2], "step": 1, "octave": 1,
                        "instrument": "celesta", "gain": 0.22},
                       {"melody": "held", "octave": 1, "instrument": "flute", "gain": 0.14}]},
            {"chords": "middle", "drums": "waltz_soft", "bass": "waltz",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "marimba", "gain": 0.35},
                       {"melody": "arpeggio", "order": [0, 2, 1, 3, 2, 1], "step": 0.5,
                        "octave": 0, "instrument": "pluck", "gain": 0.1}]},
            {"chords": "main", "drums": "waltz", "bass": "waltz",
             "lines": [{"melody": "theme", "instrument": "pluck", "gain": 0.3},
                       {"melody": "theme", "instrument": "bell", "gain": 0.1, "shift": 12}]},
        ],
    },
    {  # The lighthouse: adventurous, with a driving bass.
        "name": "theme_lighthouse", "bpm": 126, "meter": 4,
        "progressions": {
            "main": LIGHTHOUSE_CHORDS,
            "sail": [["Bb2", "D3", "F3"], ["F3", "A3", "C4"], ["C3", "E3", "G3"],
                     ["D3", "F3", "A3"], ["G2", "Bb2", "D3"], ["A2", "C#3", "E3"]]},
        "themes": {
            "a": m("D5:0.5 D5:0.5 F5:0.5 A5:0.5 G5:1 F5:1  E5:0.5 E5:0.5 G5:0.5 C6:0.5 Bb5:1 A5:1 "
                   "F5:1 D5:0.5 F5:0.5 Bb5:1.5 A5:0.5  G5:1 E5:0.5 G5:0.5 C6:2 "
                   "A5:1 F5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5  C#6:1.5 B5:0.5 A5:1 E5:1"),
            "b": m("F5:1.5 D5:0.5 F5:1 Bb5:1  A5:2 F5:1 C5:1  G5:1.5 E5:0.5 G5:1 C6:1 "
                   "A5:3 -:1  G5:1 Bb5:1 D6:1 Bb5:1  A5:2 E5:2")},
        "sections": [
            {"chords": "main", "drums": "drive", "bass": "eighths", "bassGain": 0.22,
             "lines": [{"melody": "theme", "instrument": "pluck", "gain": 0.32}]},
            {"chords": "sail", "drums": "half", "bass": "halves",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "organ", "gain": 0.22}]},
            {"chords": "main", "drums": "pop", "bass": "eighths", "bassGain": 0.2,
             "lines": [{"melody": "theme", "instrument": "marimba", "gain": 0.36},
                       {"melody": "arpeggio", "order": [0, 1, 2, 3], "step": 0.5, "octave": 0,
                        "instrument": "pluck", "gain": 0.1}]},
            {"chords": "sail", "drums": "none", "bass": "long", "pad": 0.09,
             "lines": [{"melody": "arpeggio", "order": [0, 2, 3, 2], "step": 1, "octave": 1,
                        "instrument": "bell", "gain": 0.22},
                       {"melody": "held", "octave": 1, "instrument": "flute", "gain": 0.15}]},
            {"chords": "sail", "drums": "shaker8", "bass": "beats",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "pluck", "gain": 0.3},
                       {"melody": "theme", "theme": "b", "instrument": "flute", "gain": 0.1,
                        "shift": -12}]},
            {"chords": "main", "drums": "drive", "bass": "eighths", "bassGain": 0.22,
             "lines": [{"melody": "theme", "instrument": "pluck", "gain": 0.3},
                       {"melody": "theme", "instrument": "organ", "gain": 0.1, "shift": -12}]},
        ],
    },
    {  # Winter forest: festive bells and a sleigh shaker.
        "name": "theme_winter", "bpm": 150, "meter": 4,
        "progressions": {
            "main": WINTER_CHORDS,
            "fireside": [["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"],
                         ["E3", "G3", "B3"], ["C4", "E4", "G4"], ["G3", "B3", "D4"],
                         ["A3", "C4", "E4"], ["D3", "F#3", "A3"]]},
        "themes": {
            "a": m("B4:0.5 D5:0.5 G5:1 B5:1 A5:1  G5:1 E5:1 C5:1 E5:1  F#5:1 A5:1 D6:1.5 C6:0.5 "
                   "B5:2 G5:2  E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1  C6:1 B5:0.5 A5:0.5 G5:1 E5:1 "
                   "D5:1 F#5:1 A5:1 C6:1  B5:1.5 A5:0.5 G5:2"),
            "b": m("G5:2 E5:1 G5:1  D5:2 B4:1 D5:1  E5:1 A5:1 C6:1 A5:1  G5:2 B4:2 "
                   "C5:1 E5:1 G5:1 C6:1  B5:1 G5:1 D5:2  C5:1 E5:1 A5:1 C6:1  A5:2 F#5:2")},
        "sections": [
            {"chords": "main", "drums": "sleigh", "bass": "halves", "bassGain": 0.28,
             "lines": [{"melody": "theme", "instrument": "celesta", "gain": 0.3}]},
            {"chords": "fireside", "drums": "half", "bass": "halves",
             "lines": [{"melody": "theme", "theme": "b", "instrument": "flute", "gain": 0.26}]},
            {"chords": "main", "drums": "shaker8", "bass": "beats",
             "lines": [{"melody": "theme", "instrument": "bell", "gain": 0.28},
                       {"melody": "arpeggio", "order": [0, 1, 2, 3], "step": 0.5, "octave": 1,
                        "instrument": "celesta", "gain": 0.1}]},
            {"chords": "fireside", "drums": "none", "bass": "long", "pad": 0.09,
             "lines": [{"melody": "arpeggio", "order": [0, 2, 3, 2], "step": 1, "octave": 1,
                        "instrument": "bell", "gain": 0.2},
                       {"melody": "held", "octave": 1, "instrument": "organ", "gain": 0.1}]},
            {"chords": "main", "drums": "sleigh", "bass": "halves", "bassGain": 0.28,
             "lines": [{"melody": "theme", "instrument": "marimba", "gain": 0.34},
                       {"melody": "theme", "instrument": "celesta", "gain": 0.1, "shift": 12}]},
        ],
    },
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="only these pieces")
    parser.add_argument("--out", default=OUT, help="folder to write to (default: the content)")
    args = parser.parse_args()
    known = {p["name"] for p in PIECES}
    if set(args.names) - known:
        sys.exit("no piece %s; pieces: %s" % (", ".join(sorted(set(args.names) - known)),
                                               ", ".join(sorted(known))))
    table = loudness.load_table()
    group = next(g for g in table["groups"] if g["name"] == "music")
    os.makedirs(args.out, exist_ok=True)
    for piece in PIECES:
        if args.names and piece["name"] not in args.names:
            continue
        samples = loudness.normalise(render(piece), RATE, group["target"], table["peakCeiling"],
                                     circular=True)
        wavfile.write(os.path.join(args.out, piece["name"] + ".wav"), samples, RATE)
        print("music: %s.wav %.1f s, %.2f LUFS, peak %.2f dBFS" % (
            piece["name"], len(samples) / RATE, loudness.integrated(samples, RATE),
            loudness.peak_dbfs(samples)))


if __name__ == "__main__":
    main()

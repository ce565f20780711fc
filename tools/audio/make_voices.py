#!/usr/bin/env python3
"""Speaks every voice line of the localization catalogue into its clip.

Each audio element of content/configs/Localization.json carries the spoken line in its
"description"; the clip goes to its "file" under content/. festival reads the line with the
language's voice from tools/audio/voices.json (espeak-ng for the lines listed there, which a
festival voice gets wrong), sox slows it to a pace young children follow without changing the
pitch, and the clip is trimmed, brought to the voices' loudness (content/audio/loudness.json)
and written as mono 22050 Hz 16-bit WAV. Each clip carries a stamp of what it was made from, so
a plain run remakes only the clips whose line, voice or settings changed, and the same inputs
always give the same bytes.

  tools/audio/make_voices.py                  # clips that are missing or out of date
  tools/audio/make_voices.py --all            # every clip again
  tools/audio/make_voices.py praise_1 wrong_4 # these keys again
  tools/audio/make_voices.py --reading praise_3   # how each word is split and stressed
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import festival_voice  # noqa: E402
import loudness  # noqa: E402
import wavfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
CATALOGUE = os.path.join(CONTENT, "configs", "Localization.json")
SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "voices.json")

RATE = 22050
LEAD, BREATH = 0.05, 0.2      # silence kept before and after the line, seconds
RECIPE_VERSION = 1             # raise when the processing below changes what a clip sounds like


class Line:
    def __init__(self, language, key, text, target, settings):
        self.language, self.key, self.text, self.target = language, key, text, target
        lang = settings["languages"][language]
        self.espeak_reason = settings["espeakLines"].get(language, {}).get(key)
        self.spoken = respell(text, settings["spelling"].get(language, {}))
        words = {w.lower() for w in re.findall(r"[\w']+", self.spoken)}
        self.lexicon = {w: s for w, s in settings["lexicon"].get(language, {}).items()
                        if w.lower() in words}
        if self.espeak_reason:
            self.engine, self.voice, self.tempo = "espeak-ng", " ".join(lang["espeak"]), 1.0
        else:
            self.engine, self.voice, self.tempo = "festival", lang["festival"], lang["tempo"]

    def stamp(self, group, ceiling):
        recipe = {"version": RECIPE_VERSION, "engine": self.engine, "voice": self.voice,
                  "text": self.spoken, "lexicon": self.lexicon, "tempo": self.tempo, "rate": RATE, "pads": [LEAD, BREATH],
                  "target": group["target"], "ceiling": ceiling}
        return hashlib.sha256(json.dumps(recipe, sort_keys=True, ensure_ascii=False)
                              .encode("utf-8")).hexdigest()


def respell(text, spelling):
    """Words festival reads wrongly, written as it should read them (a '+' before the stressed
    vowel of a Russian word); whole words, any case."""
    for word, written in spelling.items():
        text = re.sub(r"(?<!\w)%s(?!\w)" % re.escape(word), written, text, flags=re.IGNORECASE)
    return text


def load_lines(settings):
    with open(CATALOGUE, encoding="utf-8") as f:
        catalogue = json.load(f)
    lines = []
    for setting in catalogue["languageSettings"]:
        language = setting["language"]
        if language not in settings["languages"]:
            sys.exit("%s: language %s has no voice in %s" % (CATALOGUE, language, SETTINGS))
        for element in setting.get("localizedAudioData", []):
            text = element.get("description", "").strip()
            if not text:
                sys.exit("%s: %s %s has no line to speak in its description" % (
                    CATALOGUE, language, element["key"]))
            lines.append(Line(language, element["key"], text,
                              os.path.join(CONTENT, element["file"]), settings))
    return lines


def slow_down(raw, tempo):
    """The line at the game's rate as floats, slowed by `tempo` with the pitch kept."""
    effects = ["tempo", "-s", "%.3f" % tempo] if tempo != 1.0 else []
    run = subprocess.run(["sox", raw, "-t", "f32", "-r", str(RATE), "-c", "1", "-",
                          *effects, "rate", "-v", str(RATE)], capture_output=True, check=True)
    import array
    values = array.array("f")
    values.frombytes(run.stdout[:len(run.stdout) // 4 * 4])
    if sys.byteorder != "little":
        values.byteswap()
    return list(values)


def trim(samples):
    """Cuts the silence around the line, keeps LEAD before and BREATH after, with short fades so
    the cut edges do not click."""
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0:
        return samples
    loud = [i for i, s in enumerate(samples) if abs(s) >= 0.02 * top]
    start = max(0, loud[0] - int(0.01 * RATE))
    end = min(len(samples), loud[-1] + int(0.04 * RATE))
    body = samples[start:end]
    fade_in, fade_out = int(0.005 * RATE), int(0.03 * RATE)
    for i in range(min(fade_in, len(body))):
        body[i] *= i / fade_in
    for i in range(min(fade_out, len(body))):
        body[-1 - i] *= i / fade_out
    return [0.0] * int(LEAD * RATE) + body + [0.0] * int(BREATH * RATE)


def syllable_count(words):
    return sum(len(syllables) for _, syllables in words)


def render(lines, table):
    group = next(g for g in table["groups"] if g["name"] == "voices")
    ceiling = table["peakCeiling"]
    paces = {}
    with tempfile.TemporaryDirectory() as tmp:
        by_voice = {}
        for n, line in enumerate(lines):
            line.raw = os.path.join(tmp, "%d.wav" % n)
            by_voice.setdefault((line.engine, line.voice), []).append(line)
        for (engine, voice), batch in by_voice.items():
            if engine == "festival":
                lexicon = {w: s for l in batch for w, s in l.lexicon.items()}
                words = festival_voice.synthesise(voice, [(l.spoken, l.raw) for l in batch], tmp,
                                                  lexicon)
                for line, w in zip(batch, words):
                    line.syllables = syllable_count(w)
            else:
                for line in batch:
                    subprocess.run(["espeak-ng", *voice.split(), "-w", line.raw, line.spoken],
                                   check=True)
                    line.syllables = len(re.findall(r"[aeiouyаеёиоуыэюя]+", line.spoken.lower()))
        for line in lines:
            samples = trim(slow_down(line.raw, line.tempo))
            spoken_seconds = len(samples) / RATE - LEAD - BREATH
            paces.setdefault(line.language, []).append((line.syllables, spoken_seconds))
            out = loudness.normalise(samples, RATE, group["target"], ceiling)
            os.makedirs(os.path.dirname(line.target), exist_ok=True)
            wavfile.write(line.target, out, RATE, line.stamp(group, ceiling))
            print("voice: %s %s %.2f s (%s)" % (line.language, line.key, len(out) / RATE,
                                                  line.engine))
    for language, rows in sorted(paces.items()):
        syllables, seconds = sum(r[0] for r in rows), sum(r[1] for r in rows)
        print("voices: %s %d clip(s), %.2f syllables a second" % (
            language, len(rows), syllables / seconds if seconds else 0))


def print_reading(lines, key):
    chosen = [l for l in lines if l.key == key]
    if not chosen:
        sys.exit("no voice key %s in %s" % (key, CATALOGUE))
    for line in chosen:
        print("%s %s (%s %s): %s" % (line.language, key, line.engine, line.voice, line.text))
        if line.engine == "festival":
            for word, syllables in festival_voice.readings(line.voice, [line.spoken],
                                                                   line.lexicon)[0]:
                shown = "-".join((" ".join(p).upper() if stressed else " ".join(p))
                                 for stressed, p in syllables)
                print("  %-16s %s" % (word, shown or "(silent)"))
        else:
            run = subprocess.run(["espeak-ng", *line.voice.split(), "-q", "-x", line.spoken],
                                 capture_output=True, text=True, check=True)
            print("  espeak-ng phonemes (' before a stressed syllable): %s" % " ".join(run.stdout.split()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("keys", nargs="*", help="make these voice keys again")
    parser.add_argument("--all", action="store_true", help="make every clip again")
    parser.add_argument("--reading", metavar="KEY",
                        help="print each word of KEY's lines by syllable, the stressed one in capitals")
    args = parser.parse_args()
    with open(SETTINGS, encoding="utf-8") as f:
        settings = json.load(f)
    lines = load_lines(settings)
    if args.reading:
        print_reading(lines, args.reading)
        return
    table = loudness.load_table()
    group = next(g for g in table["groups"] if g["name"] == "voices")
    unknown = set(args.keys) - {l.key for l in lines}
    if unknown:
        sys.exit("no voice key %s in %s" % (", ".join(sorted(unknown)), CATALOGUE))
    if args.keys:
        todo = [l for l in lines if l.key in args.keys]
    elif args.all:
        todo = lines
    else:
        todo = [l for l in lines
                if wavfile.read_stamp(l.target) != l.stamp(group, table["peakCeiling"])]
    if todo:
        render(todo, table)
    print("voices: %d clip(s) written, %d up to date" % (len(todo), len(lines) - len(todo)))


if __name__ == "__main__":
    main()

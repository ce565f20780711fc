#!/usr/bin/env python3
"""Speaks every voice line of the localization catalogue into its clip.

Each audio element of content/configs/Localization.json carries the spoken line in its
"description"; the clip goes to its "file" under content/. espeak-ng reads the line in the
element's language, sox trims the silence, normalises and writes mono 22050 Hz 16-bit WAV.

  tools/audio/make_voices.py            # only clips that are missing
  tools/audio/make_voices.py --all      # every clip again
  tools/audio/make_voices.py preview_t1_tv praise_1   # these keys only
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
CATALOGUE = os.path.join(CONTENT, "configs", "Localization.json")

# A light, friendly voice for each language; slower than the default so children follow.
VOICES = {"RU": ["-v", "ru+f3", "-s", "140", "-p", "60"],
          "EN": ["-v", "en-us+f3", "-s", "145", "-p", "60"]}


def speak(language, text, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        subprocess.run(["espeak-ng", *VOICES[language], "-w", raw, text], check=True)
        # Trim leading and trailing silence, leave a short breath after, peak at -1 dBFS.
        subprocess.run(["sox", raw, "-r", "22050", "-c", "1", "-b", "16", target,
                        "silence", "1", "0.02", "0.5%", "reverse",
                        "silence", "1", "0.02", "0.5%", "reverse",
                        "norm", "-1", "pad", "0.05", "0.2"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("keys", nargs="*", help="only these voice keys")
    parser.add_argument("--all", action="store_true", help="regenerate clips that exist")
    args = parser.parse_args()
    with open(CATALOGUE, encoding="utf-8") as f:
        catalogue = json.load(f)
    made = 0
    for setting in catalogue["languageSettings"]:
        language = setting["language"]
        for element in setting.get("localizedAudioData", []):
            if args.keys and element["key"] not in args.keys:
                continue
            target = os.path.join(CONTENT, element["file"])
            if os.path.exists(target) and not (args.all or args.keys):
                continue
            text = element.get("description", "").strip()
            if not text:
                sys.exit("%s %s: no line to speak in its description" % (language, element["key"]))
            speak(language, text, target)
            made += 1
    print("voices: %d clip(s) written" % made)


if __name__ == "__main__":
    main()

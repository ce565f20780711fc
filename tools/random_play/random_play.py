#!/usr/bin/env python3
"""Plays the real game headless with seeded random input and checks that nothing breaks.

Each run starts on the title screen or inside one built mission scene (found from the build list
and the catalogue, so new missions are covered as they land), plays a script of random taps,
holds, drags, swipes, back presses and pauses at random points, and then checks:
  - the game exits with status 0 and no sanitizer report,
  - the trace has no error line and no opened link,
  - one screen state at a time (at most one screen change per frame),
  - a window is never recorded as opened while it is already open.
A failed run keeps its script, trace and output in the work folder and prints how to repeat it.

  random_play.py --game build/test/app/brightway --seeds 1-4 --inputs 300 --jobs 2
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def strip_comments(text):
    """Removes // and /* */ comments outside strings, as the game's JSON reader allows them."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.loads(strip_comments(f.read()))


def discover_starts(content):
    """The title screen, and every catalogued mission whose build-list scene is its own."""
    starts = [("title", [])]
    scenes = read_json(os.path.join(content, "build.json"))["scenes"]
    catalogue = read_json(os.path.join(content, "configs", "RootConfig.json"))
    for mission in catalogue["gameSettings"]["missionDataSettings"]:
        name = mission.get("missionSceneID", "")
        scene = (mission.get("missionScene") or {}).get("scenePath", "")
        if not name or scene not in scenes:
            continue
        # Only a scene named after its mission is started as that mission.
        if os.path.splitext(os.path.basename(scene))[0] == name:
            starts.append((name, ["--scene", str(scenes.index(scene))]))
    return starts


def point(rng):
    return "@%.3f,%.3f" % (rng.random(), rng.random())


def make_script(start, seed, inputs):
    """A script of `inputs` random inputs; the same start and seed always give the same script."""
    rng = random.Random("%s:%d" % (start, seed))
    lines = ["# random input, start %s, seed %d" % (start, seed)]
    # From the title screen once it is up; a mission scene started on its own gets a moment.
    lines.append("until screen Title 30" if start == "title" else "wait 1")
    for _ in range(inputs):
        roll = rng.random()
        if roll < 0.45:
            lines.append("tap " + point(rng))
        elif roll < 0.55:
            lines.append("hold %s %.2f" % (point(rng), rng.uniform(0.1, 1.0)))
        elif roll < 0.70:
            lines.append("drag %s %s %.2f" % (point(rng), point(rng), rng.uniform(0.05, 0.6)))
        elif roll < 0.80:
            lines.append("swipe %s %s %.2f" % (point(rng), point(rng), rng.uniform(0.05, 0.3)))
        elif roll < 0.85:
            lines.append("back")
        else:
            lines.append("wait %.2f" % rng.uniform(0.05, 0.8))
    lines.append("quit")
    return "\n".join(lines) + "\n"


SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def check_trace(path):
    """The flow's invariants over one trace; returns a list of problems."""
    problems, open_windows, screen_frame = [], set(), None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            entry = json.loads(line)
            kind, frame = entry.get("kind"), entry.get("frame")
            where = "trace line %d (frame %s)" % (number, frame)
            if kind == "log" and entry.get("level") == "error":
                problems.append("%s: error: %s" % (where, entry.get("text")))
            elif kind == "link":
                problems.append("%s: a link was opened: %s" % (where, entry.get("url")))
            elif kind == "screen":
                if screen_frame == frame:
                    problems.append("%s: a second screen state in one frame: %s" %
                                    (where, entry.get("state")))
                screen_frame = frame
            elif kind == "window":
                name = entry.get("name")
                if entry.get("action") == "open":
                    if name in open_windows:
                        problems.append("%s: window %s opened while open" % (where, name))
                    open_windows.add(name)
                elif entry.get("action") == "close":
                    open_windows.discard(name)
    return problems


def play(game, content, work, start, args, seed, inputs, timeout):
    """Runs one script; returns (problems, folder)."""
    folder = os.path.join(work, "%s-%d" % (start, seed))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "data"))
    script = os.path.join(folder, "input.script")
    with open(script, "w", encoding="utf-8") as f:
        f.write(make_script(start, seed, inputs))
    trace = os.path.join(folder, "trace.jsonl")
    command = [game, "--headless", "--seed", str(seed), "--lang", "ru" if seed % 2 else "en",
               "--content", content, "--data-dir", os.path.join(folder, "data"),
               "--script", script, "--trace", trace] + args
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    problems = []
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout,
                              errors="replace")
        output = done.stdout + done.stderr
        if done.returncode != 0:
            problems.append("exit status %d" % done.returncode)
        if any(mark in output for mark in SANITIZER_MARKS):
            problems.append("a sanitizer report")
    except subprocess.TimeoutExpired as e:
        def text(part):
            return part.decode(errors="replace") if isinstance(part, bytes) else (part or "")
        output = text(e.stdout) + text(e.stderr)
        problems.append("no end within %d s" % timeout)
    with open(os.path.join(folder, "output.txt"), "w", encoding="utf-8") as f:
        f.write(output)
    if os.path.exists(trace):
        problems += check_trace(trace)
    else:
        problems.append("no trace written")
    return problems, folder


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-")
            seeds += range(int(first), int(last) + 1)
        else:
            seeds.append(int(part))
    return seeds


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the brightway executable")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--seeds", default="1-2", help="e.g. 1-4 or 1,5,9")
    parser.add_argument("--inputs", type=int, default=300, help="random inputs per run")
    parser.add_argument("--starts", default="all",
                        help="'all', or a comma list of 'title' and mission names")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--timeout", type=int, default=900, help="seconds per run")
    parser.add_argument("--work", help="where runs are kept (default: a temporary folder)")
    parser.add_argument("--keep", action="store_true", help="keep the folders of passed runs")
    parser.add_argument("--list", action="store_true", help="print the starts and stop")
    options = parser.parse_args()

    starts = discover_starts(options.content)
    if options.starts != "all":
        wanted = set(options.starts.split(","))
        starts = [s for s in starts if s[0] in wanted]
    if options.list:
        for name, args in starts:
            print(name, " ".join(args))
        return 0
    work = options.work or tempfile.mkdtemp(prefix="brightway-random-")
    runs = [(name, args, seed) for seed in parse_seeds(options.seeds) for name, args in starts]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = {
            pool.submit(play, options.game, options.content, work, name, args, seed,
                        options.inputs, options.timeout): (name, seed)
            for name, args, seed in runs
        }
        for future in concurrent.futures.as_completed(futures):
            name, seed = futures[future]
            problems, folder = future.result()
            if problems:
                failed += 1
                print("FAIL %s seed %d (%s):" % (name, seed, folder))
                for p in problems[:20]:
                    print("  " + p)
                print("  repeat: %s --game %s --starts %s --seeds %d --inputs %d" %
                      (sys.argv[0], options.game, name, seed, options.inputs))
            else:
                print("ok   %s seed %d" % (name, seed))
                if not options.keep:
                    shutil.rmtree(folder, ignore_errors=True)
    total = len(runs) * options.inputs
    print("%d runs, %d random inputs, %d failed (starts: %s)" %
          (len(runs), total, failed, ", ".join(s[0] for s in starts)))
    if not failed and not options.work and not options.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

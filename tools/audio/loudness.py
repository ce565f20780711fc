#!/usr/bin/env python3
"""Loudness of the game's clips: measured as integrated loudness (K-weighted, gated, in LUFS) and
brought to the target of the clip's group in content/audio/loudness.json, with a limiter that
keeps every peak at or under the table's ceiling.

  tools/audio/loudness.py report                 # every clip against its group's range
  tools/audio/loudness.py normalise FILE...      # rewrite these clips at their group's target

The voice and music generators call normalise() on what they make; the content validator
measures the committed clips the same way.
"""
import argparse
import collections
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wavfile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
TABLE = os.path.join(CONTENT, "audio", "loudness.json")

BLOCK = 0.4       # gating block, seconds
STEP = 0.1        # blocks overlap by three quarters
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0


def _biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def k_weighted(samples, rate):
    """The head's high shelf then the low cut, designed for this sample rate."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = _biquad(samples, (vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                    (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    return _biquad(shelf, 1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)


def integrated(samples, rate):
    """Integrated loudness in LUFS, or None for silence. A clip shorter than one gating block
    is measured as a single block."""
    w = k_weighted(samples, rate)
    n = len(w)
    if n == 0:
        return None
    block, step = int(BLOCK * rate), int(STEP * rate)
    squares = [0.0] * (n + 1)
    for i, v in enumerate(w):
        squares[i + 1] = squares[i] + v * v
    if n <= block:
        powers = [squares[n] / n]
    else:
        powers = [(squares[s + block] - squares[s]) / block for s in range(0, n - block + 1, step)]

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -math.inf

    gated = [p for p in powers if lufs(p) > ABSOLUTE_GATE]
    if not gated:
        return None
    threshold = lufs(sum(gated) / len(gated)) + RELATIVE_GATE
    gated = [p for p in gated if lufs(p) > threshold]
    return lufs(sum(gated) / len(gated))


def peak_dbfs(samples):
    top = max((abs(s) for s in samples), default=0.0)
    return 20 * math.log10(top) if top > 0 else -math.inf


def limit(samples, rate, ceiling_db, circular=False):
    """Lowers the gain around every peak over the ceiling: the gain each sample needs, its minimum
    over +-2.5 ms, then averaged over the same width. Each averaged value comes from minima that
    already saw the sample, so no sample ends over the ceiling; the gain moves smoothly. A
    `circular` clip (a music loop) is limited as if it went round, so its two ends join."""
    ceiling = 10 ** (ceiling_db / 20.0)
    half = max(1, int(0.0025 * rate))
    if circular and len(samples) > 4 * half:
        wrapped = list(samples[-2 * half:]) + list(samples) + list(samples[:2 * half])
        return limit(wrapped, rate, ceiling_db)[2 * half:-2 * half]
    need = [min(1.0, ceiling / abs(s)) if s else 1.0 for s in samples]
    if min(need, default=1.0) >= 1.0:
        return list(samples)
    n = len(need)
    # Sliding minimum over [i - half, i + half].
    low = [1.0] * n
    window = collections.deque()
    for j in range(n + half):
        if j < n:
            while window and need[window[-1]] >= need[j]:
                window.pop()
            window.append(j)
        i = j - half
        if i >= 0:
            while window[0] < i - half:
                window.popleft()
            low[i] = need[window[0]]
    # Moving average over the same width; the padding at the ends is unity gain only where the
    # minimum there is unity too, so the edges keep the guarantee.
    width = 2 * half + 1
    padded = [low[0]] * half + low + [low[-1]] * half
    sums = [0.0]
    for v in padded:
        sums.append(sums[-1] + v)
    gain = [(sums[i + width] - sums[i]) / width for i in range(n)]
    out = [s * g for s, g in zip(samples, gain)]
    # Rounding in the averages must not leave a sample a hair over.
    return [max(-ceiling, min(ceiling, s)) for s in out]


def normalise(samples, rate, target, ceiling_db, circular=False):
    """Gain to `target` LUFS with peaks limited to `ceiling_db`; limiting lowers the loudness a
    little, so the gain is corrected a few times."""
    out = list(samples)
    for _ in range(4):
        level = integrated(out, rate)
        if level is None:
            return out
        if abs(level - target) < 0.05:
            break
        g = 10 ** ((target - level) / 20.0)
        out = limit([s * g for s in out], rate, ceiling_db, circular)
    # A quantised peak at the ceiling stays under it.
    return limit(out, rate, ceiling_db - 0.01, circular)


def load_table(path=TABLE):
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    return table


def group_of(table, relative):
    """The group whose folder holds `relative` (a path under content/); the longest folder wins."""
    best = None
    for g in table["groups"]:
        folder = g["folder"].rstrip("/") + "/"
        if relative.startswith(folder) and (best is None or len(folder) > len(best["folder"])):
            best = g
    return best


def normalise_file(path, table=None, stamp=None):
    table = table or load_table()
    relative = os.path.relpath(os.path.abspath(path), CONTENT).replace(os.sep, "/")
    group = group_of(table, relative)
    if group is None:
        sys.exit("%s: in no loudness group of %s" % (relative, TABLE))
    samples, rate, old_stamp = wavfile.read(path)
    out = normalise(samples, rate, group["target"], table["peakCeiling"])
    wavfile.write(path, out, rate, stamp if stamp is not None else old_stamp)
    return integrated(out, rate), peak_dbfs(out)


def wavfile_seconds(path):
    samples, rate, _ = wavfile.read(path)
    return len(samples) / rate


def clips():
    for base, _, files in os.walk(os.path.join(CONTENT, "audio")):
        for name in sorted(files):
            if name.endswith(".wav"):
                yield os.path.join(base, name)


def report(table):
    by_group = collections.defaultdict(list)
    bad = 0
    for path in sorted(clips()):
        relative = os.path.relpath(path, CONTENT)
        group = group_of(table, relative)
        samples, rate, _ = wavfile.read(path)
        level, peak = integrated(samples, rate), peak_dbfs(samples)
        name = group["name"] if group else "(none)"
        by_group[name].append((level, peak, relative))
        if group is None or level is None or not group["min"] <= level <= group["max"] \
                or peak > table["peakCeiling"]:
            bad += 1
            print("outside: %s %s LUFS, peak %.2f dBFS" % (
                relative, "silent" if level is None else "%.2f" % level, peak))
    for name, rows in sorted(by_group.items()):
        levels = [r[0] for r in rows if r[0] is not None]
        print("%-8s %3d clips  %.2f .. %.2f LUFS  peaks %.2f .. %.2f dBFS" % (
            name, len(rows), min(levels), max(levels), min(r[1] for r in rows),
            max(r[1] for r in rows)))
    return bad


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("report", help="measure every clip under content/audio")
    norm = sub.add_parser("normalise", help="rewrite clips at their group's target")
    norm.add_argument("files", nargs="+")
    args = parser.parse_args()
    table = load_table()
    if args.command == "report":
        sys.exit(1 if report(table) else 0)
    for path in args.files:
        level, peak = normalise_file(path, table)
        print("loudness: %s %.2f s, %.2f LUFS, peak %.2f dBFS" % (
            os.path.relpath(path, CONTENT), wavfile_seconds(path), level, peak))


if __name__ == "__main__":
    main()

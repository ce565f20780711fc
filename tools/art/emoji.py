#!/usr/bin/env python3
"""Renders pictures of props, items, stickers and icons from the Twemoji art set (CC-BY 4.0).

The SVGs come from the npm package @twemoji/svg, unpacked once into build/art/twemoji by
`BRIGHTWAY_CONTENT_TOOLS=1 scripts/setup.sh` (or by this tool on first use); rsvg-convert turns
each into a PNG of the asked size. Only the PNGs are committed: the game never reads an SVG.

As a library (from a mission generator):
    from emoji import render
    render("1f9f3", "pictures/missions/t2_airport/suitcase.png", 256)   # luggage
    badge("2b50", "pictures/rewards/tv_star.png", 128)                   # on a sticker badge
As a command:
    tools/art/emoji.py --fetch                                  # unpack the set only
    tools/art/emoji.py 1f9f8 pictures/rewards/teddy.png 256
Code points are the file names of the set: lower-case hex, several joined by '-'.
"""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
PACKAGE = "@twemoji/svg@15.0.0"
SET_DIR = os.path.join(ROOT, "build", "art", "twemoji")
CREDIT = "Twemoji graphics by Twitter, Inc. and other contributors, CC-BY 4.0"


def ensure_set():
    """The unpacked SVG folder, fetched through npm the first time."""
    if os.path.isfile(os.path.join(SET_DIR, "1f9f8.svg")):
        return SET_DIR
    if not shutil.which("npm"):
        sys.exit("emoji: npm is needed once to fetch %s" % PACKAGE)
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=tmp, check=True,
                       stdout=subprocess.DEVNULL)
        archive = next(f for f in os.listdir(tmp) if f.endswith(".tgz"))
        with tarfile.open(os.path.join(tmp, archive)) as tar:
            members = [m for m in tar.getmembers() if m.isfile() and m.name.endswith(".svg")
                       and "/" in m.name and ".." not in m.name]
            os.makedirs(SET_DIR, exist_ok=True)
            for m in members:
                source = tar.extractfile(m)
                with open(os.path.join(SET_DIR, os.path.basename(m.name)), "wb") as out:
                    out.write(source.read())
    return SET_DIR


def svg_path(code):
    path = os.path.join(ensure_set(), code.lower() + ".svg")
    if not os.path.isfile(path):
        sys.exit("emoji: no picture '%s' in the set" % code)
    return path


def render(code, relative, size, height=None):
    """Writes content/<relative> as a size x height PNG (square when height is None)."""
    if not shutil.which("rsvg-convert"):
        sys.exit("emoji: rsvg-convert is missing (BRIGHTWAY_CONTENT_TOOLS=1 scripts/setup.sh)")
    target = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(height or size),
                    "--keep-aspect-ratio", "-o", target, svg_path(code)], check=True)
    return relative


def badge(code, relative, size, fill="#FFF6E0", rim="#E0A040"):
    """Writes content/<relative>: the picture on a round sticker badge (for rewards), size x size."""
    from PIL import Image, ImageDraw  # python3-pil; only this composite needs it
    target = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        inner = int(size * 0.7)
        art = os.path.join(tmp, "art.png")
        subprocess.run(["rsvg-convert", "-w", str(inner), "-h", str(inner), "--keep-aspect-ratio",
                        "-o", art, svg_path(code)], check=True)
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse([1, 1, size - 2, size - 2], fill=rim)
        edge = max(2, size // 22)
        d.ellipse([1 + edge, 1 + edge, size - 2 - edge, size - 2 - edge], fill=fill)
        picture = Image.open(art).convert("RGBA")
        offset = ((size - picture.width) // 2, (size - picture.height) // 2)
        img.alpha_composite(picture, offset)
        img.save(target, optimize=True)
    return relative


if __name__ == "__main__":
    if sys.argv[1:] == ["--fetch"]:
        print("emoji: art set in " + os.path.relpath(ensure_set(), ROOT))
        sys.exit(0)
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    render(sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]) if len(sys.argv) == 5 else None)

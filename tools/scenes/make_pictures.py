#!/usr/bin/python3
"""Draws the pictures no other generator owns: the theme backgrounds, the open mark, the rate star
and the character portraits of the bottom panel. Mission icons and reward pictures are rendered
from emoji by the themes' and missions' own generators (tools/theme01, tools/scenes/
make_theme_scenes.py, tools/missions/), and nothing here draws over them.

Friendly rounded shapes in the palette of the family (Papa blue, Mama red, Masha yellow, Misha
green, Tobbel brown). Needs Debian's python3-pil.

  tools/scenes/make_pictures.py
"""
import os

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, "content", "pictures")

CHARACTERS = [("Papa", (66, 120, 220)), ("Mama", (225, 70, 70)), ("Masha", (245, 200, 40)),
              ("Misha", (70, 175, 80)), ("Tobbel", (150, 100, 60))]



def save(image, *parts):
    path = os.path.join(PICTURES, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)


def lighter(colour, amount=0.45):
    return tuple(int(c + (255 - c) * amount) for c in colour)


def portrait(name, colour):
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((4, 4, 124, 124), fill=colour + (255,), outline=(255, 255, 255, 255), width=6)
    if name == "Tobbel":  # ears of the puppy
        d.ellipse((14, 22, 44, 70), fill=(110, 70, 40, 255))
        d.ellipse((84, 22, 114, 70), fill=(110, 70, 40, 255))
    d.ellipse((30, 28, 98, 100), fill=(255, 224, 189, 255))
    d.ellipse((46, 52, 56, 64), fill=(40, 40, 40, 255))
    d.ellipse((72, 52, 82, 64), fill=(40, 40, 40, 255))
    d.arc((48, 62, 80, 88), 20, 160, fill=(200, 60, 60, 255), width=4)
    save(img, "ui", "character_%s.png" % name.lower())


def open_mark():
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, 62, 62), fill=(67, 160, 71, 255), outline=(255, 255, 255, 255), width=4)
    d.line((18, 33, 28, 44, 46, 22), fill=(255, 255, 255, 255), width=7, joint="curve")
    save(img, "rewards", "open_mark.png")


def rate_star():
    """White, so the rate window tints it: grey while unchosen, gold once chosen."""
    import math
    size, scale = 128, 4  # drawn large and shrunk for smooth edges
    big = Image.new("RGBA", (size * scale, size * scale), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    c, outer, inner = size * scale / 2, size * scale * 0.48, size * scale * 0.2
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append((c + r * math.cos(a), c - r * math.sin(a) + size * scale * 0.03))
    d.polygon(points, fill=(255, 255, 255, 255))
    save(big.resize((size, size), Image.LANCZOS), "ui", "star.png")


def background(name, sky, ground, draw_extra):
    img = Image.new("RGBA", (640, 360), sky + (255,))
    d = ImageDraw.Draw(img)
    d.ellipse((480, 30, 560, 110), fill=(255, 220, 90, 255))
    for x, y in ((80, 60), (300, 40)):
        d.ellipse((x, y, x + 90, y + 36), fill=(255, 255, 255, 255))
        d.ellipse((x + 30, y - 16, x + 90, y + 30), fill=(255, 255, 255, 255))
    d.ellipse((-120, 240, 420, 480), fill=ground + (255,))
    d.ellipse((260, 230, 780, 470), fill=lighter(ground, 0.15) + (255,))
    draw_extra(d)
    save(img, "themes", name)


def home(d):
    d.rectangle((250, 170, 390, 270), fill=(255, 243, 224, 255))
    d.polygon(((235, 175), (320, 110), (405, 175)), fill=(229, 57, 53, 255))
    d.rounded_rectangle((300, 215, 340, 270), 8, fill=(141, 110, 99, 255))
    d.rectangle((265, 190, 290, 212), fill=(144, 202, 249, 255))
    d.rectangle((352, 190, 377, 212), fill=(144, 202, 249, 255))


def lighthouse(d):
    d.rectangle((0, 270, 640, 360), fill=(41, 121, 255, 255))
    d.polygon(((420, 270), (440, 110), (490, 110), (510, 270)), fill=(255, 255, 255, 255))
    for y in (140, 200):
        d.polygon(((434, y + 30), (438, y), (492, y), (496, y + 30)), fill=(229, 57, 53, 255))
    d.rectangle((430, 90, 500, 112), fill=(255, 235, 59, 255))
    d.polygon(((425, 92), (465, 60), (505, 92)), fill=(229, 57, 53, 255))
    d.polygon(((120, 300), (220, 300), (200, 325), (140, 325)), fill=(255, 112, 67, 255))
    d.line((170, 300, 170, 240), fill=(121, 85, 72, 255), width=5)
    d.polygon(((172, 245), (172, 295), (210, 295)), fill=(255, 255, 255, 255))


def winter(d):
    d.rectangle((0, 250, 640, 360), fill=(236, 239, 241, 255))
    for x in (60, 150, 520):
        d.polygon(((x, 250), (x + 40, 130), (x + 80, 250)), fill=(46, 125, 50, 255))
        d.polygon(((x + 14, 200), (x + 40, 150), (x + 66, 200)), fill=(255, 255, 255, 200))
    for x in (300, 400):
        d.ellipse((x, 220, x + 70, 290), fill=(255, 255, 255, 255), outline=(176, 190, 197, 255))
        d.ellipse((x + 12, 180, x + 58, 226), fill=(255, 255, 255, 255),
                  outline=(176, 190, 197, 255))
        d.polygon(((x + 35, 200), (x + 52, 205), (x + 35, 210)), fill=(255, 112, 67, 255))


def main():
    for name, colour in CHARACTERS:
        portrait(name, colour)
    open_mark()
    rate_star()
    background("theme01_background.png", (179, 229, 252), (139, 195, 74), home)
    background("theme02_background.png", (129, 212, 250), (255, 213, 79), lighthouse)
    background("theme03_background.png", (197, 225, 245), (224, 242, 241), winter)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Draws the pictures the catalogue and the start scene name: theme backgrounds, mission icons,
reward stickers, the open mark and the character portraits of the bottom panel.

It draws only what no other generator owns: a mission icon that a theme's generator renders from
emoji (tools/theme01) is left alone, and reward stickers only for the missions whose generator
draws no reward pictures of its own (STICKER_MISSIONS), and only those the catalogue names.

Friendly rounded shapes in the palette of the family (Papa blue, Mama red, Masha yellow, Misha
green, Tobbel brown). Needs Debian's python3-pil and the DejaVu fonts.

  tools/scenes/make_pictures.py
"""
import json
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = os.path.join(ROOT, "content", "pictures")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

CHARACTERS = [("Papa", (66, 120, 220)), ("Mama", (225, 70, 70)), ("Masha", (245, 200, 40)),
              ("Misha", (70, 175, 80)), ("Tobbel", (150, 100, 60))]

# Mission id, icon colour, the symbol drawn on it.
MISSIONS = [
    ("t1_tv", (92, 107, 192), "TV"), ("t1_tidy", (255, 112, 67), "◼"),
    ("t1_laundry", (0, 172, 193), "♒"), ("t1_garden", (124, 179, 66), "●"),
    ("t1_path", (242, 153, 0), "↝"), ("t1_find", (171, 71, 188), "?"),
    ("t2_airport", (66, 133, 244), "✈"), ("t2_plane", (3, 155, 229), "☁"),
    ("t2_sea", (0, 137, 123), "⚓"), ("t2_fishing", (38, 166, 154), "≈"),
    ("t2_diving", (21, 101, 192), "○"), ("t3_snowman", (120, 144, 156), "☃"),
    ("t3_river", (41, 121, 255), "≋"), ("t3_chase", (121, 85, 72), "➜"),
    ("t3_gifts", (233, 30, 99), "✚"), ("t3_salad", (139, 195, 74), "✿"),
    ("t3_timing", (255, 179, 0), "✦"),
]
STICKER_SHAPES = ["star", "heart", "ball"]
# Missions whose reward pictures are still these stickers: every other mission's generator renders
# its own (tools/missions/), and they must not be drawn over.
STICKER_MISSIONS = {"t3_chase"}


def font(size):
    return ImageFont.truetype(FONT, size)


def save(image, *parts):
    path = os.path.join(PICTURES, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)


def centred_text(draw, box, text, size, fill):
    f = font(size)
    l, t, r, b = draw.textbbox((0, 0), text, font=f)
    x = box[0] + (box[2] - box[0] - (r - l)) / 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) / 2 - t
    draw.text((x, y), text, font=f, fill=fill)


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


def mission_icon(mission_id, colour, symbol):
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((2, 2, 126, 126), fill=(255, 255, 255, 255))
    d.ellipse((10, 10, 118, 118), fill=colour + (255,))
    centred_text(d, (10, 10, 118, 118), symbol, 56 if len(symbol) == 1 else 40, (255, 255, 255))
    save(img, "missions", "icon_%s.png" % mission_id)


def sticker(mission_id, number, colour):
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, 124, 124), 28, fill=lighter(colour, 0.75) + (255,),
                        outline=colour + (255,), width=6)
    shape = STICKER_SHAPES[number - 1]
    if shape == "star":
        centred_text(d, (4, 4, 124, 124), "★", 84, colour)
    elif shape == "heart":
        centred_text(d, (4, 4, 124, 124), "♥", 84, colour)
    else:
        d.ellipse((30, 30, 98, 98), fill=colour + (255,))
        d.arc((30, 30, 98, 98), 200, 340, fill=(255, 255, 255, 255), width=6)
    save(img, "rewards", "%s_%d.png" % (mission_id, number))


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


def catalogue_sprites():
    """The pictures the catalogue's reward items show."""
    with open(os.path.join(ROOT, "content", "configs", "RootConfig.json"), encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return {r["itemUnlockSprite"] for r in json.loads(text)["gameSettings"]["rewardItems"]}


def icons_drawn_elsewhere():
    """The mission icons a theme's own generator renders from emoji: the home theme's
    (tools/theme01) and the lighthouse and winter themes' (make_theme_scenes.py)."""
    for folder in ("missions", "theme01"):
        sys.path.insert(0, os.path.join(ROOT, "tools", folder))
    import room  # noqa: E402  tools/theme01/room.py
    import make_theme_scenes  # noqa: E402  tools/scenes/make_theme_scenes.py
    return set(room.ICONS) | set(make_theme_scenes.ICONS)


def main():
    for name, colour in CHARACTERS:
        portrait(name, colour)
    sprites = catalogue_sprites()
    own_icons = icons_drawn_elsewhere()
    for mission_id, colour, symbol in MISSIONS:
        if mission_id not in own_icons:
            mission_icon(mission_id, colour, symbol)
        for n in (1, 2, 3):
            if mission_id in STICKER_MISSIONS and \
                    "pictures/rewards/%s_%d.png" % (mission_id, n) in sprites:
                sticker(mission_id, n, colour)
    open_mark()
    rate_star()
    background("theme01_background.png", (179, 229, 252), (139, 195, 74), home)
    background("theme02_background.png", (129, 212, 250), (255, 213, 79), lighthouse)
    background("theme03_background.png", (197, 225, 245), (224, 242, 241), winter)


if __name__ == "__main__":
    main()

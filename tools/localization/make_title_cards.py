#!/usr/bin/python3
"""Draws the localized pictures of the catalogue as title cards, and the language icons.

Every image element of content/configs/Localization.json carries the title to draw in its
"description"; the card goes to its "file" under content/. Needs Debian's python3-pil and the
DejaVu fonts.

  tools/localization/make_title_cards.py
"""
import json
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
CATALOGUE = os.path.join(CONTENT, "configs", "Localization.json")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SIZE = (512, 256)
# Friendly, saturated backgrounds; the same key has the same colour in both languages.
PALETTE = [(66, 133, 244), (234, 67, 53), (242, 153, 0), (52, 168, 83), (171, 71, 188),
           (0, 172, 193), (255, 112, 67), (124, 179, 66), (92, 107, 192), (236, 64, 122)]


def fit_text(draw, text, box_w, box_h):
    """The largest font size, and the lines, at which the text fits the box."""
    for size in range(72, 16, -2):
        font = ImageFont.truetype(FONT, size)
        lines, line = [], ""
        for word in text.split():
            trial = (line + " " + word).strip()
            if draw.textlength(trial, font=font) <= box_w or not line:
                line = trial
            else:
                lines.append(line)
                line = word
        lines.append(line)
        height = len(lines) * size * 1.2
        if height <= box_h and all(draw.textlength(x, font=font) <= box_w for x in lines):
            return font, lines, size
    return ImageFont.truetype(FONT, 16), [text], 16


def card(text, colour, target):
    img = Image.new("RGBA", SIZE, (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    shade = tuple(max(0, c - 50) for c in colour)
    d.rounded_rectangle([4, 8, SIZE[0] - 4, SIZE[1] - 4], radius=48, fill=shade)
    d.rounded_rectangle([4, 4, SIZE[0] - 4, SIZE[1] - 10], radius=48, fill=colour,
                        outline=(255, 255, 255), width=8)
    # Two soft bubbles for a playful look.
    d.ellipse([24, 20, 84, 80], fill=tuple(min(255, c + 40) for c in colour))
    d.ellipse([SIZE[0] - 70, SIZE[1] - 80, SIZE[0] - 30, SIZE[1] - 40],
              fill=tuple(min(255, c + 40) for c in colour))
    font, lines, size = fit_text(d, text, SIZE[0] - 80, SIZE[1] - 70)
    y = (SIZE[1] - 6 - len(lines) * size * 1.2) / 2
    for line in lines:
        x = (SIZE[0] - d.textlength(line, font=font)) / 2
        d.text((x + 3, y + 3), line, font=font, fill=(0, 0, 0, 90))
        d.text((x, y), line, font=font, fill=(255, 255, 255))
        y += size * 1.2
    save(img, target)


def icon(code, bands, target):
    """A round flag-like badge with the language's code."""
    img = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    flag = Image.new("RGBA", (128, 128))
    fd = ImageDraw.Draw(flag)
    for i, c in enumerate(bands):
        fd.rectangle([0, i * 128 // len(bands), 128, (i + 1) * 128 // len(bands)], fill=c)
    mask = Image.new("L", (128, 128), 0)
    ImageDraw.Draw(mask).ellipse([4, 4, 124, 124], fill=255)
    img.paste(flag, (0, 0), mask)
    d = ImageDraw.Draw(img)
    # A dark rim: the white band of a flag must still show on a white button.
    d.ellipse([4, 4, 124, 124], outline=(84, 96, 112), width=6)
    font = ImageFont.truetype(FONT, 44)
    w = d.textlength(code, font=font)
    d.text(((128 - w) / 2 + 2, 38), code, font=font, fill=(0, 0, 0, 140))
    d.text(((128 - w) / 2, 36), code, font=font, fill=(255, 255, 255))
    save(img, target)


def save(img, target):
    path = os.path.join(CONTENT, target)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def main():
    with open(CATALOGUE, encoding="utf-8") as f:
        catalogue = json.load(f)
    keys = []
    count = 0
    for setting in catalogue["languageSettings"]:
        for element in setting.get("localizedImageData", []):
            if element["key"] not in keys:
                keys.append(element["key"])
            colour = PALETTE[keys.index(element["key"]) % len(PALETTE)]
            card(element["description"], colour, element["file"])
            count += 1
        bands = {"RU": [(255, 255, 255), (0, 57, 166), (213, 43, 30)],
                 "EN": [(1, 33, 105), (200, 16, 46), (1, 33, 105)]}[setting["language"]]
        icon(setting["language"], bands, setting["icon"])
    print("title cards: %d card(s) and %d icon(s) written" % (count, len(catalogue["languageSettings"])))


if __name__ == "__main__":
    main()

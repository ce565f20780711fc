#!/usr/bin/env python3
"""Writes the family's placeholder skeletons into content/skeletons/.

Every figure is built from rounded shapes with a friendly face: Papa (blue), Mama (red),
Masha (yellow), Misha (green), Tobbel the puppy (brown) and Grandpa. Units are world units with
the origin between the feet; figures face left, so a horizontal scale of -1 turns them right.

Run from anywhere:  python3 tools/skeletons/generate_family.py
The output is committed; rerun after changing this script.
"""
import json
import math
import os

OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "content", "skeletons")

SKIN = "#F6C9A0"
SKIN_LINE = "#B9825A"
INK = "#2B2B3A"
WHITE = "#FFFFFF"
CHEEK = "#FF8FA080"
MOUTH = "#9E2A3A"
# How much of a thigh's length disappears when it points at the viewer.
SIT_FORESHORTENING = 0.72
TONGUE = "#FF7A8A"


# ---------------------------------------------------------------- shapes


def darker(hex_color, factor=0.6):
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * factor), int(g * factor), int(b * factor))


def r3(v):
    return round(v, 3)


def pt(x, y):
    return [r3(x), r3(y)]


def shape(kind, fill, outline=None, width=0.05, **extra):
    a = {"type": kind, "fill": fill}
    if outline:
        a["outline"] = outline
        a["outlineWidth"] = width
    for key, value in extra.items():
        if isinstance(value, (tuple, list)) and value and not isinstance(value[0], list):
            value = [r3(v) for v in value]
        elif isinstance(value, float):
            value = r3(value)
        a[key] = value
    return a


def circle(radius, fill, outline=None, pos=(0, 0), width=0.05):
    return shape("circle", fill, outline, width, radius=radius, position=pos)


def ellipse(size, fill, outline=None, pos=(0, 0), rotation=0.0, width=0.05):
    return shape("ellipse", fill, outline, width, size=size, position=pos, rotation=rotation)


def rounded(size, radius, fill, outline=None, pos=(0, 0), rotation=0.0, width=0.05):
    return shape("roundedRect", fill, outline, width, size=size, radius=radius, position=pos,
                 rotation=rotation)


def polygon(points, fill, outline=None, pos=(0, 0), width=0.04):
    return shape("polygon", fill, outline, width, points=points, position=pos)


def limb(length, width, fill, outline):
    """A rounded segment along the bone's x axis, from the joint to its end."""
    return rounded((length + width * 0.6, width), width * 0.5, fill, outline, pos=(length / 2, 0))


def arc_band(radius, thickness, start_deg, end_deg, steps=10, centre=(0, 0)):
    """A curved band, used for closed eyes, smiles and frowns."""
    cx, cy = centre
    outer, inner = [], []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        outer.append(pt(cx + math.cos(a) * (radius + thickness / 2),
                        cy + math.sin(a) * (radius + thickness / 2)))
        inner.append(pt(cx + math.cos(a) * (radius - thickness / 2),
                        cy + math.sin(a) * (radius - thickness / 2)))
    return outer + inner[::-1]


def half_ellipse(rx, ry, steps=12, centre=(0, 0)):
    """The lower half of an ellipse: an open, happy mouth."""
    cx, cy = centre
    return [pt(cx + math.cos(math.radians(180 + 180 * i / steps)) * rx,
               cy + math.sin(math.radians(180 + 180 * i / steps)) * ry) for i in range(steps + 1)]


def trapezoid(top, bottom, height, y_top=0.0):
    return [pt(-top / 2, y_top), pt(top / 2, y_top), pt(bottom / 2, y_top - height),
            pt(-bottom / 2, y_top - height)]


# ---------------------------------------------------------------- figure document


class Figure:
    def __init__(self):
        self.bones = []
        self.slots = []
        self.skins = {"default": {}}
        self.animations = {}

    def bone(self, name, parent=None, pos=(0, 0), rotation=0.0, length=0.0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if pos != (0, 0):
            b["position"] = pt(*pos)
        if rotation:
            b["rotation"] = r3(rotation)
        if length:
            b["length"] = r3(length)
        self.bones.append(b)

    def slot(self, name, bone, attachments=None, setup=None, skin="default"):
        """Adds a slot with its attachments; the first one is shown unless setup says else."""
        s = {"name": name, "bone": bone}
        attachments = attachments or {}
        shown = setup if setup is not None else next(iter(attachments), None)
        if shown:
            s["attachment"] = shown
        self.slots.append(s)
        if attachments:
            self.skins.setdefault(skin, {})[name] = attachments

    def skin_attachment(self, skin, slot, name, attachment):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = attachment

    def document(self):
        return {"bones": self.bones, "slots": self.slots, "skins": self.skins,
                "animations": self.animations}


# ---------------------------------------------------------------- animation helpers


def keys(pairs, curve="smooth"):
    out = []
    for t, v in pairs:
        k = {"time": r3(t), "value": [r3(x) for x in v] if isinstance(v, (list, tuple)) else r3(v)}
        if curve != "linear":
            k["curve"] = curve
        out.append(k)
    return out


def wave(duration, amplitude, phase=0.0, offset=0.0, steps=8):
    """A looping sine as keys: seamless because the first and last keys are equal."""
    return [(duration * i / steps,
             offset + amplitude * math.sin(2 * math.pi * (i / steps + phase))) for i in range(steps + 1)]


def hold(slot_names):
    """Attachment keys that hold one attachment for the whole animation."""
    return {slot: {"attachment": [{"time": 0, "name": name}]} for slot, name in slot_names}


def merge(*dicts):
    out = {}
    for d in dicts:
        for k, v in d.items():
            out.setdefault(k, {}).update(v)
    return out


# ---------------------------------------------------------------- the face


def add_face(fig, p):
    """Eyes with highlights, brows, cheeks, nose and mouth on the `face` bone."""
    er = p["eye"]
    ex = p["eyeGap"]
    ey = p["eyeY"]
    for side, sx in (("L", -1), ("R", 1)):
        x = sx * ex
        fig.slot("cheek" + side, "face", {"cheek": circle(er * 1.25, CHEEK, pos=(x * 1.35, ey - er * 2.6))})
        fig.slot("eye" + side, "face", {
            "open": ellipse((er * 2, er * 2.3), INK, pos=(x, ey)),
            "closed": polygon(arc_band(er * 1.1, er * 0.45, 200, 340, centre=(x, ey + er * 0.6)), INK),
            "happy": polygon(arc_band(er * 1.1, er * 0.5, 20, 160, centre=(x, ey - er * 0.7)), INK),
            "sad": ellipse((er * 1.8, er * 1.6), INK, pos=(x, ey - er * 0.3)),
        })
        fig.slot("shine" + side, "face", {"shine": circle(er * 0.38, WHITE, pos=(x - er * 0.35, ey + er * 0.45))})
        arch = arc_band(er * 1.6, er * 0.42, 55, 125, steps=8, centre=(0, -er * 1.6))
        fig.slot("brow" + side, "face", {
            "brow": shape("polygon", p["hair"], position=(x, ey + er * 2.3), points=arch),
            # Sad brows rise towards the middle of the face.
            "sad": shape("polygon", p["hair"], position=(x, ey + er * 2.2), rotation=-22 * sx, points=arch),
        })
    if p.get("nose", True):
        fig.slot("nose", "face", {"nose": ellipse((er * 1.5, er * 1.1), darker(SKIN, 0.85), pos=(0, ey - er * 1.6))})
    mw = p["mouth"]
    my = p.get("mouthY", ey - er * 3.3)
    fig.slot("mouth", "face", {
        "smile": polygon(arc_band(mw * 0.55, mw * 0.16, 205, 335, centre=(0, my + mw * 0.45)), MOUTH),
        "grin": polygon(half_ellipse(mw * 0.6, mw * 0.55, centre=(0, my + mw * 0.15)), MOUTH, darker(MOUTH)),
        "open": ellipse((mw * 0.55, mw * 0.6), MOUTH, darker(MOUTH), pos=(0, my)),
        "sad": polygon(arc_band(mw * 0.5, mw * 0.15, 25, 155, centre=(0, my - mw * 0.45)), MOUTH),
    })


FACE_NORMAL = [("eyeL", "open"), ("eyeR", "open"), ("shineL", "shine"), ("shineR", "shine"),
               ("browL", "brow"), ("browR", "brow"), ("mouth", "smile")]


def face_keys(eyes="open", shine=True, brows="brow", mouth="smile"):
    return hold([("eyeL", eyes), ("eyeR", eyes), ("shineL", "shine" if shine else ""),
                 ("shineR", "shine" if shine else ""), ("browL", brows), ("browR", brows),
                 ("mouth", mouth)])


def blinking(duration, at):
    """Eyes and highlights close together."""
    out = {}
    for side in "LR":
        out["eye" + side] = {"attachment": [{"time": 0, "name": "open"}, {"time": r3(at), "name": "closed"},
                                            {"time": r3(at + 0.15), "name": "open"}]}
        out["shine" + side] = {"attachment": [{"time": 0, "name": "shine"}, {"time": r3(at), "name": ""},
                                              {"time": r3(at + 0.15), "name": "shine"}]}
    _ = duration
    return out


# ---------------------------------------------------------------- people


def person(p):
    fig = Figure()
    thigh, shin, foot_h = p["thigh"], p["shin"], p["footH"]
    leg = thigh + shin + foot_h
    torso_h, torso_w = p["torsoH"], p["torsoW"]
    head_r = p["headR"]
    upper, lower = p["upperArm"], p["lowerArm"]
    limb_w, arm_w = p["legW"], p["armW"]
    shirt, shirt_line = p["shirt"], darker(p["shirt"])
    legs, legs_line = p["legs"], darker(p["legs"])
    shoe = p.get("shoe", "#5A3A2A")
    hip_x = torso_w * 0.22
    shoulder_x = torso_w * 0.42

    fig.bone("root")
    fig.bone("hip", "root", (0, leg))
    fig.bone("torso", "hip", (0, 0), length=torso_h)
    fig.bone("head", "torso", (0, torso_h + head_r * 0.8), length=head_r)
    fig.bone("face", "head", (0, -head_r * 0.05))
    for side, sx in (("L", -1), ("R", 1)):
        fig.bone("armUpper" + side, "torso", (sx * shoulder_x, torso_h * 0.86), -90 + sx * 8, upper)
        fig.bone("armLower" + side, "armUpper" + side, (upper, 0), 0, lower)
        fig.bone("hand" + side, "armLower" + side, (lower, 0))
        fig.bone("legUpper" + side, "hip", (sx * hip_x, 0), -90, thigh)
        fig.bone("legLower" + side, "legUpper" + side, (thigh, 0), 0, shin)
        fig.bone("foot" + side, "legLower" + side, (shin, 0), 90)

    # Back to front. The right arm and leg are a little behind, the left ones in front.
    fig.slot("diveTank", "torso", {"tank": rounded((torso_w * 0.5, torso_h * 0.9), torso_w * 0.2, "#F2B632", "#9C6F10",
                                                   pos=(torso_w * 0.35, torso_h * 0.5))}, setup="")
    if "hairBack" in p:
        fig.slot("hairBack", "head", {"hair": p["hairBack"](head_r, p["hair"])})

    def arm(side):
        fig.slot("armUpper" + side, "armUpper" + side, {"arm": limb(upper, arm_w, shirt, shirt_line)})
        fig.slot("armLower" + side, "armLower" + side, {"arm": limb(lower, arm_w * 0.9, p.get("sleeve", SKIN),
                                                                    p.get("sleeveLine", SKIN_LINE))})
        fig.slot("hand" + side, "hand" + side, {"hand": circle(arm_w * 0.75, SKIN, SKIN_LINE, pos=(arm_w * 0.25, 0))})
        fig.slot("diveSleeve" + side, "armUpper" + side,
                 {"sleeve": limb(upper, arm_w * 1.1, "#2C3E50", "#111A22")}, setup="")

    def leg_slots(side):
        seated = thigh * (1 - SIT_FORESHORTENING)
        fig.slot("legUpper" + side, "legUpper" + side, {
            "leg": limb(thigh, limb_w, legs, legs_line),
            "seated": ellipse((seated + limb_w * 1.2, limb_w * 1.3), legs, legs_line, pos=(seated / 2, 0)),
        })
        lower_fill = p.get("shinColor", legs)
        fig.slot("legLower" + side, "legLower" + side,
                 {"leg": limb(shin, limb_w * 0.92, lower_fill, darker(lower_fill))})
        fig.slot("foot" + side, "foot" + side,
                 {"shoe": ellipse((foot_h * 2.6, foot_h * 1.4), shoe, darker(shoe), pos=(-foot_h * 0.45, -foot_h * 0.1))})
        fig.slot("diveLeg" + side, "legLower" + side, {
            "suitLeg": limb(shin, limb_w * 1.05, "#2C3E50", "#111A22"),
        }, setup="")
        fig.slot("diveFoot" + side, "foot" + side, {
            "flipper": polygon([pt(0.1, 0.05), pt(-foot_h * 4.2, -foot_h * 0.9), pt(-foot_h * 4.2, foot_h * 0.9 - 0.1),
                                pt(0.15, foot_h * 0.6)], "#1ABC9C", "#0E6655"),
        }, setup="")

    arm("R")
    leg_slots("R")
    leg_slots("L")
    fig.slot("pelvis", "hip", {"pelvis": rounded((torso_w * 0.78, limb_w * 1.4), limb_w * 0.6, legs, legs_line,
                                                 pos=(0, -limb_w * 0.25))})
    fig.slot("body", "torso", {"body": rounded((torso_w, torso_h * 1.08), torso_w * 0.38, shirt, shirt_line,
                                               pos=(0, torso_h * 0.5))})
    if "skirt" in p:
        top, bottom, height = p["skirt"]
        fig.slot("skirt", "hip", {
            "skirt": polygon(trapezoid(top, bottom, height, y_top=torso_h * 0.15), shirt, shirt_line),
            # Seated, the skirt lies over the knees.
            "seated": polygon(trapezoid(top, bottom * 1.15, height * 0.55, y_top=torso_h * 0.15), shirt, shirt_line),
        })
    if "belly" in p:
        fig.slot("detail", "torso", {"detail": p["belly"](torso_w, torso_h)})
    fig.slot("diveSuit", "torso", {"suit": rounded((torso_w * 1.04, torso_h * 1.1), torso_w * 0.38, "#2C3E50", "#111A22",
                                                   pos=(0, torso_h * 0.5))}, setup="")
    fig.slot("diveBelt", "torso", {"belt": rounded((torso_w * 1.08, torso_h * 0.14), torso_h * 0.06, "#7F8C8D", "#3B4444",
                                                   pos=(0, torso_h * 0.2))}, setup="")
    # The winter skin dresses these; the default skin leaves them empty.
    fig.slot("scarf", "torso", setup="scarf")
    fig.skin_attachment("winter", "scarf", "scarf",
                        rounded((torso_w * 0.9, torso_h * 0.2), torso_h * 0.1, "#E74C3C", "#922B21",
                                pos=(0, torso_h * 0.98)))
    fig.slot("ears", "head", {"ears": rounded((head_r * 2.25, head_r * 0.55), head_r * 0.27, SKIN, SKIN_LINE,
                                              pos=(0, -head_r * 0.05))})
    fig.slot("head", "head", {"head": circle(head_r, SKIN, SKIN_LINE)})
    if "hairFront" in p:
        hair = p["hairFront"](head_r, p["hair"])
        if "type" in hair:
            hair = {"hair": hair}
        for i, (name, attachment) in enumerate(hair.items()):
            fig.slot("hairFront" + ("" if i == 0 else str(i + 1)), "head", {name: attachment})
    for name, attachment in p.get("faceBehind", lambda r: {})(head_r).items():
        fig.slot(name, "face", {name: attachment})
    add_face(fig, {"eye": head_r * 0.12, "eyeGap": head_r * 0.36, "eyeY": head_r * 0.12, "hair": darker(p["hair"], 0.8),
                   "mouth": head_r * 0.7})
    for name, attachment in p.get("faceExtra", lambda r: {})(head_r).items():
        fig.slot(name, "face", {name: attachment})
    fig.slot("diveMask", "face", {"mask": rounded((head_r * 1.35, head_r * 0.62), head_r * 0.25, "#AEE3F599", "#1F618D",
                                                  pos=(0, head_r * 0.12), width=0.08)}, setup="")
    arm("L")
    fig.slot("hat", "head", setup="hat")
    fig.skin_attachment("winter", "hat", "hat",
                        polygon([pt(-head_r * 1.0, head_r * 0.45), pt(head_r * 1.0, head_r * 0.45),
                                 pt(head_r * 0.35, head_r * 1.7), pt(-head_r * 0.1, head_r * 1.85)],
                                "#3498DB", "#1B4F72"))
    people_animations(fig, p)
    return fig


def people_animations(fig, p):
    bounce = p.get("bounce", 1.0)
    leg = p["thigh"] + p["shin"] + p["footH"]
    a = fig.animations

    a["idle"] = {
        "duration": 2.0,
        "bones": {
            "torso": {"scale": keys([(0, [1, 1]), (1, [1.02, 1.03]), (2, [1, 1])])},
            "head": {"rotate": keys(wave(2.0, 3 * bounce))},
            "armUpperL": {"rotate": keys(wave(2.0, 3, 0.25))},
            "armUpperR": {"rotate": keys(wave(2.0, -3, 0.25))},
        },
        "slots": merge(face_keys(), blinking(2.0, 1.6)),
    }

    def stride(duration, swing, knee, arm_swing, elbow, bob, lean, mouth):
        half = duration / 2
        return {
            "duration": duration,
            "bones": {
                "hip": {"translate": keys([(0, [0, 0]), (half / 2, [0, bob]), (half, [0, 0]),
                                           (half * 1.5, [0, bob]), (duration, [0, 0])])},
                "torso": {"rotate": keys([(0, lean), (duration, lean)])},
                "legUpperL": {"rotate": keys(wave(duration, swing))},
                "legUpperR": {"rotate": keys(wave(duration, -swing))},
                "legLowerL": {"rotate": keys(wave(duration, knee, 0.15, knee))},
                "legLowerR": {"rotate": keys(wave(duration, knee, 0.65, knee))},
                "armUpperL": {"rotate": keys(wave(duration, -arm_swing))},
                "armUpperR": {"rotate": keys(wave(duration, arm_swing))},
                "armLowerL": {"rotate": keys([(0, -elbow), (duration, -elbow)])},
                "armLowerR": {"rotate": keys([(0, elbow), (duration, elbow)])},
                # Looks the way it goes.
                "face": {"translate": keys([(0, [-p["headR"] * 0.18, 0]), (duration, [-p["headR"] * 0.18, 0])])},
            },
            "slots": merge(face_keys(mouth=mouth), blinking(duration, duration * 0.55)),
        }

    a["walk"] = stride(1.0, 22, 12, 20, 10, 0.08 * bounce, 2, "smile")
    a["run"] = stride(0.6, 38, 30, 40, 55, 0.2 * bounce, 9, "open")

    a["happy"] = {
        "duration": 1.2,
        "bones": {
            "hip": {"translate": keys([(0, [0, 0]), (0.15, [0, -0.15]), (0.4, [0, 0.55 * bounce]),
                                       (0.6, [0, 0]), (0.75, [0, -0.1]), (0.95, [0, 0.3 * bounce]), (1.2, [0, 0])])},
            "armUpperL": {"rotate": keys([(0, 0), (0.3, -140), (0.9, -140), (1.2, 0)])},
            "armUpperR": {"rotate": keys([(0, 0), (0.3, 140), (0.9, 140), (1.2, 0)])},
            "armLowerL": {"rotate": keys([(0, 0), (0.3, -20), (0.6, 10), (0.9, -20), (1.2, 0)])},
            "armLowerR": {"rotate": keys([(0, 0), (0.3, 20), (0.6, -10), (0.9, 20), (1.2, 0)])},
            "head": {"rotate": keys([(0, 0), (0.4, 6), (0.8, -6), (1.2, 0)])},
        },
        "slots": face_keys(eyes="happy", shine=False, mouth="grin"),
    }

    a["sad"] = {
        "duration": 2.0,
        "bones": {
            "head": {"rotate": keys([(0, -8), (1, -12), (2, -8)]),
                     "translate": keys([(0, [0, -p["headR"] * 0.08]), (2, [0, -p["headR"] * 0.08])])},
            "face": {"translate": keys([(0, [0, -p["headR"] * 0.1]), (2, [0, -p["headR"] * 0.1])])},
            "torso": {"scale": keys([(0, [1, 0.97]), (1, [1, 0.95]), (2, [1, 0.97])]),
                      "rotate": keys([(0, -2), (2, -2)])},
            "armUpperL": {"rotate": keys([(0, 4), (2, 4)])},
            "armUpperR": {"rotate": keys([(0, -4), (2, -4)])},
        },
        "slots": merge(face_keys(eyes="sad", brows="sad", mouth="sad"), blinking(2.0, 1.2)),
    }

    # Sitting on a seat seen from the front: thighs come towards the viewer (foreshortened) and
    # the shins hang down; the origin stays where the feet were, the seat is at hip height.
    # The thighs are drawn short (they point at the viewer) and the knees move up the thigh; bone
    # scale is not used because the shins would inherit it.
    drop = p["thigh"] * SIT_FORESHORTENING
    knee = [-drop, 0]
    a["sit"] = {
        "duration": 2.0,
        "bones": {
            "hip": {"translate": keys([(0, [0, -drop]), (2, [0, -drop])])},
            "legUpperL": {"rotate": keys([(0, -30), (2, -30)])},
            "legUpperR": {"rotate": keys([(0, 30), (2, 30)])},
            "legLowerL": {"translate": keys([(0, knee), (2, knee)]), "rotate": keys([(0, 30), (2, 30)])},
            "legLowerR": {"translate": keys([(0, knee), (2, knee)]), "rotate": keys([(0, -30), (2, -30)])},
            "torso": {"scale": keys([(0, [1, 1]), (1, [1.02, 1.03]), (2, [1, 1])])},
            "armUpperL": {"rotate": keys([(0, 8), (2, 8)])},
            "armUpperR": {"rotate": keys([(0, -8), (2, -8)])},
            "armLowerL": {"rotate": keys([(0, 40), (2, 40)])},
            "armLowerR": {"rotate": keys([(0, -40), (2, -40)])},
            "head": {"rotate": keys(wave(2.0, 2))},
        },
        "slots": merge(face_keys(), hold([("legUpperL", "seated"), ("legUpperR", "seated")]),
                       hold([("skirt", "seated")]) if "skirt" in p else {}, blinking(2.0, 0.9)),
    }

    a["wave"] = {
        "duration": 1.2,
        "bones": {
            "armUpperL": {"rotate": keys([(0, 0), (0.2, -140), (1.0, -140), (1.2, 0)])},
            "armLowerL": {"rotate": keys([(0, 0), (0.2, -55), (0.4, 5), (0.6, -55), (0.8, 5), (1.0, -55), (1.2, 0)])},
            "head": {"rotate": keys([(0, 0), (0.4, -5), (1.2, 0)])},
        },
        "slots": face_keys(mouth="grin"),
    }

    a["jump"] = {
        "duration": 0.8,
        "bones": {
            "hip": {"translate": keys([(0, [0, 0]), (0.15, [0, -leg * 0.12]), (0.4, [0, leg * 0.45 * bounce]),
                                       (0.65, [0, 0]), (0.8, [0, 0])])},
            "legUpperL": {"rotate": keys([(0, 0), (0.15, -20), (0.4, 15), (0.65, -10), (0.8, 0)])},
            "legUpperR": {"rotate": keys([(0, 0), (0.15, 20), (0.4, -15), (0.65, 10), (0.8, 0)])},
            "legLowerL": {"rotate": keys([(0, 0), (0.15, 35), (0.4, 10), (0.65, 20), (0.8, 0)])},
            "legLowerR": {"rotate": keys([(0, 0), (0.15, -35), (0.4, -10), (0.65, -20), (0.8, 0)])},
            "armUpperL": {"rotate": keys([(0, 0), (0.15, 30), (0.4, -120), (0.8, 0)])},
            "armUpperR": {"rotate": keys([(0, 0), (0.15, -30), (0.4, 120), (0.8, 0)])},
        },
        "slots": face_keys(eyes="happy", shine=False, mouth="open"),
    }


# ---------------------------------------------------------------- hair and details


def short_hair(r, color):
    return polygon(arc_band(r * 0.93, r * 0.34, 5, 175, steps=14, centre=(0, r * 0.02)) , color, darker(color))


def fringe(r, color):
    return polygon([pt(-r * 1.02, r * 0.05)] + [pt(math.cos(math.radians(a)) * r * 1.04, math.sin(math.radians(a)) * r * 1.04)
                                               for a in range(175, 0, -15)]
                   + [pt(r * 1.02, r * 0.05), pt(r * 0.55, r * 0.55), pt(r * 0.1, r * 0.4), pt(-r * 0.4, r * 0.58)],
                   color, darker(color))


def long_hair_back(r, color):
    return rounded((r * 2.5, r * 2.7), r * 1.0, color, darker(color), pos=(0, -r * 0.4))


def pigtails(r, color):
    return polygon([pt(-r * 1.0, r * 0.3), pt(-r * 1.65, -r * 0.2), pt(-r * 1.5, -r * 0.75), pt(-r * 0.9, -r * 0.3),
                    pt(r * 0.9, -r * 0.3), pt(r * 1.5, -r * 0.75), pt(r * 1.65, -r * 0.2), pt(r * 1.0, r * 0.3)],
                   color, darker(color))


def tuft(r, color):
    base = arc_band(r * 0.92, r * 0.3, 10, 170, steps=12, centre=(0, r * 0.03))
    return polygon(base[:7] + [pt(r * 0.05, r * 1.45), pt(-r * 0.25, r * 1.2)] + base[7:], color, darker(color))


def grandpa_hair(r, color):
    # Tufts over both ears; the top of his head is bare.
    left = arc_band(r * 0.98, r * 0.3, 140, 215, steps=6)
    right = arc_band(r * 0.98, r * 0.3, -35, 40, steps=6)
    return {"left": polygon(left, color, darker(color, 0.8)), "right": polygon(right, color, darker(color, 0.8))}


def mama_extra(r):
    return {"bowHair": polygon([pt(r * 0.45, r * 0.85), pt(r * 0.95, r * 1.1), pt(r * 0.95, r * 0.6),
                                pt(r * 0.7, r * 0.82), pt(r * 0.45, r * 0.55)], "#FFD54F", "#B7950B")}


def masha_extra(r):
    return {"bowL": polygon([pt(-r * 1.2, r * 0.45), pt(-r * 1.6, r * 0.75), pt(-r * 1.6, r * 0.2)], "#E91E63", "#880E4F"),
            "bowR": polygon([pt(r * 1.2, r * 0.45), pt(r * 1.6, r * 0.75), pt(r * 1.6, r * 0.2)], "#E91E63", "#880E4F")}


def misha_extra(r):
    return {"freckles": polygon([pt(-r * 0.55, -r * 0.12), pt(-r * 0.5, -r * 0.1), pt(-r * 0.52, -r * 0.16)], "#C68642")}


def grandpa_beard(r):
    # Drawn behind the mouth, so his smile shows through.
    return {"beard": polygon([pt(-r * 0.8, -r * 0.1), pt(-r * 0.6, -r * 0.8), pt(0, -r * 1.2), pt(r * 0.6, -r * 0.8),
                              pt(r * 0.8, -r * 0.1), pt(r * 0.35, -r * 0.2), pt(0, -r * 0.12), pt(-r * 0.35, -r * 0.2)],
                             "#F4F4F4", "#AAAAAA")}


def grandpa_extra(r):
    return {
        "glasses": shape("polygon", "#00000000", "#5D4037", 0.06,
                         points=[pt(-r * 0.62, r * 0.28), pt(-r * 0.12, r * 0.28), pt(-r * 0.12, -r * 0.08),
                                 pt(-r * 0.62, -r * 0.08)]),
        "glasses2": shape("polygon", "#00000000", "#5D4037", 0.06,
                          points=[pt(r * 0.12, r * 0.28), pt(r * 0.62, r * 0.28), pt(r * 0.62, -r * 0.08),
                                  pt(r * 0.12, -r * 0.08)]),
    }


def buttons(torso_w, torso_h):
    return polygon([pt(-0.04, torso_h * 0.85), pt(0.04, torso_h * 0.85), pt(0.04, torso_h * 0.15), pt(-0.04, torso_h * 0.15)],
                   "#FFFFFF80")


def star(torso_w, torso_h):
    pts = []
    for i in range(10):
        rad = torso_w * (0.22 if i % 2 == 0 else 0.1)
        a = math.radians(90 + 36 * i)
        pts.append(pt(math.cos(a) * rad, torso_h * 0.55 + math.sin(a) * rad))
    return polygon(pts, "#FFF59D", "#F9A825")


def flower(torso_w, torso_h):
    return circle(torso_w * 0.12, "#FFFFFF", "#F48FB1", pos=(torso_w * 0.18, torso_h * 0.7), width=0.06)


def overalls(torso_w, torso_h):
    return rounded((torso_w * 0.7, torso_h * 0.55), torso_w * 0.15, "#2E7D32", "#1B5E20", pos=(0, torso_h * 0.3))


PEOPLE = {
    "papa": dict(thigh=1.25, shin=1.15, footH=0.22, torsoH=1.9, torsoW=1.55, headR=0.78, upperArm=1.05,
                 lowerArm=0.95, legW=0.46, armW=0.36, shirt="#2F6FD6", legs="#2C3E66", shoe="#4E342E",
                 hair="#4A3020", hairFront=short_hair, belly=buttons, bounce=0.9),
    "mama": dict(thigh=1.15, shin=1.1, footH=0.2, torsoH=1.75, torsoW=1.35, headR=0.74, upperArm=0.95,
                 lowerArm=0.9, legW=0.38, armW=0.32, shirt="#E53935", legs=SKIN, shoe="#8E2430",
                 hair="#8D4A24", hairBack=long_hair_back, hairFront=fringe, faceExtra=mama_extra,
                 skirt=(1.2, 2.0, 1.35), belly=flower, bounce=0.9),
    "masha": dict(thigh=0.72, shin=0.66, footH=0.16, torsoH=1.15, torsoW=1.02, headR=0.74, upperArm=0.62,
                  lowerArm=0.55, legW=0.3, armW=0.26, shirt="#F9C80E", legs=SKIN, shoe="#D81B60",
                  hair="#A0522D", hairBack=pigtails, hairFront=fringe, faceExtra=masha_extra,
                  skirt=(0.9, 1.45, 0.85), belly=star, bounce=1.3),
    "misha": dict(thigh=0.55, shin=0.5, footH=0.14, torsoH=0.98, torsoW=0.96, headR=0.7, upperArm=0.5,
                  lowerArm=0.45, legW=0.28, armW=0.24, shirt="#43A047", legs="#2E7D32", shinColor=SKIN,
                  shoe="#1565C0", hair="#C68642", hairFront=tuft, faceExtra=misha_extra, belly=overalls,
                  bounce=1.4),
    "grandpa": dict(thigh=1.15, shin=1.05, footH=0.22, torsoH=1.85, torsoW=1.7, headR=0.78, upperArm=1.0,
                    lowerArm=0.9, legW=0.46, armW=0.36, shirt="#8E5BB5", legs="#5D4037", shoe="#3E2723",
                    hair="#E0E0E0", hairFront=grandpa_hair, faceBehind=grandpa_beard, faceExtra=grandpa_extra,
                    belly=buttons, bounce=0.6, sleeve="#8E5BB5", sleeveLine="#553670"),
}


# ---------------------------------------------------------------- Tobbel the puppy


def puppy():
    fig = Figure()
    fur, fur_line, light, dark = "#9C6B3C", "#5E3C1C", "#D7B48A", "#5E3C1C"
    leg_len, body_w, body_h, head_r = 0.7, 2.1, 1.05, 0.72
    body_y = leg_len + body_h * 0.4
    fig.bone("root")
    fig.bone("body", "root", (0, body_y), length=body_w)
    fig.bone("head", "body", (-body_w * 0.5, body_h * 0.55), length=head_r)
    fig.bone("face", "head", (-head_r * 0.1, 0))
    # Floppy ears hang at the sides of the head, clear of the eyes.
    fig.bone("earL", "head", (-head_r * 0.82, head_r * 0.45), -105)
    fig.bone("earR", "head", (head_r * 0.82, head_r * 0.45), -75)
    fig.bone("tail", "body", (body_w * 0.5, body_h * 0.15), 50, 0.6)
    for name, x in (("legFront", -body_w * 0.3), ("legBack", body_w * 0.3)):
        for side, dx in (("L", -0.08), ("R", 0.08)):
            fig.bone(name + side, "body", (x + dx, -body_h * 0.15), -90, leg_len)
            fig.bone("paw" + name[3:] + side, name + side, (leg_len, 0), 90)

    fig.slot("tail", "tail", {"tail": limb(0.6, 0.2, fur, fur_line)})
    fig.slot("diveTank", "body", {"tank": rounded((0.9, 0.32), 0.15, "#F2B632", "#9C6F10", pos=(0.1, body_h * 0.55))},
             setup="")
    def leg(name, fill, width):
        side = name[-1]
        fig.slot(name, name, {"leg": limb(leg_len, width, fill, fur_line)})
        paw = "paw" + name[3:]
        fig.slot(paw, paw, {"paw": ellipse((width * 1.45, width * 0.85), fill if side == "R" else light, fur_line,
                                           pos=(-0.05, -0.02))})
        # The same dressing slots as the people: sleeves on the front legs, suit legs and
        # flippers on the hind legs.
        if name.startswith("legFront"):
            fig.slot("diveSleeve" + side, name, {"sleeve": limb(leg_len, width * 1.1, "#2C3E50", "#111A22")}, setup="")
        else:
            fig.slot("diveLeg" + side, name, {"suitLeg": limb(leg_len, width * 1.1, "#2C3E50", "#111A22")}, setup="")
            fig.slot("diveFoot" + side, paw, {"flipper": polygon([pt(0.1, 0.05), pt(-0.75, -0.15), pt(-0.75, 0.15),
                                                                  pt(0.12, 0.12)], "#1ABC9C", "#0E6655")}, setup="")

    for name in ("legFrontR", "legBackR"):
        leg(name, darker(fur, 0.85), 0.3)
    fig.slot("earR", "earR", {"ear": ellipse((0.62, 0.3), dark, darker(dark), pos=(0.26, 0))})
    fig.slot("body", "body", {"body": ellipse((body_w * 1.1, body_h), fur, fur_line)})
    fig.slot("belly", "body", {"belly": ellipse((body_w * 0.6, body_h * 0.45), light, pos=(-0.1, -body_h * 0.18))})
    fig.slot("spot", "body", {"spot": ellipse((0.5, 0.36), dark, pos=(0.35, body_h * 0.22), rotation=-10)})
    fig.slot("diveSuit", "body", {"suit": ellipse((body_w * 1.12, body_h * 1.02), "#2C3E50", "#111A22")}, setup="")
    fig.slot("diveBelt", "body", {"belt": rounded((0.18, body_h * 0.95), 0.08, "#7F8C8D", "#3B4444", pos=(0.2, 0))}, setup="")
    for name in ("legFrontL", "legBackL"):
        leg(name, fur, 0.31)
    fig.slot("collar", "body", {"collar": rounded((0.16, body_h * 0.8), 0.08, "#E53935", "#8E2430",
                                                  pos=(-body_w * 0.4, body_h * 0.18), rotation=20)})
    fig.slot("tag", "body", {"tag": circle(0.09, "#FFD54F", "#B7950B", pos=(-body_w * 0.44, -body_h * 0.2))})
    fig.slot("scarf", "body", setup="scarf")
    fig.skin_attachment("winter", "scarf", "scarf",
                        rounded((0.24, body_h * 0.95), 0.1, "#E74C3C", "#922B21", pos=(-body_w * 0.38, body_h * 0.15),
                                rotation=20))
    fig.slot("head", "head", {"head": circle(head_r, fur, fur_line)})
    fig.slot("snout", "face", {"snout": ellipse((head_r * 1.2, head_r * 0.85), light, fur_line,
                                                pos=(0, -head_r * 0.38))})
    fig.slot("tongue", "face", {"tongue": rounded((head_r * 0.32, head_r * 0.45), head_r * 0.16, TONGUE, darker(TONGUE),
                                                  pos=(0, -head_r * 0.82))}, setup="")
    add_face(fig, {"eye": head_r * 0.13, "eyeGap": head_r * 0.36, "eyeY": head_r * 0.3, "hair": dark,
                   "mouth": head_r * 0.6, "mouthY": -head_r * 0.62, "nose": False})
    fig.slot("dogNose", "face", {"nose": ellipse((head_r * 0.45, head_r * 0.32), INK, pos=(0, -head_r * 0.2))})
    fig.slot("diveMask", "face", {"mask": rounded((head_r * 1.3, head_r * 0.6), head_r * 0.25, "#AEE3F599", "#1F618D",
                                                  pos=(0, head_r * 0.22), width=0.08)}, setup="")
    fig.slot("earL", "earL", {"ear": ellipse((0.62, 0.3), dark, darker(dark), pos=(0.26, 0))})
    fig.slot("hat", "head", setup="hat")
    fig.skin_attachment("winter", "hat", "hat",
                        polygon([pt(-head_r * 0.8, head_r * 0.6), pt(head_r * 0.8, head_r * 0.6),
                                 pt(head_r * 0.2, head_r * 1.6)], "#3498DB", "#1B4F72"))
    puppy_animations(fig, leg_len)
    return fig


def puppy_animations(fig, leg_len):
    a = fig.animations
    legs = ("legFrontL", "legFrontR", "legBackL", "legBackR")

    def gait(duration, swing, bob, tail_amp, mouth, tongue):
        phases = {"legFrontL": 0, "legBackR": 0, "legFrontR": 0.5, "legBackL": 0.5}
        bones = {name: {"rotate": keys(wave(duration, swing, phases[name]))} for name in legs}
        bones["body"] = {"translate": keys([(0, [0, 0]), (duration / 4, [0, bob]), (duration / 2, [0, 0]),
                                            (duration * 0.75, [0, bob]), (duration, [0, 0])])}
        bones["tail"] = {"rotate": keys(wave(duration, tail_amp))}
        bones["head"] = {"rotate": keys(wave(duration, 3, 0.25))}
        slots = merge(face_keys(mouth=mouth), hold([("tongue", "tongue" if tongue else "")]),
                      blinking(duration, duration * 0.6))
        return {"duration": duration, "bones": bones, "slots": slots}

    a["idle"] = gait(2.0, 0, 0, 15, "smile", False)
    a["idle"]["bones"]["body"] = {"scale": keys([(0, [1, 1]), (1, [1.02, 1.03]), (2, [1, 1])])}
    a["walk"] = gait(0.8, 22, 0.05, 20, "smile", False)
    a["run"] = gait(0.45, 38, 0.14, 30, "open", True)

    a["happy"] = {
        "duration": 1.2,
        "bones": {
            "body": {"translate": keys([(0, [0, 0]), (0.3, [0, 0.45]), (0.6, [0, 0]), (0.9, [0, 0.35]), (1.2, [0, 0])]),
                     "rotate": keys([(0, 0), (0.3, 8), (0.6, 0), (0.9, 6), (1.2, 0)])},
            # A fast wag: six swings in the jump's time.
            "tail": {"rotate": keys([(i * 0.1, 0 if i in (0, 12) else 35 * (-1) ** i) for i in range(13)])},
            "earL": {"rotate": keys([(0, 0), (0.3, 30), (0.6, 0), (0.9, 25), (1.2, 0)])},
            "earR": {"rotate": keys([(0, 0), (0.3, -30), (0.6, 0), (0.9, -25), (1.2, 0)])},
        },
        "slots": merge(face_keys(eyes="happy", shine=False, mouth="grin"), hold([("tongue", "tongue")])),
    }

    a["sad"] = {
        "duration": 2.0,
        "bones": {
            "head": {"rotate": keys([(0, -12), (1, -16), (2, -12)]), "translate": keys([(0, [0, -0.1]), (2, [0, -0.1])])},
            "earL": {"rotate": keys([(0, -15), (2, -15)])},
            "earR": {"rotate": keys([(0, 15), (2, 15)])},
            "tail": {"rotate": keys([(0, -85), (1, -80), (2, -85)])},
        },
        "slots": merge(face_keys(eyes="sad", brows="sad", mouth="sad"), hold([("tongue", "")]), blinking(2.0, 1.1)),
    }

    # Sitting: the rear goes down, the front legs stay straight, the back legs fold.
    a["sit"] = {
        "duration": 2.0,
        "bones": {
            # The body tips back (clockwise, the rear is on the right); legs and head turn back
            # upright against it.
            "body": {"rotate": keys([(0, -20), (2, -20)]), "translate": keys([(0, [0.1, -0.2]), (2, [0.1, -0.2])])},
            "legFrontL": {"rotate": keys([(0, 20), (2, 20)])},
            "legFrontR": {"rotate": keys([(0, 20), (2, 20)])},
            "legBackL": {"rotate": keys([(0, -45), (2, -45)]), "scale": keys([(0, [0.55, 1]), (2, [0.55, 1])])},
            "legBackR": {"rotate": keys([(0, -45), (2, -45)]), "scale": keys([(0, [0.55, 1]), (2, [0.55, 1])])},
            "head": {"rotate": keys([(0, 20), (1, 23), (2, 20)])},
            "tail": {"rotate": keys(wave(2.0, 12, offset=-10))},
        },
        "slots": merge(face_keys(), hold([("tongue", "")]), blinking(2.0, 1.4)),
    }

    a["wave"] = {
        "duration": 1.2,
        "bones": {
            "legFrontL": {"rotate": keys([(0, 0), (0.2, -70), (0.4, -50), (0.6, -70), (0.8, -50), (1.0, -70), (1.2, 0)])},
            "tail": {"rotate": keys(wave(1.2, 25, steps=12))},
        },
        "slots": merge(face_keys(mouth="grin"), hold([("tongue", "tongue")])),
    }

    a["jump"] = {
        "duration": 0.8,
        "bones": {
            "body": {"translate": keys([(0, [0, 0]), (0.15, [0, -0.12]), (0.4, [0, 0.7]), (0.65, [0, 0]), (0.8, [0, 0])]),
                     "rotate": keys([(0, 0), (0.3, 12), (0.5, -8), (0.8, 0)])},
            "legFrontL": {"rotate": keys([(0, 0), (0.4, -45), (0.65, 0), (0.8, 0)])},
            "legFrontR": {"rotate": keys([(0, 0), (0.4, -45), (0.65, 0), (0.8, 0)])},
            "legBackL": {"rotate": keys([(0, 0), (0.4, 45), (0.65, 0), (0.8, 0)])},
            "legBackR": {"rotate": keys([(0, 0), (0.4, 45), (0.65, 0), (0.8, 0)])},
        },
        "slots": merge(face_keys(eyes="happy", shine=False, mouth="open"), hold([("tongue", "tongue")])),
    }


# ---------------------------------------------------------------- output


def format_json(value, indent=0, used=0, width=100):
    """Indented JSON that keeps small objects and arrays on one line, so files stay readable.
    `used` is how much of the current line is taken already (a key)."""
    flat = json.dumps(value, separators=(", ", ": "))
    if indent + used + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            key = json.dumps(k) + ": "
            items.append(inner + key + format_json(v, indent + 2, len(key), width))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + format_json(v, indent + 2, 0, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    figures = {name: person(params) for name, params in PEOPLE.items()}
    figures["tobbel"] = puppy()
    for name, fig in figures.items():
        path = os.path.join(OUT_DIR, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            f.write("// Generated by tools/skeletons/generate_family.py; edit the script, not this file.\n")
            f.write(format_json(fig.document()) + "\n")
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()

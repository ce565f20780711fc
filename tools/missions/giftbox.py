"""The winter theme's gift mission: four gift boxes wrapped one after another, a colour for the
box, then a colour for its ribbon; the tree lights up over the presents at the end."""
import os
import subprocess
import sys
import tempfile

from kit.machines import (character, clip, controller, ending, go, instruction, praise,
                          reset_flags, show, state)
from kit.parts import (action, box, image, mission_scene, obj, picture, progress_bar, rect, ref)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import CONTENT, render, svg_path  # noqa: E402

PICTURES = "pictures/missions/t3_gifts/"
PIXELS = 192
BOXES = 4
BOX_COLOURS = ["#1E88E5", "#43A047", "#8E24AA", "#EC407A", "#FB8C00"]
RIBBON_COLOURS = ["#E53935", "#FFC107", "#FFFFFF"]
PLAIN_BOX, PLAIN_RIBBON = "#D7CCC8", "#A1887F"   # cardboard and string before painting
BOX_X = [-6.6, -2.2, 2.2, 6.6]
BOX_Y = 0.9
BOX_SIZE = 3.2
SWATCH = 1.9          # a colour button, well over a tenth of the screen's height
PALETTE_Y = -4.3
BOX_PALETTE_X = [-5.8 + 2.1 * i for i in range(5)]
RIBBON_PALETTE_X = [5.2, 7.3, 9.4]
# The element ids the buttons report: 1 to 5 the box colours, 6 to 8 the ribbon colours.
BOX_BUTTONS = list(range(1, 6))
RIBBON_BUTTONS = list(range(6, 9))


def split_gift(part, target):
    """The gift picture's box or ribbon alone, in white, so a tint paints it any colour."""
    with open(svg_path("1f381"), encoding="utf-8") as f:
        source = f.read()
    paths = source.split("<path")
    head, bodies = paths[0], ["<path" + p.replace("</svg>", "") for p in paths[1:]]
    if part == "box":
        keep = [b.replace("#FDD888", "#FFFFFF").replace("#FCAB40", "#C8C8C8")
                for b in bodies if "#DA2F47" not in b]
    else:
        keep = [b.replace("#DA2F47", "#FFFFFF") for b in bodies if "#DA2F47" in b]
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(head + "".join(keep) + "</svg>")
    try:
        subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-h", str(PIXELS), "-o",
                        os.path.join(CONTENT, target), tmp.name], check=True)
    finally:
        os.unlink(tmp.name)


def write_assets():
    os.makedirs(os.path.join(CONTENT, PICTURES), exist_ok=True)
    split_gift("box", PICTURES + "box.png")
    split_gift("ribbon", PICTURES + "ribbon.png")
    render("1f384", PICTURES + "tree.png", 256)
    render("1f389", PICTURES + "party.png", PIXELS)
    for i, code in enumerate(("2b50", "2764", "1f52e"), 1):
        render(code, "pictures/rewards/t3_gifts_%d.png" % i, 256)


def tinted(path, colour, size, order):
    s = picture(path, (1, 1), "MiddleLayer", order)
    s["color"] = colour
    return s, size * 100.0 / PIXELS


def gift(object_id, name, pos, size, box_colour, ribbon_colour, order=10, components=()):
    """A gift box: the box picture with its ribbon picture over it, each tinted."""
    box_look, scale = tinted(PICTURES + "box.png", box_colour, size, order)
    ribbon_look, _ = tinted(PICTURES + "ribbon.png", ribbon_colour, size, order + 1)
    return obj(object_id, name, pos=pos, scale=scale, components=[box_look] + list(components),
               children=[obj(object_id + "Ribbon", "Ribbon", components=[ribbon_look])])


def scene_gift(i):
    n = i + 1
    view = {"type": "GiftBoxItemController",
            "box_spriteElement": ref("gift%d" % n, "SpriteRenderer"),
            "ribbon_spriteElements": [ref("gift%dRibbon" % n, "SpriteRenderer")]}
    return gift("gift%d" % n, "Gift%d" % n, (BOX_X[i], BOX_Y), BOX_SIZE, PLAIN_BOX, PLAIN_RIBBON,
                components=[view])


def panel_gift(i):
    """The same box in the panel at the top: the boxes wrapped so far at a glance."""
    n = i + 1
    x = (i - 1.5) * 110
    look = image(PLAIN_BOX, sprite=PICTURES + "box.png")
    ribbon = image(PLAIN_RIBBON, sprite=PICTURES + "ribbon.png")
    return obj("panelGift%d" % n, "PanelGift%d" % n, components=[
        rect((0.5, 0.5), (96, 96), (x, 0)), look,
        {"type": "GiftBoxItemController", "box_imageElement": ref("panelGift%d" % n, "Image"),
         "ribbon_imageElement": [ref("panelGift%dRibbon" % n, "Image")]}],
        children=[obj("panelGift%dRibbon" % n, "Ribbon", components=[
            rect((0.5, 0.5), (96, 96)), ribbon])])


def palette(object_id, name, xs, path, colours, element_ids, op):
    """The colour buttons; each paints through the manager and reports its element id."""
    buttons = []
    for i, (x, colour, element_id) in enumerate(zip(xs, colours, element_ids), 1):
        look, scale = tinted(path, colour, SWATCH, 40)
        buttons.append(obj("%s%d" % (object_id, i), "%s%d" % (name, i), pos=(x, PALETTE_Y),
                           scale=scale, components=[
            look, box((PIXELS / 100.0, PIXELS / 100.0)),
            {"type": "PointClickEventTrigger", "m_UniqueElementID": element_id,
             "actionDelay": 0.6,
             "whenPointerClick": [action("giftManager", "ColorGiftBoxManager", op + str(i))]}]))
    return obj(object_id, name, active=False, children=buttons)


def asleep(object_id, name, xs, path, colours):
    """The buttons that are not for now, faded: a tap on them is gently corrected."""
    width = xs[-1] - xs[0] + SWATCH
    middle = (xs[0] + xs[-1]) / 2
    looks = []
    for i, (x, colour) in enumerate(zip(xs, colours), 1):
        look, scale = tinted(path, colour + "59", SWATCH, 40)
        looks.append(obj("%s%d" % (object_id, i), "%s%d" % (name, i), pos=(x - middle, 0),
                         scale=scale, components=[look]))
    return obj(object_id, name, pos=(middle, PALETTE_Y), active=False, components=[
        box((width, SWATCH)),
        {"type": "PointClickEventTrigger", "isWrongElement": True, "actionDelay": 1.0}],
        children=looks)


def manager():
    m = {"type": "ColorGiftBoxManager"}
    for n in range(1, BOXES + 1):
        m["giftBox_%d" % n] = [ref("gift%d" % n, "GiftBoxItemController"),
                               ref("panelGift%d" % n, "GiftBoxItemController")]
    for n, colour in enumerate(BOX_COLOURS, 1):
        m["box_color_%d" % n] = colour
    for n, colour in enumerate(RIBBON_COLOURS, 1):
        m["ribbon_color_%d" % n] = colour
    return obj("giftManager", "GiftManager", components=[m])


def gifts_scene():
    table = obj("table", "Table", pos=(0, -1.0), components=[
        {"type": "SpriteRenderer", "shape": "Rectangle", "color": "#8D6E63", "size": [19, 0.7],
         "sortingLayerName": "MiddleLayer", "sortingOrder": 2}])
    tree_scale = 5.0 * 100.0 / 256
    tree = obj("tree", "Tree", pos=(0, 2.4), scale=tree_scale, active=False,
               components=[picture(PICTURES + "tree.png", (1, 1), "MiddleLayer", 1)])
    party = [obj("party%d" % i, "Party%d" % i, pos=p, scale=2.0 * 100.0 / PIXELS, active=False,
                 components=[picture(PICTURES + "party.png", (1, 1), "MiddleLayer", 30)])
             for i, p in enumerate(((-8.5, 3.5), (8.5, 3.5)))]
    gifts = obj("gifts", "Gifts", children=[scene_gift(i) for i in range(BOXES)])
    buttons = [
        palette("boxPalette", "BoxColour", BOX_PALETTE_X, PICTURES + "box.png", BOX_COLOURS,
                BOX_BUTTONS, "PaintBoxByColor"),
        asleep("boxPaletteAsleep", "BoxColourAsleep", BOX_PALETTE_X, PICTURES + "box.png",
               BOX_COLOURS),
        palette("ribbonPalette", "RibbonColour", RIBBON_PALETTE_X, PICTURES + "ribbon.png",
                RIBBON_COLOURS, RIBBON_BUTTONS, "PaintRibbonByColor"),
        asleep("ribbonPaletteAsleep", "RibbonColourAsleep", RIBBON_PALETTE_X,
               PICTURES + "ribbon.png", RIBBON_COLOURS),
    ]
    strip = obj("giftStrip", "GiftStrip", active=False, components=[
        rect((0.5, 1), (480, 120), (0, -180)), image("#FFFFFFB3", radius=30)],
        children=[panel_gift(i) for i in range(BOXES)])
    ui = [progress_bar(2 * BOXES), strip]
    return mission_scene("anim/t3_gifts.controller.json",
                         [manager(), table, tree, gifts] + party + buttons, ui,
                         "#1B2A52", "#DDE6F2")


BOX_TIME = ["BoxColour", "RibbonColourAsleep"]
RIBBON_TIME = ["RibbonColour", "BoxColourAsleep"]


def palettes(now):
    """Curves waking the palette for now and letting the other sleep."""
    awake = BOX_TIME if now == "box" else RIBBON_TIME
    return [show(p, p in awake) for p in BOX_TIME + RIBBON_TIME]


def gifts_controller():
    states = [
        state("Idle", transitions=[go("Box1", "isMissionStart", ("ScenarioStep", 1))]),
    ]
    for n in range(1, BOXES + 1):
        box_wait, ribbon, ribbon_wait, done = ("Box%dWait" % n, "Ribbon%d" % n,
                                               "Ribbon%dWait" % n, "Ribbon%dDone" % n)
        shown = [show("MissionUI/ProgressBar", True), show("MissionUI/GiftStrip", True)]
        states += [
            state("Box%d" % n, [instruction("t3_gifts_box")], [go(box_wait, exit_time=1)],
                  clip(0.2, events=[character("Stand")] if n == 1 else [],
                       curves=palettes("box") + shown)),
            state(box_wait, transitions=[go(ribbon, "isActionAnyElement", "isCorrectAction_%d" % b)
                                         for b in BOX_BUTTONS]),
            state(ribbon, [praise(), reset_flags()], [go(ribbon_wait, exit_time=1)],
                  clip(1.2, events=[character("Happy.false")], curves=palettes("ribbon"))),
            state(ribbon_wait, [instruction("t3_gifts_ribbon")],
                  [go(done, "isActionAnyElement", "isCorrectAction_%d" % b)
                   for b in RIBBON_BUTTONS]),
            state(done, [praise(), reset_flags()],
                  [go("Box%d" % (n + 1) if n < BOXES else "Final", exit_time=1)],
                  clip(1.2, events=[character("Happy.false")],
                       curves=[show(p, False) for p in BOX_TIME + RIBBON_TIME])),
        ]
    watch = [show("MissionUI/GiftStrip", False), show("Tree", True), show("Party0", True, 0.6),
             show("Party1", True, 1.0)]
    states += ending("t3_gifts_end", curves=watch)
    return controller(BOX_BUTTONS + RIBBON_BUTTONS, states)


MISSIONS = {
    "t3_gifts": (gifts_scene, gifts_controller,
                 "Gifts: paint four gift boxes one after another, the box and then its ribbon."),
}

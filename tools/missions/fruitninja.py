"""The winter theme's salad mission: fruits are thrown up from below the table, the child slices
them with a swipe, and each slice raises the salad in the bowl until it is full."""
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, praise,
                          reset_flags, show, state)
from kit.parts import mission_scene, obj, picture, progress_bar, ref

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import CONTENT, render  # noqa: E402

PICTURES = "pictures/missions/t3_salad/"
PIXELS = 192
SLICES = 8
FRUITS = [("apple", "1f34e"), ("orange", "1f34a"), ("pear", "1f350"), ("peach", "1f351"),
          ("lemon", "1f34b")]
FRUIT_SIZE = 2.4      # big, slow fruits a small finger finds easily
THROW_Y = -8.6        # below the table's edge, out of sight
THROWS = [(-8.0, -6), (-4.0, -3), (4.0, 3), (8.0, 6)]   # (x, tilt in degrees)
BOWL_SIZE = 4.4
TABLE_TOP = -4.9
BOWL = (0.0, TABLE_TOP + (249 - 128) / 256.0 * BOWL_SIZE)   # its bottom on the table
SALAD_RISE = 1.7      # the salad starts this far down, hidden, and rises to fill the bowl


def write_assets():
    from PIL import Image  # python3-pil
    for name, code in FRUITS:
        whole = PICTURES + name + ".png"
        render(code, whole, PIXELS)
        img = Image.open(os.path.join(CONTENT, whole)).convert("RGBA")
        half = PIXELS // 2
        for side, box in (("left", (0, 0, half, PIXELS)), ("right", (half, 0, PIXELS, PIXELS))):
            img.crop(box).save(os.path.join(CONTENT, PICTURES + "%s_%s.png" % (name, side)))
    render("1f957", PICTURES + "salad.png", 256)
    # The salad picture's own bowl alone (its greys below the rim): drawn in front of the salad,
    # which rises behind it from below the table's edge.
    salad = Image.open(os.path.join(CONTENT, PICTURES + "salad.png")).convert("RGBA")
    bowl = Image.new("RGBA", salad.size, (0, 0, 0, 0))
    for y in range(140, salad.size[1]):
        for x in range(salad.size[0]):
            r, g, b, a = salad.getpixel((x, y))
            if a and max(r, g, b) - min(r, g, b) < 40:
                bowl.putpixel((x, y), (r, g, b, a))
    bowl.save(os.path.join(CONTENT, PICTURES + "bowl.png"))
    for i, code in enumerate(("1f34e", "1f34a", "1f957"), 1):
        render(code, "pictures/rewards/t3_salad_%d.png" % i, 256)


def sized(path, width, pixels_wide, pixels_high, layer, order):
    """A picture object's scale and look, `width` units wide at 100 pixels a unit."""
    return width * 100.0 / pixels_wide, picture(path, (1, 1), layer, order)


def fruit(name):
    """An inactive fruit to copy, and its two halves (also a copy, shown where it was cut)."""
    scale = FRUIT_SIZE * 100.0 / PIXELS
    halves = []
    for side, push in (("left", -1.6), ("right", 1.6)):
        halves.append(obj("%sPiece%s" % (name, side.title()), side.title(),
                          pos=((-0.25 if side == "left" else 0.25) * FRUIT_SIZE, 0),
                          components=[
            picture(PICTURES + "%s_%s.png" % (name, side), (1, 1), "MiddleLayer", 24),
            {"type": "Rigidbody2D", "gravityScale": 0.8},
            {"type": "GravityScaleRandom", "force": [push, 2.0]}]))
    pieces = obj(name + "Pieces", name.title() + "Pieces", scale=scale, active=False,
                 children=halves)
    whole = obj(name, name.title(), scale=scale, active=False, components=[
        picture(PICTURES + name + ".png", (1, 1), "MiddleLayer", 25),
        {"type": "Rigidbody2D", "gravityScale": 0.5, "angularDrag": 0.5},
        {"type": "CircleCollider2D", "radius": PIXELS / 200.0 * 0.85, "isTrigger": True},
        {"type": "Fruit", "fruitSlicedPrefab": ref(name + "Pieces"), "startForce": [9.6, 10.6]}])
    return whole, pieces


def blade():
    trail = obj("bladeTrail", "BladeTrail", active=False, components=[
        {"type": "TrailRenderer", "time": 0.25, "minVertexDistance": 0.1, "startWidth": 0.5,
         "endWidth": 0.05, "startColor": "#FFFFFFE6", "endColor": "#B3E5FC00"}])
    return [trail, obj("blade", "Blade", tag="Player", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 0.7, "isTrigger": True},
        {"type": "AudioSource", "playOnAwake": False, "clip": "audio/sounds/swish.wav",
         "output": "audio/mixer.json#Action"},
        # World units a second: a slow, small swipe of a finger is well above this.
        {"type": "Blade", "cam": ref("missionCamera", "Camera"), "bladeTrailPrefab": ref("bladeTrail"),
         "minCuttingVelocity": 1.5}])]


def salad_scene():
    templates, pieces = [], []
    for name, _ in FRUITS:
        whole, cut = fruit(name)
        templates.append(whole)
        pieces.append(cut)
    points = [obj("throw%d" % i, "Throw%d" % i, pos=(x, THROW_Y), components=[])
              for i, (x, _) in enumerate(THROWS)]
    for p, (_, tilt) in zip(points, THROWS):
        p["rotation"] = tilt
    bowl_scale = BOWL_SIZE * 100.0 / 256
    bowl = obj("bowl", "Bowl", pos=BOWL, scale=bowl_scale, components=[
        picture(PICTURES + "bowl.png", (1, 1), "MiddleLayer", 34)])
    # The salad rises from inside the bowl (drawn behind it) to its top.
    salad = obj("salad", "Salad", pos=(BOWL[0], BOWL[1] - SALAD_RISE), scale=bowl_scale,
                components=[picture(PICTURES + "salad.png", (1, 1), "MiddleLayer", 28)])
    top = obj("saladTop", "SaladTop", pos=BOWL)
    table = obj("table", "Table", pos=(0, TABLE_TOP - 1.5), components=[
        {"type": "SpriteRenderer", "shape": "Rectangle", "color": "#A1887F", "size": [30, 3.0],
         "sortingLayerName": "MiddleLayer", "sortingOrder": 30}])
    holder = obj("fruitHolder", "Fruits")
    manager = obj("fruitManager", "FruitManager", active=False, components=[
        {"type": "FruitNinjaManager", "scoreForWin": SLICES, "startDelay": 1.0,
         "spawnCountOfRound": [1, 3], "delaySpawnInRound": 0.8,
         "minMaxDelayBetweenRound": [1.5, 2.5],
         "spawnPoints": [ref("throw%d" % i) for i in range(len(THROWS))],
         "fruits": [ref(name) for name, _ in FRUITS],
         "salatMinLevel": ref("salad"), "salatMaxLevel": ref("saladTop"),
         "spawnHolder": ref("fruitHolder")}])
    game = obj("slicing", "Slicing", active=False, children=blade())
    children = [bowl, salad, top, table, holder, manager, game] + points + templates + pieces
    return mission_scene("anim/t3_salad.controller.json", children, [progress_bar(SLICES)],
                         "#3E5C8A", "#E3ECF7")


def salad_controller():
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        state("Step1", [instruction("t3_salad_step1")], [go("Step1Wait", exit_time=1)],
              clip(0.2, events=[character("Stand")],
                   curves=[show("Slicing", True), show("FruitManager", True),
                           show("MissionUI/ProgressBar", True)])),
        # Every slice is praised now and then by the character's joy; the count ends the step.
        state("Step1Wait", transitions=[
            go("Step1Done", {"parameter": "CompleteAction", "greater": SLICES - 1}),
            go("Step1Slice", "isActionAnyElement")]),
        state("Step1Slice", [reset_flags()], [go("Step1Wait", exit_time=1)],
              clip(0.3, events=[character("Happy.false")])),
        state("Step1Done", [praise()], [go("Final", exit_time=1)],
              clip(2.0, curves=[show("Slicing", False, 1.0), show("MissionUI/ProgressBar", False,
                                                                    1.0)])),
    ]
    states += ending("t3_salad_end")
    return controller([], states)


MISSIONS = {
    "t3_salad": (salad_scene, salad_controller,
                 "Salad: slice the thrown fruits with a swipe until the salad bowl is full."),
}

"""The winter theme's snowman mission: roll a big snowball with swipes and a small one with
taps, choose who builds, which snowman and which hands; the snowman then stands in the yard
of the winter title screen (the yard's figures come from SNOWMAN_KINDS and HANDS here too)."""
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, next_step, praise,
                          show, state)
from kit.output import write
from kit.parts import (backdrop, box, canvas, circle_area, image, mission_audio, mission_call,
                       mission_camera, mission_characters, mission_object, obj, picture, rect,
                       ref, shape)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

PICTURES = "pictures/missions/t3_snowman/"
# Snowman kinds, in kind order: name, hat picture (emoji code), hat offset and size above the
# head's centre, a scarf colour or None.
SNOWMAN_KINDS = [
    ("TopHat", "1f3a9", (0.05, 0.9), 1.15, None),
    ("Bucket", "1faa3", (0.0, 0.88), 1.1, None),
    ("Scarf", "1f9e2", (0.0, 0.75), 1.05, "#E53935"),
]
# Hand variants, in order: name and picture (None: brown sticks drawn as shapes).
HANDS = [("Sticks", None), ("Mittens", "1f9e4"), ("Brooms", "1f9f9")]
BUILDERS = [("Masha", "masha"), ("Misha", "misha"), ("Tobbel", "tobbel")]
CARD_X = (-8.2, -5.0, -1.8)
CARD_Y = 2.4
GROUND = -4.5          # the snow's surface
BUILD_X = 2.4          # where the snowman is put together
HEAD_Y = -0.45         # the head's centre on the stacked balls
FLAG_X = 3.65
SMALL_END_X = 7.2
SMALL_Y = -1.2


# Pixel sizes of the rendered pictures: a picture draws at 100 pixels per unit, so its object's
# scale gives it the size wanted.
PIXELS = {"kind": 160, "hand": 128, "carrot": 96, "flag": 160, "sledge": 256, "face": 128,
          "pine": 256}


def pic(object_id, name, pos, path, kind, size, order, layer="MiddleLayer"):
    """An object showing a picture `size` units wide."""
    return obj(object_id, name, pos=pos, scale=size * 100.0 / PIXELS[kind],
               components=[picture(path, (1, 1), layer, order)])


def write_assets():
    for name, code, *_ in SNOWMAN_KINDS:
        render(code, PICTURES + name.lower() + ".png", 160)
    for name, code in HANDS:
        if code:
            render(code, PICTURES + name.lower() + ".png", 128)
    render("1f6f7", PICTURES + "sledge.png", 256)
    render("1f6a9", PICTURES + "flag.png", 160)
    render("1f332", PICTURES + "pine.png", 256)
    render("1f955", PICTURES + "carrot.png", 96)
    # The mission's stickers: a snowman, a snowflake and a mitten.
    for i, code in enumerate(("26c4", "2744", "1f9e4"), 1):
        render(code, "pictures/rewards/t3_snowman_%d.png" % i, 256)
    write("anim/t3_snowman_build.controller.json", build_controller(),
          "A snowman kind's assembly in t3_snowman.", "tools/missions/generate.py")


# --- Looks shared with the yard ---------------------------------------------------------------

def head_parts(kind, prefix="", scale=1.0, order=20, outlined=True):
    """The head of a snowman kind, centred on (0, 0): face, carrot, hat and scarf."""
    name, _, (hx, hy), hat_size, scarf = SNOWMAN_KINDS[kind]
    s = scale
    parts = [
        obj(prefix + "Head", "Head", components=[
            shape("Circle", "#FFFFFF", (1.3 * s, 1.3 * s), "MiddleLayer", order,
                  outline="#90A4AE" if outlined else None, width=0.05 * s)]),
        obj(prefix + "EyeL", "EyeL", pos=(-0.2 * s, 0.12 * s), components=[
            shape("Circle", "#263238", (0.14 * s, 0.14 * s), "MiddleLayer", order + 1)]),
        obj(prefix + "EyeR", "EyeR", pos=(0.2 * s, 0.12 * s), components=[
            shape("Circle", "#263238", (0.14 * s, 0.14 * s), "MiddleLayer", order + 1)]),
        pic(prefix + "Nose", "Nose", (0.3 * s, -0.12 * s), PICTURES + "carrot.png", "carrot",
            0.5 * s, order + 2),
        pic(prefix + "Hat", "Hat", (hx * s, hy * s), PICTURES + name.lower() + ".png", "kind",
            hat_size * s, order + 3),
    ]
    if scarf:
        parts.append(obj(prefix + "ScarfBand", "ScarfBand", pos=(0, -0.55 * s), components=[
            shape("RoundedRectangle", scarf, (1.2 * s, 0.3 * s), "MiddleLayer", order + 2,
                  radius=0.12 * s)]))
        parts.append(obj(prefix + "ScarfEnd", "ScarfEnd", pos=(0.35 * s, -0.9 * s), components=[
            shape("RoundedRectangle", scarf, (0.28 * s, 0.6 * s), "MiddleLayer", order + 2,
                  radius=0.1 * s)]))
    return parts


def hand_variant(index, prefix="", scale=1.0, order=19, active=False, spread=1.2):
    """A pair of hands at the sides of the middle ball (1.25 below the head's centre)."""
    name, code = HANDS[index]
    s = scale
    sides = []
    for side, x in (("L", -spread), ("R", spread)):
        if code:
            o = pic(prefix + name + side, name + side, (x * s, -1.1 * s),
                    PICTURES + name.lower() + ".png", "hand", 0.95 * s, order)
            if side == "L":
                o["scale"] = [-o["scale"][0], o["scale"][1]]
        else:
            o = obj(prefix + name + side, name + side, pos=(x * s, -1.1 * s), components=[
                shape("RoundedRectangle", "#6D4C41", (1.1 * s, 0.14 * s), "MiddleLayer", order,
                      radius=0.06 * s)])
            o["rotation"] = 25 if side == "L" else -25
        sides.append(o)
    return obj(prefix + name, name, active=active, children=sides)


def body_parts(prefix="", scale=1.0, order=16):
    s = scale
    return [
        obj(prefix + "BaseBall", "BaseBall", pos=(0, -3.0 * s), components=[
            shape("Circle", "#FFFFFF", (2.1 * s, 2.1 * s), "MiddleLayer", order, outline="#90A4AE",
                  width=0.05 * s)]),
        obj(prefix + "MiddleBall", "MiddleBall", pos=(0, -1.3 * s), components=[
            shape("Circle", "#FFFFFF", (1.6 * s, 1.6 * s), "MiddleLayer", order + 1,
                  outline="#90A4AE", width=0.05 * s)]),
        obj(prefix + "Button1", "Button1", pos=(0, -1.1 * s), components=[
            shape("Circle", "#263238", (0.16 * s, 0.16 * s), "MiddleLayer", order + 2)]),
        obj(prefix + "Button2", "Button2", pos=(0, -1.5 * s), components=[
            shape("Circle", "#263238", (0.16 * s, 0.16 * s), "MiddleLayer", order + 2)]),
    ]


# --- The mission scene ------------------------------------------------------------------------

def card(object_id, name, x, element_id, op, arg, look, active=False):
    return obj(object_id, name, pos=(x, CARD_Y), active=active, components=[
        shape("RoundedRectangle", "#4FC3F7", (2.6, 2.6), "MiddleLayer", 29, radius=0.4),
        box((2.6, 2.6)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": element_id,
         "isPlaySoundFinishAction": True, "actionDelay": 0.5,
         "whenPointerClick": [{"target": ref("snowmen"), "component": "SnowmanSceneManager",
                               "op": op, "arg": arg}]}],
        children=[obj(object_id + "Face", "CardFace", components=[
            shape("RoundedRectangle", "#E1F5FE", (2.4, 2.4), "MiddleLayer", 30, radius=0.32)])] +
        list(look))


def big_ball():
    dots = [obj("bigDot%d" % i, "Dot%d" % i, pos=p, components=[
        shape("Circle", "#B0BEC5", (0.35, 0.35), "MiddleLayer", 13)])
        for i, p in enumerate(((0.45, 0.3), (-0.4, -0.35), (0.1, -0.6)))]
    return obj("bigBall", "BigSnowball", pos=(-6.5, GROUND + 0.55), components=[
        shape("Circle", "#FFFFFF", (2.0, 2.0), "MiddleLayer", 12, outline="#90A4AE"),
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "drag": 0.9, "angularDrag": 0.6},
        {"type": "CircleCollider2D", "radius": 1.0},
        circle_area(1.08),
        {"type": "Snowballing", "scenarioStep": 1, "completeAction": 1, "correctAction": 1,
         "forceMode2D": "Force", "forceStrenght": 0.09, "maxStrenght": 220, "mass": 1,
         "massModifier": 1, "rollingSize": {"min": 0.5, "max": 1.0}, "target": ref("flag"),
         "maxTouchTime": 0.8, "progressFill": ref("rollFill", "Image")}], children=dots)


def small_ball():
    dots = [obj("smallDot%d" % i, "Dot%d" % i, pos=p, components=[
        shape("Circle", "#B0BEC5", (0.25, 0.25), "MiddleLayer", 9)])
        for i, p in enumerate(((0.3, 0.2), (-0.3, -0.25)))]
    return obj("smallBall", "SmallSnowball", pos=(0, SMALL_Y), scale=0.8, active=False,
               components=[
        shape("Circle", "#FFFFFF", (1.4, 1.4), "MiddleLayer", 8, outline="#90A4AE"),
        {"type": "CircleCollider2D", "radius": 1.0},
        {"type": "SnowballController", "clickOrSwipe": True, "startPushForce": 6,
         "acceler_rot": 40, "endSnowball": ref("smallEnd"), "slider": ref("rollSlider", "Slider")}],
        children=dots)


def construct(kind):
    """The assembly of a kind: a puff of snow and stars around the new head."""
    stars = [obj("k%dStar%d" % (kind, i), "Star%d" % i, active=False, components=[
        shape("Polygon", ("#FFD54F", "#4FC3F7", "#F48FB1")[kind], (0.6, 0.6), "MiddleLayer", 40)])
        for i in range(4)]
    for s in stars:
        s["components"][0]["points"] = [[0, 0.35], [0.1, 0.1], [0.35, 0.1], [0.14, -0.06],
                                        [0.22, -0.33], [0, -0.16], [-0.22, -0.33], [-0.14, -0.06],
                                        [-0.35, 0.1], [-0.1, 0.1]]
    puff = obj("k%dPuff" % kind, "Puff", active=False, components=[
        shape("Ellipse", "#FFFFFFDD", (2.4, 2.0), "MiddleLayer", 39)])
    return obj("build%d" % kind, "Build%d" % kind, pos=(BUILD_X, HEAD_Y - 0.8), components=[
        {"type": "Animator", "controller": "anim/t3_snowman_build.controller.json"},
        {"type": "SnowmanController"}], children=[puff] + stars)


def snowman_scene():
    templates = []
    for k, (name, *_rest) in enumerate(SNOWMAN_KINDS):
        hands = [hand_variant(h, "t%dh" % k) for h in range(len(HANDS))]  # chosen later
        templates.append(obj("kind%d" % k, "Snowman" + name, components=[
            {"type": "SnomanItemController",
             "snowManHands": [ref("t%dh%s" % (k, HANDS[h][0])) for h in range(len(HANDS))]}],
            children=head_parts(k, "t%d" % k) + hands))
    builders = [card("builder%d" % i, "Builder" + who, CARD_X[i], 3 + i, "SelectCharacter", i,
                     [pic("builderFace%d" % i, "Face", (0, 0),
                          "pictures/ui/character_%s.png" % face, "face", 2.2, 31)])
                for i, (who, face) in enumerate(BUILDERS)]
    kinds = [card("kindCard%d" % k, "Kind" + name, CARD_X[k], 6 + k, "SelectSnowman", k,
                  head_parts(k, "c%d" % k, 1.15, 31, outlined=False))
             for k, (name, *_r) in enumerate(SNOWMAN_KINDS)]
    hands = []
    for h, (name, code) in enumerate(HANDS):
        look = hand_variant(h, "c%dh" % h, 1.0, 31, active=True, spread=0.55)
        look["position"] = [0, 1.1]
        hands.append(card("handCard%d" % h, "Hands" + name, CARD_X[h], 9 + h, "SetSnowmanHands", h,
                          [look]))
    manager = obj("snowmen", "Snowmen", components=[
        {"type": "SnowmanSceneManager",
         "scene1_SnowmanPositions": [ref("buildSpot") for _ in BUILDERS],
         "snowmans": [ref("kind%d" % k) for k in range(len(SNOWMAN_KINDS))],
         "snomansConstruct": [ref("build%d" % k, "SnowmanController")
                              for k in range(len(SNOWMAN_KINDS))]}],
        children=[obj("buildSpot", "BuildSpot", pos=(BUILD_X, HEAD_Y)),
                  obj("kinds", "SnowmanKinds", active=False, children=templates)])
    body = obj("body", "SnowmanBody", pos=(BUILD_X, HEAD_Y), active=False,
               children=body_parts("b"))
    top = SMALL_Y - 0.58  # the small snowball rolls along the drift's top
    hill = obj("hill", "SnowDrift", pos=(4.5, (top + GROUND) / 2), components=[
        shape("RoundedRectangle", "#E6F0FA", (12, top - GROUND + 0.6), "MiddleLayer", 1,
              radius=0.6)])
    ground = obj("ground", "Ground", pos=(0, GROUND - 0.5), components=[box((60, 1.0))])
    flag = pic("flag", "Flag", (FLAG_X, GROUND + 0.9), PICTURES + "flag.png", "flag", 1.8, 11)
    flag["components"].append(box((0.25, 1.4), trigger=True))
    small_end = obj("smallEnd", "SmallSnowballEnd", pos=(SMALL_END_X, SMALL_Y), scale=1.3)
    sledge = pic("sledge", "Sledge", (9.6, GROUND + 0.7), PICTURES + "sledge.png", "sledge", 2.4, 6)
    sledge["components"] += [
        box((2.2, 1.6), trigger=True),
        {"type": "PointClickEventTrigger", "isWrongElement": True, "actionDelay": 1.0,
         "whenPointerClick": [mission_call("PlayAudio_Sound", "audio/sounds/snow.wav")]}]
    # Half off the screen's edges: a frame draws only what it shows.
    pines = [pic("pine%d" % i, "Pine%d" % i, (x, 0.9), PICTURES + "pine.png", "pine", 4.6, -5)
             for i, x in enumerate((-11.4, 11.6))]
    children = [backdrop("#D6ECFF", "#FFFFFF"), mission_characters((-9.8, -6.6))] + pines + [
        hill, ground, sledge, flag, big_ball(), small_end, small_ball(), body, manager] + [
        construct(k) for k in range(len(SNOWMAN_KINDS))] + builders + kinds + hands
    ui = [roll_bar(), roll_slider()]
    children.append(canvas("missionUI", "MissionUI", ui))
    return {"objects": [mission_object("anim/t3_snowman.controller.json", children),
                        mission_camera("#D6ECFF"), mission_audio()]}


def roll_bar():
    """How far the big snowball still has to go."""
    return obj("rollBar", "RollBar", components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)],
        children=[obj("rollFill", "RollFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4FC3F7", radius=20, filled=True, amount=0)])])


def roll_slider():
    """How far the small snowball still has to go."""
    return obj("rollSlider", "RollSlider", active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
         "fillRect": ref("rollSliderFill", "RectTransform")}],
        children=[obj("rollSliderFill", "RollSliderFill", components=[
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
             "pivot": [0, 0.5], "sizeDelta": [0, -16], "anchoredPosition": [0, 0]},
            image("#81C784", radius=20)])])


# --- The scenario -----------------------------------------------------------------------------

def waiting(step, transitions, reaction=None):
    """The wait of a step for the child's actions (the mission repeats the step's instruction
    after a while without one)."""
    moves = list(transitions)
    if reaction:
        moves.append(go(reaction, "isActionAnyElement"))
    return [state("Step%dWait" % step, transitions=moves)]


def push_reaction(step, sound):
    return state("Step%dPush" % step, transitions=[go("Step%dWait" % step, exit_time=1)],
                 clip_doc=clip(0.25, events=[{"time": 0, "function": "PlayAudio_Sound",
                                              "asset": sound}]))


def snowman_controller():
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    # 1: the big snowball, rolled with swipes; its gate opens at CompleteAction 1.
    states += [
        state("Step1", [instruction("t3_snowman_step1")], [go("Step1Wait", exit_time=1)],
              clip(0.2, events=[character("Stand"),
                                {"time": 0, "function": "Integer_Increase",
                                 "text": "CompleteAction"}])),
        push_reaction(1, "audio/sounds/snow.wav"),
        state("Step1Done", [praise(), next_step(2)], [go("Step2", exit_time=1)],
              clip(1.6, events=[character("Happy.false")])),
    ]
    states += waiting(1, [go("Step1Done", "isCorrectAction_1")], "Step1Push")
    # 2: the small snowball, rolled with taps; it says "nextStep" at its marker.
    states += [
        state("Step2", [instruction("t3_snowman_step2")], [go("Step2Wait", exit_time=1)],
              clip(0.2, curves=[show("SmallSnowball", True), show("MissionUI/RollBar", False),
                                show("MissionUI/RollSlider", True)])),
        push_reaction(2, "audio/sounds/snow.wav"),
        # The two balls go up on each other behind a puff of snow.
        state("Step2Done", [praise(), next_step(3)], [go("Step3", exit_time=1)],
              clip(1.6, events=[character("Happy.false")],
                   curves=[show("BigSnowball", False, 0.3), show("SmallSnowball", False, 0.3),
                           show("SnowmanBody", True, 0.3), show("MissionUI/RollSlider", False),
                           show("Build0/Puff", True), show("Build0/Puff", False, 0.7)])),
    ]
    states += waiting(2, [go("Step2Done", "nextStep")], "Step2Push")
    # 3 to 5: the three choices, one card each.
    choices = ((3, ["Builder" + b for b, _ in BUILDERS], 3),
               (4, ["Kind" + k[0] for k in SNOWMAN_KINDS], 6),
               (5, ["Hands" + h for h, _ in HANDS], 9))
    for step, names, first_id in choices:
        key = "t3_snowman_step%d" % step
        done = "Step%dDone" % step
        states.append(state("Step%d" % step, [instruction(key)],
                            [go("Step%dWait" % step, exit_time=1)],
                            clip(0.2, curves=[show(n, True) for n in names])))
        states += waiting(step, [go(done, "isCorrectAction_%d" % (first_id + i))
                                      for i in range(3)])
        behaviours = [praise(), next_step(step + 1)]
        length = 1.2
        if step == 4:
            # The chosen snowman's assembly plays while it gets its head.
            behaviours.append({"type": "AnimatorSnowmanActivate"})
            length = 2.0
        following = "Step%d" % (step + 1) if step < 5 else "Final"
        states.append(state(done, behaviours, [go(following, exit_time=1)],
                            clip(length, events=[character("Happy.false")],
                                 curves=[show(n, False, 0.3) for n in names])))
    states += ending("t3_snowman_end")
    machine = controller(list(range(1, 12)), states)
    machine["parameters"].append({"name": "nextStep", "type": "trigger"})
    return machine


def build_controller():
    """One snowman kind's assembly: on "Body_Active", a puff and four stars fly out."""
    curves = [{"path": "Puff", "property": "active", "curve": [[0, 1], [0.9, 1], [0.9, 0]]},
              {"path": "Puff", "property": "scale.x", "curve": [[0, 0.3], [0.9, 1.6]]},
              {"path": "Puff", "property": "scale.y", "curve": [[0, 0.3], [0.9, 1.6]]}]
    for i, (dx, dy) in enumerate(((-1.6, 1.4), (1.6, 1.4), (-1.8, -0.6), (1.8, -0.6))):
        path = "Star%d" % i
        curves += [{"path": path, "property": "active", "curve": [[0, 1], [1.4, 1], [1.4, 0]]},
                   {"path": path, "property": "position.x", "curve": [[0, 0], [1.2, dx]]},
                   {"path": path, "property": "position.y", "curve": [[0, 0], [1.2, dy]]}]
    return {
        "parameters": [{"name": "Body_Active", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Wait", "states": [
            {"name": "Wait", "transitions": [go("Assemble", "Body_Active")]},
            {"name": "Assemble", "clip": clip(1.5, curves=curves),
             "transitions": [go("Wait", exit_time=1)]}]}],
    }


MISSIONS = {
    "t3_snowman": (snowman_scene, snowman_controller,
                   "The snowman: roll two snowballs, choose the builder, the snowman and its "
                   "hands; it then stands in the winter yard."),
}

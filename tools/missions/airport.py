"""The airport mission of the lighthouse theme: wrap the family's two suitcases on the packing
machine, check them in on the belt among strangers' bags, and pass the security scanner."""
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, next_step, show,
                          state)
from kit.output import content_path, write
from kit.parts import (box, canvas, fixed_figure, image, mission_audio, mission_camera,
                       mission_characters_beside, mission_object, obj, picture, rect, ref, shape)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

GENERATOR = "tools/missions/generate.py"
PICTURES = "pictures/missions/t2_airport/"
SOUNDS = "audio/sounds/travel/"
WRAP_MACHINE = "anim/t2_airport_wrap.controller.json"
SCANNER_LIGHTS = "anim/t2_airport_lights.controller.json"
BOTTLE = "anim/t2_airport_bottle.controller.json"

# Picture name: Twemoji code point.
EMOJI = {
    "suitcase": "1f9f3", "backpack": "1f392", "briefcase": "1f4bc", "handbag": "1f45c",
    "shopping": "1f6cd", "lotion": "1f9f4", "milk": "1f37c", "shirt": "1f455", "teddy": "1f9f8",
    "books": "1f4da", "shoe": "1f45f", "airplane": "2708", "departure": "1f6eb",
}
REWARDS = {"t2_airport_suitcase": "1f9f3", "t2_airport_passport": "1f4d5",
           "t2_airport_ticket": "1f3ab"}

DAD_LOOK = "suitcase"
MOM_LOOK = "suitcase_red"
FILM = "#FFFFFF66"


# Suitcases in other colours: the blue one turned round the colour wheel (degrees).
RECOLOURED = {"suitcase_red": 150, "suitcase_green": -100, "suitcase_yellow": 190,
              "suitcase_purple": 60}


def recolour(source, target, degrees):
    from PIL import Image
    img = Image.open(content_path(source)).convert("RGBA")
    alpha = img.getchannel("A")
    h, s, v = img.convert("RGB").convert("HSV").split()
    shift = int(round(degrees / 360.0 * 255))
    h = h.point(lambda x: (x + shift) % 256)
    out = Image.merge("HSV", (h, s, v)).convert("RGB")
    out.putalpha(alpha)
    out.save(content_path(target))


_RENDERED = set()


def pic(name, size):
    """The picture at the size it is drawn at (pictures draw at 100 pixels a unit), rendered on
    first use."""
    if isinstance(size, (tuple, list)):
        size = size[0]
    px = int(round(size * 100))
    path = PICTURES + "%s_%d.png" % (name, px)
    if path not in _RENDERED:
        _RENDERED.add(path)
        if name in RECOLOURED:
            render(EMOJI["suitcase"], path, px)
            recolour(path, path, RECOLOURED[name])
        else:
            render(EMOJI[name], path, px)
    return path


def write_assets():
    for item, code in REWARDS.items():
        render(code, "pictures/rewards/%s.png" % item, 256)
    write(WRAP_MACHINE, wrap_machine(), "The packing machine of t2_airport.", GENERATOR)
    write(SCANNER_LIGHTS, scanner_lights(), "The scanner's lights of t2_airport.", GENERATOR)
    write(BOTTLE, bottle_machine(), "A bottle inside a screened suitcase of t2_airport.",
          GENERATOR)


def tinted(name, size, tint=None, layer="MiddleLayer", order=3):
    p = picture(pic(name, size), size, layer, order)
    if tint:
        p["color"] = tint
    return p


def film(size, order):
    """The shiny plastic wrap over a packed suitcase."""
    return shape("RoundedRectangle", FILM, size, "MiddleLayer", order, radius=0.3,
                 outline="#FFFFFFCC", width=0.1)


def scene(children, ui):
    papa = fixed_figure("papaHelper", "Papa", 0, (10.4, -6.4), extra=[
        {"type": "PapaSpineAnimationController", "idle": "idle", "takeSuitcase": "wave"}])
    characters, states = mission_characters_beside((-10.4, -6.6), {0: "papaHelper"})
    mission_children = [hall(), characters, papa] + children + [canvas("missionUI", "MissionUI",
                                                                       ui)]
    roots = [mission_object("anim/t2_airport.controller.json", mission_children,
                            character_states=states),
             mission_camera("#DDEBF7"), mission_audio()]
    return {"objects": roots}


def hall():
    """The airport hall: a wall with big windows and a plane outside, the floor, and the backdrop
    that takes the taps missing everything."""
    windows = [obj("window%d" % i, "Window", pos=(-8 + 5.4 * i, 3.2), components=[
        shape("RoundedRectangle", "#BFE3FF", (4.6, 3.4), "BackLayer", -18, radius=0.3,
              outline="#8FA9C4", width=0.12)]) for i in range(4)]
    plane = obj("hallPlane", "HallPlane", pos=(-3.5, 3.6), components=[
        picture(pic("airplane", 2.4), (2.4, 2.4), "BackLayer", -17)])
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", "#EAF2FA", (60, 30), "BackLayer", -20), box((60, 30))],
        children=windows + [plane, obj("floorBand", "FloorBand", pos=(0, -6.2), components=[
            shape("Rectangle", "#C9CED6", (60, 5), "BackLayer", -19)])])


# --- Packing -------------------------------------------------------------------------------

def suitcase(object_id, name, pos, look):
    return obj(object_id, name, pos=pos, components=[
        tinted(look, (2.6, 2.6)),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((2.4, 2.4), trigger=True),
        {"type": "Suitcase", "maxDistanceDelta": 0.35}],
        children=[obj(object_id + "Film", "Film", components=[film((2.4, 2.2), 4)])])


def wrapped(object_id, name, look):
    return obj(object_id, name, pos=(0, 2.5), active=False, components=[
        tinted(look, (2.6, 2.6), order=6)],
        children=[obj(object_id + "Film", "Film", components=[film((2.5, 2.3), 7)])])


def packing():
    machine = obj("wrapMachine", "WrapMachine", pos=(3.2, -2.4), components=[
        shape("RoundedRectangle", "#7F8C9D", (7.4, 3.0), "MiddleLayer", 1, radius=0.4,
              outline="#4A5563", width=0.12),
        {"type": "Animator", "controller": WRAP_MACHINE},
        box((7.4, 5.6)),
        {"type": "RollingMachine", "camera": ref("missionCamera", "Camera"),
         "suitcaseDad": ref("suitcaseDad", "Suitcase"), "suitcaseMom": ref("suitcaseMom", "Suitcase"),
         "PlasticDad": ref("plasticDad"), "PlasticMom": ref("plasticMom"), "totalRollIndex": 5,
         "sfx_takeSuitcase": SOUNDS + "suitcase_take.wav",
         "sfx_dropSuitcase": SOUNDS + "suitcase_drop.wav",
         "sfx_rollPacking": SOUNDS + "wrap_roll.wav"}],
        children=[
            obj("packPlace", "PackPlace", pos=(0, 2.5), components=[
                shape("RoundedRectangle", "#FFFFFF55", (2.8, 2.6), "MiddleLayer", 2, radius=0.3,
                      outline="#4A5563", width=0.08),
                box((2.0, 2.0), trigger=True), {"type": "LuggagePlace"}]),
            wrapped("plasticDad", "PlasticDad", DAD_LOOK),
            wrapped("plasticMom", "PlasticMom", MOM_LOOK),
            obj("rollerLeft", "RollerLeft", pos=(-2.4, 0.2), components=[
                shape("Circle", "#D5DBE3", (1.3, 1.3), "MiddleLayer", 2, outline="#4A5563")],
                children=[obj("spokeLeft", "Spoke", components=[
                    shape("Rectangle", "#4A5563", (1.1, 0.18), "MiddleLayer", 3)])]),
            obj("rollerRight", "RollerRight", pos=(2.4, 0.2), components=[
                shape("Circle", "#D5DBE3", (1.3, 1.3), "MiddleLayer", 2, outline="#4A5563")],
                children=[obj("spokeRight", "Spoke", components=[
                    shape("Rectangle", "#4A5563", (1.1, 0.18), "MiddleLayer", 3)])]),
            obj("swipeHint", "SwipeHint", pos=(0, -0.9), components=[
                shape("Polygon", "#FFFFFF", (3.0, 0.6), "MiddleLayer", 2)]),
        ])
    machine["children"][-1]["components"][0]["points"] = [
        [-1.5, 0], [-1.0, 0.35], [-1.0, 0.12], [1.0, 0.12], [1.0, 0.35], [1.5, 0], [1.0, -0.35],
        [1.0, -0.12], [-1.0, -0.12], [-1.0, -0.35]]
    trolley = obj("trolley", "Trolley", pos=(8.1, -4.6), components=[
        shape("Rectangle", "#5D6D7E", (2.6, 0.25), "MiddleLayer", 1)], children=[
        obj("packedFirst", "PackedFirst", pos=(0, 1.0), active=False, components=[
            tinted("suitcase", (1.8, 1.8), "#E0E6EE", order=2), ],
            children=[obj("packedFirstFilm", "Film", components=[film((1.7, 1.6), 3)])]),
        obj("packedSecond", "PackedSecond", pos=(0, 2.6), active=False, components=[
            tinted("suitcase", (1.8, 1.8), "#E0E6EE", order=2)],
            children=[obj("packedSecondFilm", "Film", components=[film((1.7, 1.6), 3)])])])
    return obj("packing", "Packing", children=[
        machine, trolley,
        suitcase("suitcaseDad", "SuitcaseDad", (-7.2, -3.6), DAD_LOOK),
        suitcase("suitcaseMom", "SuitcaseMom", (-3.6, -3.6), MOM_LOOK)])


def pack_bar():
    """The packing bar above the machine: empty for each new suitcase, full when it is wrapped."""
    return obj("packBar", "PackBar", components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)],
        children=[obj("packFill", "PackFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0),
            {"type": "UIProgress", "progress": ref("packFill", "Image"), "delta": 0.8}])])


def wrap_machine():
    """Counts nothing itself: it answers each roll with an animation, opens the machine for the
    next swipe, and once the rolls are done shows the packed suitcase before it is taken."""
    def curl(paths):
        curves = []
        for p in paths:
            curves.append({"path": p, "property": "scale.x",
                           "curve": [[0, 1], [0.15, 1.12], [0.3, 0.94], [0.45, 1]]})
        for p in ("RollerLeft", "RollerRight"):
            curves.append({"path": p, "property": "rotation", "curve": [[0, 0], [0.45, -360]]})
        return curves
    films = ["PlasticDad/Film", "PlasticMom/Film"]
    loaded = [go("Loaded", ("ActivateSuitcase", a), ("TakeSuitcase", t))
              for a, t in ((1, 0), (2, 0), (1, 2), (2, 1))]
    states = [
        state("Empty", transitions=loaded),
        state("Loaded", transitions=[go("Rolling", "Roll")]),
        state("Rolling", transitions=[go("RollStep", exit_time=1)], clip_doc=clip(0.45,
                                                                                   curves=curl(films))),
        state("RollStep", [{"type": "RollSuitcaseStepEvent"}],
              [{"to": "Packed", "conditions": [{"parameter": "RollSuitcase", "greater": 4}]},
               go("Loaded")]),
        state("Packed", [{"type": "SuitcasePackedEvent"}], [go("Empty", exit_time=1)],
              clip(1.2, curves=[{"path": p, "property": "scale.y",
                                 "curve": [[0, 1], [0.3, 1.1], [0.6, 1], [0.9, 1.1], [1.2, 1]]}
                                for p in films])),
    ]
    return {"parameters": [{"name": "RollSuitcase", "type": "int"},
                           {"name": "Roll", "type": "trigger"},
                           {"name": "ActivateSuitcase", "type": "int"},
                           {"name": "TakeSuitcase", "type": "int"}],
            "layers": [{"name": "Base", "defaultState": "Empty", "states": states}]}


# --- Check-in ------------------------------------------------------------------------------

FAMILY_BAGS = [("CheckDad", DAD_LOOK, "isCorrectAction_1"), ("CheckMom", MOM_LOOK, "isCorrectAction_2")]
STRANGER_BAGS = [("Backpack", "backpack"), ("Briefcase", "briefcase"), ("Handbag", "handbag"),
                 ("Shopping", "shopping")]
SPOTS = [(-7.6 + 2.8 * i, -4.3) for i in range(6)]


def bag_template(object_id, name, look, kind, film_look=False):
    children = [obj(object_id + "Tag", "Tag", components=[{"type": "SortingGroup"}] + (
        [film((2.2, 2.0), 1)] if film_look else []))]
    return obj(object_id, name, active=False, components=[
        look, {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((2.3, 2.3), trigger=True),
        {"type": "SuitcaseDragDropElement", "elementType": kind}], children=children)


def check_in():
    family = [bag_template("bag" + n, n, tinted(look, (2.5, 2.5), order=0), kind, True)
              for n, look, kind in FAMILY_BAGS]
    strangers = [bag_template("bag" + n, n, picture(pic(p, 2.5), (2.5, 2.5), "MiddleLayer", 0), "Wrong")
                 for n, p in STRANGER_BAGS]
    spots = [obj("spot%d" % i, "Spot%d" % (i + 1), pos=(x, y), components=[
        shape("Ellipse", "#00000022", (2.2, 0.6), "BackLayer", -5)]) for i, (x, y) in
        enumerate(SPOTS)]
    separators = [obj("checkSep%d" % i, "Separator", pos=(-4 + 1.0 * i, 0), components=[
        shape("Rectangle", "#3E4652", (0.12, 1.0), "MiddleLayer", 1)]) for i in range(9)]
    counter = obj("checkCounter", "CheckInCounter", pos=(7.5, 0.6), components=[
        shape("RoundedRectangle", "#F4B860", (5.4, 2.6), "BackLayer", -6, radius=0.3,
              outline="#B9832E", width=0.1)], children=[
        obj("checkSign", "Sign", pos=(1.6, 0.2), components=[
            picture(pic("departure", 1.8), (1.8, 1.8), "BackLayer", -5)])])
    belt = obj("checkBelt", "Belt", pos=(8.2, -1.6), components=[
        shape("RoundedRectangle", "#59626E", (8.6, 1.2), "MiddleLayer", 0, radius=0.5)],
        children=separators)
    drop = obj("beltDrop", "BeltDrop", pos=(6.0, -0.9), components=[
        shape("RoundedRectangle", "#FFFFFF44", (3.0, 2.6), "MiddleLayer", 0, radius=0.3,
              outline="#FFFFFFAA", width=0.08),
        box((2.6, 2.4), trigger=True), {"type": "PlaceOnBelt"}])
    machine = obj("luggageMachine", "LuggageMachine", components=[
        {"type": "LuggageMachine", "camera": ref("missionCamera", "Camera"),
         "familySuitcases": [ref(t["id"]) for t in family],
         "strangerSuitcases": [ref(t["id"]) for t in strangers],
         "points": [ref(s["id"]) for s in spots], "placeOnBelt": ref("beltDrop", "PlaceOnBelt"),
         "speed": 7, "sfx_takeSuitcase": SOUNDS + "suitcase_take.wav",
         "sfx_dropSuitcase": SOUNDS + "suitcase_drop.wav"}])
    return obj("checkIn", "CheckIn", active=False,
               children=[counter, belt, drop] + spots + family + strangers + [machine])


# --- Security ------------------------------------------------------------------------------

BOTTLES = ["lotion", "milk"]
CLEAN = ["shirt", "teddy", "books", "shoe"]
SCAN_CASES = [("ScanCase1", "suitcase_yellow"), ("ScanCase2", "suitcase_green"),
              ("ScanCase3", "suitcase_purple")]


def screened(object_id, name, look):
    with_bottle = [obj("%s_%s" % (object_id, b), b.capitalize(), active=False, components=[
        {"type": "Animator", "controller": BOTTLE}], children=[
        obj("%s_%s_pic" % (object_id, b), "Bottle", pos=(0, 0.2), components=[
            picture(pic(b, 1.3), (1.3, 1.3), "FrontLayer", 6)])]) for b in BOTTLES]
    without = [obj("%s_%s" % (object_id, c), c.capitalize(), pos=(0, 0.2), active=False,
                   components=[picture(pic(c, 1.3), (1.3, 1.3), "FrontLayer", 6)]) for c in CLEAN]
    return obj(object_id, name, pos=(-11, -1.2), active=False, components=[
        tinted(look, (3.0, 3.0), None, "FrontLayer", 3),
        {"type": "SuitcaseScreened", "thingsWithBottle": [ref(o["id"]) for o in with_bottle],
         "thingsWithoutBottle": [ref(o["id"]) for o in without]}], children=with_bottle + without)


def security():
    marks = [obj("scan" + n, n, pos=(x, -1.2)) for n, x in
             (("Start", -13), ("Stop", 0), ("End", 13))]
    separators = [obj("scanSep%d" % i, "Separator", pos=(-13 + 0.8 * i, 0), components=[
        shape("Rectangle", "#3E4652", (0.1, 0.7), "MiddleLayer", 2)]) for i in range(33)]
    wheels = [obj("scanWheel%d" % i, "Wheel", pos=(-9 + 6 * i, -0.9), components=[
        shape("Circle", "#AEB6BF", (1.1, 1.1), "MiddleLayer", 1, outline="#4A5563")],
        children=[obj("scanWheelSpoke%d" % i, "Spoke", components=[
            shape("Rectangle", "#4A5563", (0.9, 0.16), "MiddleLayer", 2)])]) for i in range(4)]
    belt = obj("scanBelt", "ScanBelt", pos=(0, -2.6), components=[
        shape("Rectangle", "#59626E", (30, 0.9), "MiddleLayer", 1),
        {"type": "BeltController", "separators": ref("scanSeparators"),
         "wheels": [ref(w["id"]) for w in wheels], "distance": 0.8, "speed": 5,
         "sfx_beltStartAndStop_Short": SOUNDS + "belt_short.wav",
         "sfx_beltStartAndStop_Long": SOUNDS + "belt_long.wav",
         "sfx_beltStartAndFade": SOUNDS + "belt_fade.wav"}],
        children=[obj("scanSeparators", "Separators", children=separators)] + wheels)
    lamp = obj("scanLamp", "Lamp", pos=(0, 3.0), components=[
        shape("Circle", "#5D6D7E", (1.4, 1.4), "FrontLayer", 8, outline="#2E4053")], children=[
        obj("lampGreen", "Green", active=False, components=[
            shape("Circle", "#2ECC71", (1.2, 1.2), "FrontLayer", 9)]),
        obj("lampRed", "Red", active=False, components=[
            shape("Circle", "#E74C3C", (1.2, 1.2), "FrontLayer", 9)])])
    scanner = obj("scanner", "Scanner", pos=(0, -0.4), components=[
        shape("RoundedRectangle", "#8FD3FF55", (5.6, 4.2), "FrontLayer", 1, radius=0.3,
              outline="#34495E", width=0.35),
        {"type": "Animator", "controller": SCANNER_LIGHTS}, box((5.6, 4.6)),
        {"type": "SecurityMachine", "actionsToComplete": 5,
         "suitcases": [ref(n.lower()) for n, _ in SCAN_CASES],
         "startPoint": ref("scanStart"), "stopPoint": ref("scanStop"), "endPoint": ref("scanEnd"),
         "speed": 5, "waitTime": 3}], children=[lamp])
    cases = [screened(n.lower(), n, look) for n, look in SCAN_CASES]
    # The bottles taken out, shown in a tray when the screening is over.
    tray = obj("scanTray", "Tray", pos=(-7.0, 0.3), active=False, components=[
        shape("RoundedRectangle", "#B0BEC5", (3.6, 1.0), "MiddleLayer", 1, radius=0.3,
              outline="#607D8B")], children=[
        obj("trayBottle%d" % i, "Bottle", pos=(-0.9 + 1.8 * i, 0.7), components=[
            picture(pic(b, 1.3), (1.3, 1.3), "MiddleLayer", 2)]) for i, b in enumerate(BOTTLES)])
    return obj("security", "Security", active=False,
               children=marks + [belt, scanner, tray] + cases)


def scanner_lights():
    def flash(lamp, praise_key, sound):
        return [{"type": "AnimatorPlayAudio", "isPlayOnEnter": True, praise_key: True},
                {"type": "AnimatorPlayAudio", "isPlayOnEnter": True, "audioType": "Sound",
                 "audioClip": SOUNDS + sound}], clip(0.9, curves=[
                     {"path": "Lamp/" + lamp, "property": "active",
                      "curve": [[0, 1], [0.85, 1], [0.86, 0]]}])
    green, green_clip = flash("Green", "isPlayDefaultCorrectAction", "light_green.wav")
    red, red_clip = flash("Red", "isPlayDefaultWrongAction", "light_red.wav")
    return {"parameters": [{"name": "Green", "type": "trigger"}, {"name": "Red", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Off", "states": [
                state("Off", transitions=[go("GreenOn", "Green"), go("RedOn", "Red")]),
                state("GreenOn", green, [go("Off", exit_time=1)], green_clip),
                state("RedOn", red, [go("Off", exit_time=1)], red_clip)]}]}


def bottle_machine():
    """Taken out, the bottle flies up out of the suitcase and stays away until the suitcase has
    long left; missed, it shakes. The end of every stop also says "Wrong" to a taken bottle,
    which the taken state swallows."""
    pose = [{"path": "Bottle", "property": p, "curve": [[0, v], [0.01, v]]}
            for p, v in (("active", 1), ("position.y", 0.2), ("rotation", 0))]
    states = [
        state("Inside", transitions=[go("Taken", "TakeOff"), go("Missed", "Wrong")],
              clip_doc=clip(0.05, curves=pose)),
        state("Taken", transitions=[go("Gone", "Wrong"), go("Gone", exit_time=1)],
              clip_doc=clip(0.45, curves=[
                  {"path": "Bottle", "property": "position.y", "curve": [[0, 0.2], [0.4, 3.5]]},
                  {"path": "Bottle", "property": "active", "curve": [[0, 1], [0.4, 1], [0.41, 0]]}])),
        state("Gone", transitions=[go("Inside", exit_time=1)], clip_doc=clip(5.0, curves=[
            {"path": "Bottle", "property": "active", "curve": [[0, 0], [5, 0]]}])),
        state("Missed", transitions=[go("Inside", exit_time=1)], clip_doc=clip(0.8, curves=[
            {"path": "Bottle", "property": "rotation",
             "curve": [[0, 0], [0.2, 20], [0.4, -20], [0.6, 20], [0.8, 0]]}])),
    ]
    return {"parameters": [{"name": "TakeOff", "type": "trigger"}, {"name": "Wrong", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Inside", "states": states}]}


# --- The mission ---------------------------------------------------------------------------

def airport_scene():
    ui = [pack_bar(), progress("checkBar", "CheckBar", 2), progress("scanBar", "ScanBar", 5)]
    return scene([packing(), check_in(), security()], ui)


def progress(object_id, name, count):
    return obj(object_id, name, active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28),
        {"type": "ProgressBarFilling", "m_ValueToComplete": count, "image": ref(object_id + "Fill")}],
        children=[obj(object_id + "Fill", name + "Fill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0)])])


def reset(complete_action=False):
    return {"type": "AnimatorResetParameter", "isResetAll": False,
            "isReset_CompleteAction": complete_action, "isReset_DraggedElement": False,
            "isReset_RandomSeed": False, "activateOnExit": False}


def airport_controller():
    # A scene started on its own at a later step (--step) begins there.
    states = [state("Idle", transitions=[go("Step%d" % s, "isMissionStart", ("ScenarioStep", s))
                                         for s in (1, 2, 3)])]
    # Step 1: wrap both suitcases.
    states += [
        state("Step1", [instruction("t2_airport_step1"), {"type": "SuitcaseRollingStartGameEvent"}],
              [go("PackWait", exit_time=1)], clip(0.5, events=[character("Stand")])),
    ]
    states += [
        state("PackWait", transitions=[go("OnMachine", ("CompleteAction", 1))]),
        state("OnMachine", [instruction("t2_airport_swipe"), reset(complete_action=True)],
              [go("RollWait", exit_time=1)], clip(0.3, events=[character("Happy.false")])),
    ]
    states += [
        state("RollWait", transitions=[go("PackedOne", ("CompleteAction", 1)),
                                       go("PackedAll", ("CompleteAction", 2))]),
        state("PackedOne", [{"type": "PapaTakeSuitcaseEvent"}, instruction("t2_airport_next"),
                            reset(complete_action=True)],
              [go("PackWait", exit_time=1)],
              clip(1.6, events=[character("Happy.false")],
                   curves=[show("Packing/Trolley/PackedFirst", True, 0.6)])),
        state("PackedAll", [{"type": "PapaTakeSuitcaseEvent"}, next_step(2),
                            {"type": "AnimatorStepComplete", "message": "packed"},
                            {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                             "isPlayDefaultCorrectAction": True}],
              [go("Step2", ("ScenarioStep", 2), exit_time=1)],
              clip(2.0, events=[character("Jump.false")],
                   curves=[show("Packing/Trolley/PackedSecond", True, 0.6)])),
    ]
    # Step 2: the family's suitcases onto the check-in belt.
    states += [
        state("Step2", [instruction("t2_airport_step2"), {"type": "LuggageMachineStartGameEvent"}],
              [go("CheckWait", exit_time=1)],
              clip(0.5, curves=[show("Packing", False), show("CheckIn", True),
                           show("MissionUI/PackBar", False), show("MissionUI/CheckBar", True)])),
    ]
    states += [
        state("CheckWait", transitions=[
            go("CheckDone", ("CompleteAction", 2)),
            go("Checked", "isCorrectAction_1"), go("Checked", "isCorrectAction_2")]),
        state("Checked", [{"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                           "isPlayDefaultCorrectAction": True}, reset()],
              [go("CheckDone", ("CompleteAction", 2)), go("CheckWait", exit_time=1)],
              clip(0.6, events=[character("Happy.false")])),
        state("CheckDone", [next_step(3), {"type": "AnimatorStepComplete", "message": "checked"}],
              [go("Step3", ("ScenarioStep", 3), exit_time=1)],
              clip(1.5, events=[character("Jump.false")])),
    ]
    fly_away = [{"path": "Backdrop/HallPlane", "property": "position.x",
                 "curve": [[0, -3.5], [1.0, -3.5], [4.5, 14.0]]},
                {"path": "Backdrop/HallPlane", "property": "position.y",
                 "curve": [[0, 3.6], [1.0, 3.6], [4.5, 6.5]]}]
    # Step 3: the security scanner.
    states += [
        state("Step3", [instruction("t2_airport_step3"), {"type": "SecurityMachineStartGameEvent"}],
              [go("ScanWait", exit_time=1)],
              clip(0.5, curves=[show("Packing", False), show("CheckIn", False),
                                show("Security", True), show("MissionUI/PackBar", False),
                           show("MissionUI/CheckBar", False), show("MissionUI/ScanBar", True)])),
        state("ScanWait", transitions=[go("ScanDone", "isCorrectAction_1")]),
        # Something to watch: the bottles go into the tray, the lamp shines green, everyone
        # cheers and the plane outside takes off.
        state("ScanDone", [next_step(4), {"type": "AnimatorStepComplete", "message": "screened"},
                           {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                            "isPlayDefaultCorrectAction": True}],
              [go("Final", exit_time=1)],
              clip(5.0, events=[character("Jump.false"), character("Happy.false", 2.5)],
                   curves=[show("Security/Tray", True, 0.3), show("MissionUI/ScanBar", False),
                           show("Security/Scanner/Lamp/Green", True, 0.3)] + fly_away)),
    ]
    states += ending("t2_airport_end")
    return controller([1, 2], states)


MISSIONS = {
    "t2_airport": (airport_scene, airport_controller,
                   "The airport: wrap the two suitcases, check them in, pass the scanner."),
}

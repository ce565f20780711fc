"""The winter theme's timing mission: stop the swinging lantern over the gift box three times,
then tap the light button while the bar is in its green band; the garland lights up."""
import os
import subprocess
import sys
import tempfile

from kit.machines import (character, clip, controller, ending, go, instruction, next_step, praise,
                          reset_flags, show, state)
from kit.parts import (backdrop, box, canvas, circle_area, image, mission_audio, mission_camera,
                       mission_characters, mission_object, obj, picture, progress_bar, rect, ref,
                       shape)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import CONTENT, render, svg_path  # noqa: E402

PICTURES = "pictures/missions/t3_timing/"
PIXELS = 160
GOOD_STOPS = 3
SWING_Y = 2.4     # the lantern's height over the box's middle
SWING_X = 6.0     # how far it swings to each side
LIGHT_COLOURS = ["#FF5252", "#FFD740", "#69F0AE", "#40C4FF", "#E040FB", "#FFAB40", "#B2FF59"]


def write_assets():
    render("1f3ee", PICTURES + "lantern_red.png", PIXELS)
    # The same paper lantern in warm yellow: its two reds swapped in the picture's source.
    with open(svg_path("1f3ee"), encoding="utf-8") as f:
        source = f.read().replace("#BE1931", "#F9A825").replace("#DD2E44", "#FFD54F")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(source)
    try:
        subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-h", str(PIXELS), "-o",
                        os.path.join(CONTENT, PICTURES + "lantern_yellow.png"), tmp.name],
                       check=True)
    finally:
        os.unlink(tmp.name)
    render("1f381", PICTURES + "gift.png", PIXELS)
    render("1f4a1", PICTURES + "bulb.png", PIXELS)
    for i, code in enumerate(("2b50", "1f3ee", "1f381"), 1):
        render(code, "pictures/rewards/t3_timing_%d.png" % i, 256)


def pic(object_id, name, pos, path, size, order):
    """An object showing a picture `size` units wide (pictures draw at 100 pixels per unit)."""
    return obj(object_id, name, pos=pos, scale=size * 100.0 / PIXELS,
               components=[picture(path, (1, 1), "MiddleLayer", order)])


def swing():
    """Step 1: the lantern, the gift box and the reset zones; a tap anywhere stops the lantern."""
    scale = 1.7 * 100.0 / PIXELS
    lantern = obj("lantern", "Lantern", pos=(0, SWING_Y), scale=scale, components=[
        picture(PICTURES + "lantern_yellow.png", (1, 1), "MiddleLayer", 20),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        circle_area(0.5 / scale),
        {"type": "PendulumController", "correctAction": GOOD_STOPS, "delayStopAction": 1,
         "axis": [SWING_X, 1.0], "speed": 0.4,
         # Steady along the way, so the lantern is over the box for well over a second.
         "moveX": {"keys": [[0, 0], [1, 1], [2, 0], [3, -1], [4, 0]], "wrap": "loop"},
         "moveY": {"keys": [[0, 0], [1, 0.8], [2, 0], [3, 0.8], [4, 0]], "wrap": "loop"},
         "targeting": ref("giftBox"), "yellow": PICTURES + "lantern_yellow.png",
         "red": PICTURES + "lantern_red.png"}])
    gift = obj("giftBox", "GiftBox", pos=(0, -2.6), components=[
        # The box counts as "under" the lantern all the way up to its swing.
        {"type": "BoxCollider2D", "size": [2.6, 8.0], "offset": [0, 3.6], "isTrigger": True},
        {"type": "BoxResize", "pendulumController": ref("lantern", "PendulumController"),
         "scaleOnEnter": 1.15, "scaleDefault": 1}],
        children=[pic("giftPicture", "Picture", (0, 0), PICTURES + "gift.png", 2.8, 10),
                  # A soft beam shows where over the box the lantern counts.
                  obj("giftBeam", "Beam", pos=(0, 4.5), components=[
                      shape("RoundedRectangle", "#3949AB", (2.6, 6.0), "MiddleLayer", 5,
                            radius=0.6, outline="#7986CB")])])
    zones = [obj("zone%s" % side, side + "End", pos=(x, SWING_Y + 0.8), tag="sliderBounds",
                 components=[box((1.6, 3.0), trigger=True)])
             for side, x in (("Left", -SWING_X), ("Right", SWING_X))]
    return obj("swing", "Swing", active=False, components=[
        shape("Rectangle", "#FFFFFF00", (26, 14), "MiddleLayer", 0), box((26, 14)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": 1, "isOffStadartEvent": True,
         "isPlaySoundFinishAction": False, "isPlayVoiceWrongAction": False, "actionDelay": 0.4,
         "whenPointerClick": [{"target": ref("lantern"), "component": "PendulumController",
                               "op": "CallStop"}]}],
        children=[gift, lantern] + zones)


def lights():
    """Step 2: the light button between the two bars."""
    button = obj("lightButton", "LightButton", pos=(0, -1.2), components=[
        shape("Circle", "#FFF176", (3.0, 3.0), "MiddleLayer", 10),
        {"type": "CircleCollider2D", "radius": 1.5}],
        children=[pic("bulb", "Bulb", (0, 0), PICTURES + "bulb.png", 2.0, 11)])
    game = obj("sliderGame", "SliderGame", components=[
        {"type": "SliderClick", "m_UniqueElementID": 4, "correct_length": [0.6, 1.0],
         "slider_speed": 1, "correct_delay": 2,
         "left_slider": ref("leftBar", "Slider"), "right_slider": ref("rightBar", "Slider"),
         "targetCollider": ref("lightButton", "CircleCollider2D"),
         "m_Camera": ref("missionCamera", "Camera"),
         "m_Acceleration": {"keys": [[0, 0], [2, 1], [4, 0]], "wrap": "loop"}}])
    return obj("lights", "Lights", active=False, children=[button, game])


def bar(object_id, name, x, colour, band=False):
    """A tall bar filling upwards; the left one has its green band."""
    children = [obj(object_id + "Fill", name + "Fill", components=[
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
         "sizeDelta": [-20, 0], "anchoredPosition": [0, 0]}, image(colour, radius=30)])]
    if band:
        children.append(obj(object_id + "Band", "Band", components=[
            {"type": "RectTransform", "anchorMin": [0, 0.6], "anchorMax": [1, 1],
             "pivot": [0.5, 0.5], "sizeDelta": [24, 0], "anchoredPosition": [0, 0]},
            image("#00C85355", radius=30)]))
    return obj(object_id, name, active=False, components=[
        rect((0.5, 0.5), (120, 560), (x, 60)), image("#FFFFFFCC", radius=40),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
         "direction": "BottomToTop", "fillRect": ref(object_id + "Fill", "RectTransform")}],
        children=children)


def garland():
    bulbs = [obj("garlandBulb%d" % i, "Bulb%d" % i, pos=(-9 + 3 * i, 4.6 - 0.5 * (i % 2)),
                 components=[shape("Circle", LIGHT_COLOURS[i % len(LIGHT_COLOURS)], (0.9, 0.9),
                                   "MiddleLayer", 30)])
             for i in range(7)]
    return obj("garland", "Garland", active=False, children=bulbs)


def timing_scene():
    sky = [obj("moon", "Moon", pos=(10.0, 1.0), components=[
        shape("Circle", "#FFF9C4", (1.6, 1.6), "BackLayer", -10)])]
    sky += [obj("star%d" % i, "Star%d" % i, pos=p, components=[
        shape("Circle", "#FFFFFF", (0.18, 0.18), "BackLayer", -10)])
        for i, p in enumerate(((-9, 5), (-5, 3.8), (-2, 5.4), (3, 4.2), (6, 5.6), (10.5, 2.8)))]
    children = [backdrop("#22316B", "#E8EEF8"), mission_characters((-9.8, -6.6))] + sky + [
        swing(), lights(), garland()]
    ui = [progress_bar(GOOD_STOPS), bar("leftBar", "LeftBar", -330, "#FFB300", band=True),
          bar("rightBar", "RightBar", 330, "#4FC3F7")]
    children.append(canvas("missionUI", "MissionUI", ui))
    return {"objects": [mission_object("anim/t3_timing.controller.json", children),
                        mission_camera("#22316B"), mission_audio()]}


def timing_controller():
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
              state("Step1", [instruction("t3_timing_step1")], [go("Step1Wait0", exit_time=1)],
                    clip(0.2, events=[character("Stand")],
                         curves=[show("Swing", True), show("MissionUI/ProgressBar", True)]))]
    # One wait per good stop still to come: a good stop is praised, a bad one only looked sad at
    # (the lantern has said the correction itself).
    for i in range(GOOD_STOPS):
        wait, good, tap = "Step1Wait%d" % i, "Step1Good%d" % i, "Step1Tap%d" % i
        following = "Step1Wait%d" % (i + 1) if i + 1 < GOOD_STOPS else "Step1Done"
        states += [
            state(wait, transitions=[go(good, ("CompleteAction", i + 1)),
                                     go(tap, "isActionAnyElement")]),
            state(good, [praise(), reset_flags()], [go(following, exit_time=1)],
                  clip(1.0, events=[character("Happy.false")])),
            state(tap, [reset_flags()], [go(wait, exit_time=1)],
                  clip(0.6, events=[character("Sad.false")])),
        ]
    bars = ["MissionUI/LeftBar", "MissionUI/RightBar"]
    states += [
        state("Step1Done", [next_step(2)], [go("Step2", exit_time=1)],
              clip(1.0, curves=[show("Swing", False), show("MissionUI/ProgressBar", False),
                                show("Lights", True)] + [show(b, True) for b in bars])),
        state("Step2", [instruction("t3_timing_step2")], [go("Step2Wait", exit_time=1)],
              clip(0.2)),
        state("Step2Wait", transitions=[go("Step2Done", "isCorrectAction_4")]),
        state("Step2Done", [praise(), next_step(3)], [go("Final", exit_time=1)],
              clip(2.5, events=[character("Happy.false")],
                   curves=[show("Garland", True)] + [show(b, False, 0.2) for b in bars] +
                   [{"path": "Garland/Bulb%d" % i, "property": "active",
                     "curve": [[0, 0], [0.2 + 0.15 * i, 0], [0.2 + 0.15 * i, 1]]}
                    for i in range(7)])),
    ]
    states += ending("t3_timing_end")
    return controller([1, 4], states)


MISSIONS = {
    "t3_timing": (timing_scene, timing_controller,
                  "Timing: stop the swinging lantern over the gift box, then tap the light "
                  "button while the bar is in the green."),
}

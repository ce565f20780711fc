"""The winter forest's chase, t3_chase: every tap makes the chosen character run a little faster
along the snowy forest path to Grandpa's house while Grandpa runs after; at the house there is
hot cocoa and sparkles."""
import copy
import os
import sys

from kit.output import write
from kit.machines import clip, controller, ending, go, instruction, praise, show, state, voice
from kit.parts import (CHARACTER_STATES, canvas, image, mission_audio, mission_camera,
                       mission_characters, mission_object, obj, picture, rect, ref, shape,
                       spine_characters_states)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

PICTURES = "pictures/missions/t3_chase/"
GENERATOR = "tools/missions/generate.py"
FIGURE_SCALE = 0.6
# The runner's path and Grandpa's a little behind and above it (so he is drawn behind). The
# first leg is the opening run; the last, short one is run at full speed to the door.
RUNNER_PATH = [(-6, -3.6), (-3, -3.6), (3, -3.3), (9, -3.8), (15, -3.3), (21, -3.8),
               (27, -3.4), (32, -3.5), (34.5, -3.5)]
GRANDPA_PATH = [(-10, -3.0), (-9, -3.0), (-1, -2.8), (5, -3.2), (11, -2.8), (17, -3.2),
                (23, -2.9), (29, -3.0), (31.5, -3.0)]
CAMERA_BOUNDS = (0, 32)
HOUSE_X = 38.5
# The layout the camera bounds were set for: 1920 x 1080, 12.1 units either side of the middle.
REFERENCE = (1920, 1080)
PIXELS_PER_UNIT = 79.4
SKY = "#BFD9EE"
RUN_STATES = CHARACTER_STATES + [{"stateName": "Run", "originalStateName": "run"}]


def write_assets():
    write("anim/t3_chase_tap.controller.json", tap_controller(),
          "The tap hint's pulse (t3_chase).", GENERATOR)
    render("1f332", PICTURES + "pine.png", 200)
    render("1f3e1", PICTURES + "house.png", 400)
    render("2615", PICTURES + "cocoa.png", 120)
    render("2728", PICTURES + "sparkles.png", 120)
    render("1f45f", PICTURES + "shoe.png", 80)
    render("1f446", PICTURES + "tap.png", 160)
    render("1f45f", "pictures/rewards/t3_chase_1.png", 256)
    render("1f9e3", "pictures/rewards/t3_chase_2.png", 256)
    render("2615", "pictures/rewards/t3_chase_3.png", 256)


# --- The scene -------------------------------------------------------------------------------

def forest():
    """Sky, snow, the path and the pines on both sides of it, wide enough for the camera's
    whole travel on every screen."""
    pines = []
    for i, x in enumerate(range(-18, 58, 5)):
        pines.append(obj("farPine%d" % i, "Pine", pos=(x + 2.5 * (i % 2), 0.6 + 0.5 * (i % 3)),
                         components=[picture(PICTURES + "pine.png", (3.2, 3.2), "BackLayer", -12)]))
    for i, x in enumerate(range(-16, 56, 7)):
        pines.append(obj("nearPine%d" % i, "Pine", pos=(x + 3 * (i % 2), -6.2),
                         components=[picture(PICTURES + "pine.png", (2.4, 2.4), "FrontLayer", 8)]))
    flakes = [obj("flake%d" % i, "Snowflake", pos=(-16 + 3.1 * i, 2.6 + 1.6 * ((i * 7) % 5) / 4),
                  components=[shape("Circle", "#FFFFFF", (0.22, 0.22), "BackLayer", -11)])
              for i in range(24)]
    # The sky is the camera's background: a rectangle of its colour would only cost drawing.
    return obj("forest", "Forest", children=[
        obj("hills", "Hills", pos=(20, -0.6), components=[
            shape("Rectangle", "#EEF4FA", (110, 3), "BackLayer", -13)]),
        obj("snow", "Snow", pos=(20, -5.2), components=[
            shape("Rectangle", "#FAFCFE", (110, 7), "BackLayer", -10)]),
        obj("path", "ForestPath", pos=(13, -3.5), components=[
            shape("RoundedRectangle", "#D9C6B0", (54, 1.5), "BackLayer", -9, radius=0.7)]),
    ] + pines + flakes)


def house():
    """Grandpa's house at the end of the path, with what shows at the end (hidden before)."""
    treats = [obj("cocoa%d" % i, "Cocoa%d" % i, pos=(x, -3.0), active=False, components=[
        picture(PICTURES + "cocoa.png", (1.2, 1.2), "FrontLayer", 6)])
        for i, x in enumerate((HOUSE_X - 1.6, HOUSE_X - 0.4))]
    sparkles = [obj("sparkle%d" % i, "Sparkles%d" % i, pos=p, active=False, components=[
        picture(PICTURES + "sparkles.png", (1.2, 1.2), "FrontLayer", 7)])
        for i, p in enumerate(((HOUSE_X - 5.0, 0.4), (HOUSE_X - 0.8, 2.2), (HOUSE_X + 2.8, 0.6)))]
    return obj("house", "GrandpasHouse", children=[
        obj("housePicture", "House", pos=(HOUSE_X, -0.6), components=[
            picture(PICTURES + "house.png", (6.5, 6.5), "MiddleLayer", 0)])] + treats + sparkles)


def path(object_id, name, points, order):
    """A path of waypoints; each one's marker gives whoever heads for it the drawing order."""
    return obj(object_id, name, children=[
        obj("%s%d" % (object_id, i), "%s%d" % (name, i), pos=p, components=[
            {"type": "SpriteRenderer", "sortingLayerName": "FrontLayer", "sortingOrder": order}])
        for i, p in enumerate(points)])


def runners():
    """The chosen character's variants, standing at the path's start, in winter clothes."""
    characters = mission_characters(RUNNER_PATH[0], scale=FIGURE_SCALE)
    for variant in characters["children"]:
        variant["components"][0]["skin"] = "winter"
        variant["components"][1]["NormalStates"] = copy.deepcopy(RUN_STATES)
    return characters


def grandpa():
    figure = obj("grandpaFigure", "GrandpaFigure", pos=GRANDPA_PATH[0], scale=FIGURE_SCALE,
                 components=[
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/grandpa.json",
         "initialAnimation": "idle", "loop": True, "skin": "winter",
         "sortingLayerName": "FrontLayer", "sortingOrder": 1},
        {"type": "SpineCharacterNormalStateController", "isPlayable": False,
         "NormalStates": copy.deepcopy(RUN_STATES)}])
    return obj("grandpa", "Grandpa", children=[figure])


def chase():
    """Inactive until the first step, when the mission knows the chosen character: the runner
    module, and the tap area over the whole forest."""
    module = {"type": "RunnerModule", "m_Camera": ref("missionCamera"),
              "cameraBounds": list(CAMERA_BOUNDS), "referenceResolution": list(REFERENCE),
              "pixelPerUnit": PIXELS_PER_UNIT,
              "characters": [ref("v%d" % i, "SpineCharacterNormalStateController")
                             for i in range(5)],
              "characterStayState": "Stand", "characterRunState": "Run",
              "grandpa": ref("grandpa"), "grandpaStayState": "Stand", "grandpaRunState": "Run",
              "characterWayPoint": ref("runnerPath"), "grandpaWayPoint": ref("grandpaPath"),
              "slowDown": 0.004, "increaseSpeed": 0.1, "maxSpeed": 0.06,
              "deleayBeforeReduseSpeed": 0.7, "speedBar": ref("speedFill", "Image"),
              "missionAnimatorParameter": "isRunnerHome"}
    # Nothing else in the forest takes taps, so the area needs no picture to be found first.
    tap_zone = obj("tapZone", "RunTapZone", pos=(13, 0), components=[
        {"type": "BoxCollider2D", "size": [110, 16]},
        # A sound on every tap; taps faster than about six a second count once.
        {"type": "PointClickEventTrigger", "m_UniqueElementID": 1, "isOffStadartEvent": True,
         "isActiveOnPointerDown": True, "isPlayVoiceWrongAction": False, "actionDelay": 0.15,
         "whenPointerClick": [{"target": ref("chase"), "component": "RunnerModule",
                               "op": "Click"}]}])
    return obj("chase", "Chase", active=False, components=[module], children=[tap_zone])


def speed_bar():
    """The runner's speed at the top of the screen, a running shoe at its start."""
    return obj("speedBar", "SpeedBar", active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)],
        children=[
            obj("speedFill", "SpeedBarFill", components=[
                rect((0.5, 0.5), (600, 40)), image("#FF8A3D", radius=20, filled=True, amount=0)]),
            obj("speedShoe", "SpeedShoe", components=[
                rect((0, 0.5), (80, 80), (-20, 0)), image("#FFFFFF", sprite=PICTURES + "shoe.png")])])


def tap_hint():
    """A finger tapping beside the runner while it waits for taps."""
    return obj("tapHint", "TapHint", active=False, components=[
        rect((0.5, 0.5), (160, 160), (240, 40)), image("#FFFFFF", sprite=PICTURES + "tap.png"),
        {"type": "Animator", "controller": "anim/t3_chase_tap.controller.json"}])


def tap_controller():
    return {"layers": [{"name": "Base", "defaultState": "Tap", "states": [
        state("Tap", clip_doc={"length": 0.8, "loop": True, "curves": [
            {"path": "", "property": "scale.x", "curve": [[0, 1], [0.4, 0.8], [0.8, 1]]},
            {"path": "", "property": "scale.y", "curve": [[0, 1], [0.4, 0.8], [0.8, 1]]}]})]}]}


def chase_scene():
    children = [forest(), house(), path("runnerPath", "RunnerPath", RUNNER_PATH, 4),
                path("grandpaPath", "GrandpaPath", GRANDPA_PATH, 2), runners(), grandpa(),
                chase(), canvas("missionUI", "MissionUI", [speed_bar(), tap_hint()])]
    states = spine_characters_states() + [
        {"spineCharacterStateController": ref("grandpaFigure",
                                              "SpineCharacterNormalStateController"),
         "character": "Grandpa"}]
    return {"objects": [mission_object("anim/t3_chase.controller.json", children,
                                       character_states=states),
                        mission_camera(SKY), mission_audio()]}


# --- The scenario ----------------------------------------------------------------------------

HINT = "MissionUI/TapHint"


def stopped():
    """The runner has come to a stop half-way: a gentle correction, then how to go on (the
    reminder says it again while the child does nothing)."""
    correction = {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                  "isPlayDefaultWrongAction": True}
    return state("Stopped", [correction, instruction("t3_chase_again", 1.8)],
                 [go("Again", {"parameter": "isRunningStop", "is": False})],
                 clip(0.2, curves=[show(HINT, True)]))


def chase_controller():
    watch = [show("GrandpasHouse/Cocoa0", True, 0.6), show("GrandpasHouse/Cocoa1", True, 0.9),
             show("GrandpasHouse/Sparkles0", True, 1.0), show("GrandpasHouse/Sparkles1", True, 1.3),
             show("GrandpasHouse/Sparkles2", True, 1.6), show("MissionUI/SpeedBar", False, 0.2)]
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        state("Step1", [instruction("t3_chase_step1")], [go("Opening", exit_time=1)],
              clip(0.2, curves=[show("Chase", True), show("MissionUI/SpeedBar", True)])),
        # The opening run goes by itself; then the runner waits for the child's first tap.
        state("Opening", transitions=[go("FirstTap", "isRunningStop")]),
        state("FirstTap", transitions=[go("Running", {"parameter": "isRunningStop",
                                                      "is": False})],
              clip_doc=clip(0.2, curves=[show(HINT, True)])),
        state("Running", transitions=[go("Home", "isRunnerHome"), go("Stopped", "isRunningStop")],
              clip_doc=clip(0.2, curves=[show(HINT, False)])),
        stopped(),
        state("Again", [praise()], [go("Running", exit_time=1)], clip(0.3)),
        state("Home", [voice("t3_chase_home", 0.3)], [go("Final", exit_time=1)],
              clip(4.0, events=[{"time": 0.2, "function": "Spine_PlayCharacterState",
                                 "text": "Grandpa.Happy.false"}], curves=watch)),
    ]
    states += ending()
    machine = controller([1], states)
    machine["parameters"] += [{"name": "isRunningStop", "type": "bool"},
                              {"name": "isRunnerHome", "type": "bool"}]
    return machine


MISSIONS = {
    "t3_chase": (chase_scene, chase_controller,
                 "The forest chase: tap to run along the path to Grandpa's house while Grandpa "
                 "runs after."),
}

"""The garden path (t1_path): the child draws the path from the house to the garden by sliding a
finger over the stepping stones in order; a side path leads up to the sunflower and back. Lifting
the finger clears the path; the finished path takes the character to the garden."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from emoji import render  # noqa: E402
from kit.machines import (character, clip, controller, ending, go, instruction, next_step,  # noqa: E402
                          state, voice)
from kit.parts import mission_scene, box, circle_area, obj, picture, ref  # noqa: E402

PICTURES = "pictures/missions/t1_path/"
# The main chain from the house door to the garden gate, and the branch up from stone 4.
STONES = [(-7.4, -0.9), (-5.5, -1.9), (-3.5, -2.4), (-1.5, -1.8), (0.5, -1.0), (2.5, -0.6),
          (4.5, -1.1), (6.4, -1.7), (8.2, -1.0)]
BRANCH_FROM = 4
BRANCH = [(0, 2.1), (0, 4.2)]  # local to its stone
POINT_LAYER = 8
AREA_LAYER = 9
TOUCH_TAG = "walkingPanel"
CHARACTER_START = (-9.8, -6.6)


# The mission's three rewards, each with its own picture.
REWARDS = [("path_house", "1f3e1"), ("path_tulip", "1f337"), ("path_butterfly", "1f98b")]


def write_assets():
    for item, code in REWARDS:
        render(code, "pictures/rewards/%s.png" % item, 128)
    render("1f3e1", PICTURES + "house.png", 400)
    render("1f333", PICTURES + "tree.png", 300)
    render("1f337", PICTURES + "tulip.png", 160)
    render("1f33b", PICTURES + "sunflower.png", 220)


def stone(object_id, name, pos, color, children=(), size=(1.7, 1.25)):
    o = obj(object_id, name, pos=pos, tag=TOUCH_TAG, components=[
        {"type": "SpriteRenderer", "shape": "Ellipse", "color": color, "size": list(size),
         "sortingLayerName": "MiddleLayer", "sortingOrder": 2, "outlineColor": "#5D4037",
         "outlineWidth": 0.08},
        circle_area(0.85)], children=children)
    o["layer"] = POINT_LAYER
    return o


def path_scene():
    side = [stone("side%d" % k, "Side%d" % k, pos, "#F7DC6F70") for k, pos in enumerate(BRANCH)]
    stones = [stone("stone%d" % i, "Stone%d" % i, pos, "#A1887F70",
                    children=side if i == BRANCH_FROM else ())
              for i, pos in enumerate(STONES)]
    path = obj("path", "Path", components=[
        {"type": "PathController", "m_Camera": ref("missionCamera", "Camera"),
         "animator_parameter_OnComplete": "isPathComplete",
         "animator_parameter_OnDrawPath": "isDrawPath", "layerMask": 1 << POINT_LAYER,
         "tagTouch": TOUCH_TAG, "clearPathWhenUntouch": True},
        {"type": "PathSounds", "pointOnSound": "audio/sounds/path_point.wav",
         "pointOffSound": "audio/sounds/path_back.wav"}], children=stones)
    area = obj("drawArea", "DrawArea", tag=TOUCH_TAG, components=[
        box((26, 14)),
        {"type": "PathTouchController", "m_Camera": ref("missionCamera", "Camera"),
         "trail": ref("trail"), "layerMask": 1 << AREA_LAYER, "tagTouch": TOUCH_TAG}])
    area["layer"] = AREA_LAYER
    trail = obj("trail", "Trail", pos=(-30, 0), components=[
        {"type": "TrailRenderer", "time": 0.7, "minVertexDistance": 0.08, "startWidth": 0.45,
         "endWidth": 0.05, "startColor": "#FFD54FE0", "endColor": "#FFD54F00",
         "sortingLayerName": "FrontLayer", "sortingOrder": 5}])
    scenery = [
        obj("house", "House", pos=(-9.6, 1.6), components=[
            picture(PICTURES + "house.png", (5.0, 5.0), "MiddleLayer", 0)]),
        obj("garden", "Garden", pos=(9.6, 1.8), components=[
            picture(PICTURES + "tree.png", (4.2, 4.2), "MiddleLayer", 0)],
            children=[obj("tulip%d" % i, "Tulip%d" % i, pos=(x, -2.2), components=[
                picture(PICTURES + "tulip.png", (1.3, 1.3), "MiddleLayer", 1)])
                for i, x in enumerate((-1.6, 0.0, 1.6))]),
        obj("sunflower", "Sunflower", pos=(STONES[BRANCH_FROM][0], STONES[BRANCH_FROM][1] + 5.9),
            components=[picture(PICTURES + "sunflower.png", (1.9, 1.9), "MiddleLayer", 1)]),
    ]
    return mission_scene("anim/t1_path.controller.json", scenery + [area, path, trail], [],
                         "#E3F4D7", "#B5D99C", characters_at=CHARACTER_START)


def path_controller():
    walk = [{"path": "Characters", "property": "position.x",
             "curve": [[0, CHARACTER_START[0]], [4.0, 7.8]]}]
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        state("Step1", [instruction("t1_path_step1")], [go("Step1Wait", exit_time=1)],
              clip(0.2, events=[character("Stand")])),
        state("Step1Wait", transitions=[go("Step1Done", "isPathComplete"),
                                        go("Drawing", "isDrawPath")]),
        # While the finger draws from the house; lifting it before the garden clears the path.
        state("Drawing", transitions=[go("Step1Done", "isPathComplete"),
                                      {"to": "Lifted", "conditions": [{"parameter": "isDrawPath", "is": False}]}]),
        state("Lifted", [voice("t1_path_lifted")], [go("Step1Wait", exit_time=1)],
              clip(0.5, events=[character("Sad.false")])),
        state("Step1Done", [next_step(2), voice("t1_path_done"),
                            {"type": "AnimatorStepComplete", "message": "path"}],
              [go("Final", exit_time=1)],
              clip(4.5, events=[character("Walk"), character("Happy.false", 4.1)], curves=walk)),
    ]
    states += ending()
    params = controller([], states)
    params["parameters"] += [{"name": "isPathComplete", "type": "bool"},
                             {"name": "isDrawPath", "type": "bool"}]
    return params


MISSIONS = {
    "t1_path": (path_scene, path_controller,
                "The garden path: slide a finger over the stones from the house to the garden."),
}

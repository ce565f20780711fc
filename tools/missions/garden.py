"""The garden (t1_garden): bushes open a few at a time showing a berry or another thing; the
child taps the berries until five are picked. Then it rains: holding a finger on the screen, the
child moves the leaf cup under the drops until it is full, and the full cup goes home to water
the flowers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from emoji import render  # noqa: E402
from kit.machines import (character, clip, controller, ending, go, instruction, next_step,  # noqa: E402
                          reset_flags, show, state, voice)
from kit.output import write  # noqa: E402
from kit.parts import mission_scene, obj, picture, progress_bar, ref  # noqa: E402

PICTURES = "pictures/missions/t1_garden/"
BUSH_CONTROLLER = "anim/t1_garden_bush.controller.json"
BERRIES_TO_WIN = 5
DROPS_TO_FILL = 5
BUSH_X = [-5.2, -2.0, 1.2, 4.4, 7.6]
OTHERS = [("mushroom", "1f344", 1.0), ("snail", "1f40c", 1.0), ("ladybug", "1f41e", 0.8),
          ("leaf", "1f342", 0.9)]
OPEN_TIME = 2.6


# The mission's three rewards, each with its own picture.
REWARDS = [("garden_strawberry", "1f353"), ("garden_sunflower", "1f33b"),
           ("garden_ladybug", "1f41e")]


def write_assets():
    for item, code in REWARDS:
        render(code, "pictures/rewards/%s.png" % item, 128)
    render("1f353", PICTURES + "berry.png", 160)
    for name, code, _ in OTHERS:
        render(code, PICTURES + name + ".png", 160)
    render("1f4a7", PICTURES + "drop.png", 96)
    render("1f343", PICTURES + "leaves.png", 160)
    render("2601", PICTURES + "cloud.png", 300)
    render("1f33b", PICTURES + "sunflower.png", 200)
    write(BUSH_CONTROLLER, bush_controller(), "A berry bush: its leaves part and close again.",
          "tools/missions/generate.py")


def sprite(color, size, order, shape="Ellipse", outline=None):
    s = {"type": "SpriteRenderer", "shape": shape, "color": color, "size": list(size),
         "sortingLayerName": "MiddleLayer", "sortingOrder": order}
    if outline:
        s.update({"outlineColor": outline, "outlineWidth": 0.08})
    return s


def bush(i, x):
    name = "Bush%d" % i
    leaves = [obj("b%dleafL" % i, "LeafLeft", pos=(-0.5, 0), components=[
                  sprite("#2E8B3E", (1.5, 2.3), 5, outline="#1E5E2A")]),
              obj("b%dleafR" % i, "LeafRight", pos=(0.5, 0), components=[
                  sprite("#37A24B", (1.5, 2.3), 6, outline="#1E5E2A")])]
    return obj("bush%d" % i, name, pos=(x, -1.2), components=[
        sprite("#1F6F30", (3.0, 2.8), 2),
        {"type": "BoxCollider2D", "size": [2.8, 2.8]},
        {"type": "Animator", "controller": BUSH_CONTROLLER},
        {"type": "BushElement"}],
        children=[obj("b%dcontent" % i, "Content", children=[
            obj("b%dberry" % i, "Berry", active=False, components=[
                picture(PICTURES + "berry.png", (1.5, 1.5), "MiddleLayer", 4),
                {"type": "BoxCollider2D", "size": [1.5, 1.5]}]),
            obj("b%dother" % i, "Other", active=False, components=[
                picture(PICTURES + "mushroom.png", (1.5, 1.5), "MiddleLayer", 4),
                {"type": "BoxCollider2D", "size": [1.5, 1.5]}])]),
            obj("b%dleaves" % i, "Leaves", children=leaves)])


def leaf_curve(side, opened):
    closed = -0.5 if side == "Left" else 0.5
    wide = -1.6 if side == "Left" else 1.6
    path = "Leaves/Leaf" + side
    if not opened:
        return {"path": path, "property": "position.x", "curve": [[0, closed], [0.2, closed]]}
    return {"path": path, "property": "position.x",
            "curve": [[0, closed], [0.25, wide], [OPEN_TIME - 0.3, wide], [OPEN_TIME, closed]]}


def bush_controller():
    return {
        "parameters": [{"name": "Click", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Closed", "states": [
            state("Closed", clip_doc=clip(0.2, curves=[leaf_curve("Left", False),
                                                       leaf_curve("Right", False)])),
            # Leaving the open state (in time, or at a press) closes the bush.
            state("Open", [{"type": "AnimatorExitState"}],
                  [go("Closed", "Click"), go("Closed", exit_time=1)],
                  clip(OPEN_TIME, curves=[leaf_curve("Left", True), leaf_curve("Right", True)])),
        ]}],
    }


def garden_scene():
    bushes = [bush(i + 1, x) for i, x in enumerate(BUSH_X)]
    things = [obj("thing_" + name, "Thing_" + name, active=False, scale=scale, components=[
        picture(PICTURES + name + ".png", (1.5, 1.5), "MiddleLayer", 4)])
        for name, _, scale in OTHERS]
    berries = obj("berries", "Berries", components=[
        {"type": "BerriesManager", "correctActionsToWin": BERRIES_TO_WIN,
         "correctElement": PICTURES + "berry.png", "correctChance": 0.5,
         "wrongElements": [ref("thing_" + name) for name, _, _ in OTHERS],
         "startDelay": 1.5, "openDelay": OPEN_TIME + 0.3, "maxOpenedLeafPerStep": 3,
         "bushElements": [ref("bush%d" % (i + 1), "BushElement") for i in range(len(BUSH_X))]}],
        children=bushes + things)

    drop = obj("drop", "Drop", active=False, tag="waterdrop", components=[
        picture(PICTURES + "drop.png", (0.9, 0.9), "MiddleLayer", 8),
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0.15},
        {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True}])
    rain = obj("rain", "Rain", active=False, components=[
        {"type": "FillTheCup", "spawnSpeed": 1.8, "startDelay": 1.2, "spawnWater": ref("drop"),
         "mass": [0.2, 0.5], "water_dropzone": ref("dropZone", "BoxCollider2D"),
         "water_destroyzone": ref("destroyZone", "BoxCollider2D")}],
        children=[
            drop,
            obj("dropZone", "DropZone", pos=(0, 5.6), components=[
                {"type": "BoxCollider2D", "size": [17, 0.5], "isTrigger": True}]),
            obj("destroyZone", "DestroyZone", pos=(0, -8.5), components=[
                {"type": "BoxCollider2D", "size": [40, 1], "isTrigger": True}]),
            obj("clouds", "Clouds", pos=(0, 5.9), children=[
                obj("cloud%d" % k, "Cloud%d" % k, pos=(x, 0), components=[
                    picture(PICTURES + "cloud.png", (3.6, 3.6), "BackLayer", 2)])
                for k, x in enumerate((-7, -2.4, 2.4, 7))]),
        ])
    cup = obj("cup", "Cup", components=[
        {"type": "BoxCollider2D", "size": [2.8, 2.6], "offset": [0, 0.1], "isTrigger": True},
        {"type": "LeafCupController", "m_Camera": ref("missionCamera", "Camera"),
         "waterInCup": ref("water"), "waterStart": -1.3, "waterEnd": -0.05,
         "countWaterDrops": DROPS_TO_FILL, "dumpSpeed": 0.15}],
        children=[
            obj("cupBack", "CupBack", pos=(0, -0.6), components=[
                sprite("#7CC576", (2.6, 3.2), 6, "RoundedRectangle", "#3E7B3A")]),
            obj("water", "Water", pos=(0, -1.3), components=[
                sprite("#4FC3F7", (2.3, 1.6), 7, "RoundedRectangle")]),
            obj("cupFront", "CupFront", pos=(0, -1.25), components=[
                sprite("#58B368", (2.7, 1.9), 9, "RoundedRectangle", "#3E7B3A")],
                children=[obj("cupLeaf", "Leaf", pos=(0, 0), components=[
                    picture(PICTURES + "leaves.png", (1.4, 1.4), "MiddleLayer", 10)])]),
        ])
    cup_home = obj("cupHome", "CupHome", pos=(-5.0, -3.2), active=False, children=[cup])
    flowers = obj("flowers", "Flowers", pos=(-1.5, -4.2), active=False, scale=0.2, children=[
        obj("flower%d" % k, "Flower%d" % k, pos=(x, 0), components=[
            picture(PICTURES + "sunflower.png", (2.2, 2.2), "MiddleLayer", 3)])
        for k, x in enumerate((-1.2, 1.2, 3.6))])
    return mission_scene("anim/t1_garden.controller.json", [berries, rain, cup_home, flowers],
                         [progress_bar(BERRIES_TO_WIN)], "#E6F6FF", "#9ED39A")


def picking_step(step, key, done):
    """An instruction, then a wait in which every action's pulse is taken up, until the count."""
    wait = "Step%dWait" % step
    target = BERRIES_TO_WIN if step == 1 else DROPS_TO_FILL
    return [
        state("Step%d" % step, [instruction(key)], [go(wait, exit_time=1)],
              clip(0.2, events=[character("Stand")])),
        state(wait, transitions=[go(done, ("CompleteAction", target)),
                                 go("Step%dAction" % step, "isActionAnyElement")]),
        state("Step%dAction" % step, [reset_flags()], [go(wait, exit_time=1)], clip(0.1)),
    ]


def garden_controller():
    grow = [{"path": "Flowers", "property": axis, "curve": [[0, 0.2], [1.5, 1.0]]}
            for axis in ("scale.x", "scale.y")]
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    states += picking_step(1, "t1_garden_step1", "Step1Done")
    states += [
        state("Step1Done", [next_step(2), {"type": "AnimatorStepComplete", "message": "berries"}],
              [go("Step2", ("ScenarioStep", 2), exit_time=1)],
              clip(1.2, events=[character("Happy.false")],
                   # The water rising in the cup shows the rain's progress.
                   curves=[show("Berries", False, 1.0), show("MissionUI/ProgressBar", False, 1.0),
                           show("Rain", True, 1.0),
                           show("CupHome", True, 1.0)])),
    ]
    states += picking_step(2, "t1_garden_step2", "Step2Done")
    states += [
        state("Step2Done", [next_step(3), voice("t1_garden_done"),
                            {"type": "AnimatorStepComplete", "message": "cup"}],
              [go("Final", exit_time=1)],
              clip(3.5, events=[character("Happy.false", 1.5)],
                   curves=[show("Rain", False), show("Flowers", True, 1.2)] +
                          [dict(c, curve=[[t + 1.2, v] for t, v in c["curve"]]) for c in grow])),
    ]
    states += ending()
    return controller([], states)


MISSIONS = {
    "t1_garden": (garden_scene, garden_controller,
                  "The garden: pick the berries among other things, then catch the rain drops "
                  "in a leaf cup."),
}

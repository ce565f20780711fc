"""Find the toys (t1_find): the board shows three toys at the top and hides them, in a random
order, among other things in a grid; each one found goes onto the found-items column. Then the
child taps the rocket (or its launch box, a tap relay) and watches the fireworks."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from emoji import render  # noqa: E402
from kit.machines import (character, clip, controller, drag_step, ending, go, instruction,  # noqa: E402
                          next_step, show, state)
from kit.parts import box, image, mission_scene, obj, picture, progress_bar, rect, ref  # noqa: E402

PICTURES = "pictures/missions/t1_find/"
# The toys to find (three of them, chosen at random at every start) and the other things.
TOYS = [("teddy", "1f9f8"), ("ball", "26bd"), ("car", "1f697"), ("kite", "1fa81"),
        ("yoyo", "1fa80"), ("duck", "1f986")]
OTHERS = [("drum", "1f941"), ("robot", "1f916"), ("train", "1f682"), ("balloon", "1f388"),
          ("puzzle", "1f9e9"), ("dice", "1f3b2"), ("rocket", "1f680")]
FIND = 3
GRID = 9
CELL = 180
ROCKET_ID = 4


# The mission's three rewards, each with its own picture.
REWARDS = [("find_kite", "1fa81"), ("find_yoyo", "1fa80"), ("find_duck", "1f986")]


def write_assets():
    for item, code in REWARDS:
        render(code, "pictures/rewards/%s.png" % item, 128)
    for name, code in TOYS + OTHERS:
        render(code, PICTURES + name + ".png", 150)
    render("1f4e6", PICTURES + "launch_box.png", 256)


def cell(object_id, name, position, size, tap=False, picture_active=True):
    """A board cell: a white tile with the picture inside (the picture takes the taps)."""
    pic_components = [rect((0.5, 0.5), (150, 150)),
                      {"type": "Image", "color": "#FFFFFF", "raycastTarget": tap}]
    if tap:
        pic_components.append({"type": "PointClickEventTrigger", "isWrongElement": True,
                               "actionDelay": 0.4})
    container = {"type": "UIElementContainer", "spriteImage": ref(object_id + "Pic", "Image")}
    if tap:
        container["pointClickEventTrigger"] = ref(object_id + "Pic", "PointClickEventTrigger")
    return obj(object_id, name, components=[
        rect((0.5, 0.5), (size, size), position), image("#FFFFFFE6", radius=28), container],
        children=[obj(object_id + "Pic", "Picture", active=picture_active,
                      components=pic_components)])


def find_scene():
    shown = [cell("shown%d" % i, "Shown%d" % i, ((i - 2) * 220, 0), 190) for i in range(1, FIND + 1)]
    show_panel = obj("showPanel", "ShowPanel", components=[
        rect((0.5, 1), (720, 220), (0, -215)), image("#FFF3C4F0", radius=36)], children=shown)
    # The grid's cells: the first three get the toys to find, wherever the shuffle puts them.
    cells = [cell("cell%d" % i, "Cell%d" % i, (0, 0), CELL, tap=True) for i in range(1, GRID + 1)]
    grid = obj("grid", "Grid", components=[
        rect((0.5, 0.5), (3 * CELL + 2 * 24, 3 * CELL + 2 * 24), (60, -150)),
        {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [24, 24],
         "constraint": "FixedColumnCount", "constraintCount": 3}], children=cells)
    found = [cell("found%d" % i, "Found%d" % i, (0, (2 - i) * 200), 170, picture_active=False)
             for i in range(1, FIND + 1)]
    holder = obj("holder", "FoundPanel", components=[
        rect((1, 0.5), (230, 640), (-190, -150)), image("#D6F5D6F0", radius=36)], children=found)
    # The found toys also sit on the shelf behind the character once the board is done.
    shelf = obj("shelf", "ToyShelf", pos=(-6.5, -1.2), active=False, components=[
        {"type": "SpriteRenderer", "shape": "RoundedRectangle", "color": "#B9770E",
         "size": [5.2, 0.4], "sortingLayerName": "MiddleLayer", "sortingOrder": 1}],
        children=[obj("shelfToy%d" % i, "Toy%d" % i, pos=((i - 2) * 1.6, 0.85), components=[
            picture(PICTURES + "teddy.png", (1.3, 1.3), "MiddleLayer", 2)])
            for i in range(1, FIND + 1)])
    board = obj("board", "Board", components=[
        rect((0.5, 0.5), (1920, 1080)),
        {"type": "RandomElements",
         "upPanel": ref("showPanel"), "requiredElements": [ref("shown%d" % i, "UIElementContainer") for i in range(1, FIND + 1)],
         "middlePanel": ref("grid"), "elementsToChoose": [ref("cell%d" % i, "UIElementContainer") for i in range(1, GRID + 1)],
         "holderPanel": ref("holder"), "chosenElements": [ref("found%d" % i, "UIElementContainer") for i in range(1, FIND + 1)],
         "outerHolderPanel": ref("shelf"),
         "correctElementsArray": [PICTURES + n + ".png" for n, _ in TOYS],
         "wrongElementsArray": [PICTURES + n + ".png" for n, _ in OTHERS],
         "correctElementsCount": FIND}],
        children=[show_panel, grid, holder])

    rocket = obj("rocket", "Rocket", pos=(2.0, -2.2), active=False, components=[
        picture(PICTURES + "rocket.png", (2.2, 2.2), "MiddleLayer", 4), box((2.2, 2.4)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": ROCKET_ID, "actionDelay": 0.5}])
    launch_box = obj("launchBox", "LaunchBox", pos=(2.0, -4.6), active=False, components=[
        picture(PICTURES + "launch_box.png", (3.2, 3.2), "MiddleLayer", 3), box((3.2, 2.6)),
        {"type": "RemoteSelect", "inspectedController": ref("rocket", "PointClickEventTrigger")}])
    fireworks = obj("fireworks", "Fireworks", active=False, components=[
        {"type": "Fireworks", "launch_VFX": ref("fwRocket", "ParticleSystem"),
         "blow_VFX": ref("fwBurst", "ParticleSystem"), "shotCount": 3,
         "shot_SFX": "audio/sounds/firework_launch.wav",
         "blow_SFX": ["audio/sounds/firework_burst1.wav", "audio/sounds/firework_burst2.wav"]}],
        children=[
            obj("fwRocket", "RocketTrail", pos=(2.0, -1.0), components=[
                {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.2,
                 "emissionRate": 0, "bursts": [{"time": 0, "count": 1}], "startLifetime": 1.0,
                 "startSpeed": 5.5, "startSize": 0.45, "startColor": "#FFE066", "direction": 90,
                 "spread": 4, "sortingLayerName": "FrontLayer", "sortingOrder": 10},
                {"type": "ParticleSystemCallback"},
                {"type": "AudioSource", "playOnAwake": False, "output": "audio/mixer.json#Sound"}]),
            obj("fwBurst", "Burst", pos=(2.0, 4.3), components=[
                {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.1,
                 "emissionRate": 0, "bursts": [{"time": 0, "count": 90}],
                 "startLifetime": [0.9, 1.4], "startSpeed": [1.0, 4.5], "startSize": [0.3, 0.6],
                 "startColor": "#FF5DA2", "colorOverLifetime": True, "endColor": "#FFD70000",
                 "gravityModifier": 0.15, "spread": 360, "sortingLayerName": "FrontLayer",
                 "sortingOrder": 11},
                {"type": "AudioSource", "playOnAwake": False, "output": "audio/mixer.json#Sound"}]),
        ])
    ui = [progress_bar(FIND), board]
    return mission_scene("anim/t1_find.controller.json", [shelf, rocket, launch_box, fireworks], ui,
                         "#E8F0FF", "#C9D6F2")


def find_controller():
    items = [(i, "MissionUI/Board/Grid/Cell%d/Picture" % i,
              "MissionUI/Board/FoundPanel/Found%d/Picture" % i) for i in range(1, FIND + 1)]
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    states += drag_step(1, "t1_find_step1", items, "Step1Done")
    states += [
        state("Step1Done", [next_step(2), {"type": "AnimatorStepComplete", "message": "found"}],
              [go("Step2", ("ScenarioStep", 2), exit_time=1)],
              clip(1.6, events=[character("Happy.false")],
                   curves=[show(found, True) for _, _, found in items] +
                          [show(picked, False) for _, picked, _ in items] + [show("MissionUI/Board", False, 1.2), show("MissionUI/ProgressBar", False, 1.2),
                           show("ToyShelf", True, 1.2), show("Rocket", True, 1.2),
                           show("LaunchBox", True, 1.2)])),
        state("Step2", [instruction("t1_find_step2")], [go("Step2Wait", exit_time=1)],
              clip(0.2, events=[character("Stand")])),
        state("Step2Wait", transitions=[go("Launch", "isCorrectAction_%d" % ROCKET_ID)]),
        # The launch box lights up white as the rocket leaves it, then fades away.
        state("Launch", [next_step(3), {"type": "AnimatorStepComplete", "message": "fireworks"},
                         {"type": "AnimatorRendererFlash", "path": "LaunchBox",
                          "fadeAway": True}],
              [go("Final", exit_time=1)],
              clip(5.5, events=[character("Jump.false", 1.0), character("Happy.false", 3.0)],
                   curves=[show("Rocket", False), show("Fireworks", True)])),
    ]
    states += ending("t1_find_end")
    return controller(list(range(1, FIND + 1)) + [ROCKET_ID], states)


MISSIONS = {
    "t1_find": (find_scene, find_controller,
                "Find the toys shown at the top among the others on a random board; then the "
                "fireworks."),
}

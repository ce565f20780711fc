"""The lighthouse theme's fishing mission: rod fishing from the boat, float fishing, landing the
big fish, then sailing out to the one who fell into the water and pulling them back on the line.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402
from kit.machines import (character, clip, controller, ending, go, instruction,  # noqa: E402
                          next_step, praise, show, state)
from kit.output import content_path, write  # noqa: E402
from kit.png import write_png  # noqa: E402
from kit.parts import (CHARACTER_STATES, FAMILY, box, canvas, circle_area,  # noqa: E402
                       figure, image, mission_audio, mission_call, mission_camera, mission_object,
                       obj, picture, progress_bar, rect, ref, shape)

MISSION = "t2_fishing"
PICTURES = "pictures/missions/t2_fishing/"
SPLASH = "audio/sounds/splash.wav"
REEL = "audio/sounds/reel.wav"
FLOAT_MACHINE = "anim/fishing_float.controller.json"
BIG_FISH = "skeletons/bigfish.json"

# Art: (code point, file, pixel size).
ART = [("1f41f", "fish_blue.png", 160), ("1f420", "fish_tropical.png", 160),
       ("1f421", "fish_puffer.png", 160), ("1f462", "boot.png", 200), ("1f6df", "ring.png", 200),
       ("1f41f", "bigfish.png", 440), ("1f31e", "sun.png", 300)]
REWARDS = [("1f3a3", "t2_fishing_1.png"), ("1f420", "t2_fishing_2.png"), ("1f6df", "t2_fishing_3.png")]

# Tuning: three quick taps a second win every pulling game (the tests hold the same values).
BIG_FISH_INCREASE, BIG_FISH_DECREASE = 6, 0.1
RESCUE_INCREASE, RESCUE_DECREASE, RESCUE_VELOCITY = 0.08, 0.1, 0.6

SURFACE = 0.8          # the water line
WATER = "#3A8FD0"
ROD_TIP = (-4.8, 4.8)  # where the line leaves the rod
BOAT = (-8.5, 0.6)
FALLEN = (7.0, -0.64)  # waist deep, right of the boat


def write_assets():
    for code, name, size in ART:
        render(code, PICTURES + name, size)
    for code, name in REWARDS:
        render(code, "pictures/rewards/" + name, 256)
    write_hull(PICTURES + "hull.png")
    write_rod(PICTURES + "rod.png")
    write(BIG_FISH, big_fish_skeleton(), "The big fish of " + MISSION + ".",
          "tools/missions/generate.py")
    write(FLOAT_MACHINE, float_machine(), "A fishing float: calm, biting, caught.",
          "tools/missions/generate.py")


# Flat pictures rather than shapes: a picture that is not turned is the cheapest thing to draw.
HULL_SIZE = (6.0, 1.5)    # world units; 100 pixels a unit
ROD_FROM = (-0.75, 1.0)   # the hands, in the boat's frame


def write_hull(relative):
    w, h = HULL_SIZE

    def pixel(x, y):
        # A trapezoid, wider at the top, with a darker rim and a stripe.
        inset = (1 - y) * 0.8 / w
        if x < inset or x > 1 - inset:
            return (0, 0, 0, 0)
        edge = min(x - inset, 1 - inset - x) * w
        if edge < 0.08 or y < 0.08 / h or y > 1 - 0.08 / h:
            return (93, 46, 15, 255)
        if 0.55 < y < 0.68:
            return (245, 245, 245, 255)
        return (160, 82, 45, 255)
    write_png(content_path(relative), int(w * 100), int(h * 100), pixel)


def write_rod(relative):
    tip = (ROD_TIP[0] - BOAT[0], ROD_TIP[1] - BOAT[1])
    x0, y0 = ROD_FROM
    w, h = tip[0] - x0, tip[1] - y0

    def pixel(x, y):
        # Distance from the rod's line, tapering from the hands to the tip.
        px, py = x * w, y * h
        t = max(0.0, min(1.0, (px * w + py * h) / (w * w + h * h)))
        dx, dy = px - t * w, py - t * h
        width = 0.07 - 0.04 * t
        return (110, 59, 31, 255) if dx * dx + dy * dy < width * width else (0, 0, 0, 0)
    write_png(content_path(relative), int(w * 100), int(h * 100), pixel)


# --- The big fish and the floats ------------------------------------------------------------

def keys(values, curve="smooth"):
    return [{"time": t, "value": v, "curve": curve} for t, v in values]


def big_fish_skeleton():
    return {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [{"name": "body", "bone": "body", "attachment": "fish"}],
        # It fights by tugging and swelling, not by turning: a turned picture costs far more to
        # draw. Only the throw turns it over.
        "skins": {"default": {"body": {"fish": {"type": "picture", "picture": PICTURES + "bigfish.png",
                                                 "size": [4.4, 4.4]}}}},
        "animations": {
            "idle": {"duration": 2, "bones": {"body": {
                "translate": keys([(0, [0, 0]), (1, [0, -0.15]), (2, [0, 0])])}}},
            # Fighting on the line: quick turns and tugs.
            "action": {"duration": 0.5, "bones": {"body": {
                "scale": keys([(0, [1, 1]), (0.25, [1.08, 0.94]), (0.5, [1, 1])]),
                "translate": keys([(0, [0.35, 0]), (0.25, [-0.35, 0.12]), (0.5, [0.35, 0])])}}},
            # Out of the water in an arc, turning over, into the boat.
            "throw": {"duration": 1.3, "bones": {"body": {
                "translate": keys([(0, [0, 0]), (0.6, [-6, 7]), (1.3, [-10.5, 4.2])]),
                "rotate": keys([(0, 0), (0.6, 200), (1.3, 360)]),
                "scale": keys([(0, 1), (0.6, 0.7), (1.3, 0.4)])}}},
        },
    }


def float_machine():
    bob = [[0, 0], [0.2, -0.35], [0.4, 0.05], [0.6, -0.35], [0.8, 0.05], [1.0, -0.35],
           [1.2, 0.05], [1.4, -0.35], [1.6, 0.05], [1.8, -0.35], [2.0, 0.05], [2.2, -0.35],
           [2.5, 0]]
    calm = {"length": 2.0, "loop": True,
            "curves": [{"path": "Bobber", "property": "position.y", "curve": [[0, 0], [1, -0.06], [2, 0]]}]}
    biting = {"length": 2.5, "loop": False, "curves": [
        {"path": "Bobber", "property": "position.y", "curve": bob},
        {"path": "Ripple", "property": "active", "curve": [[0, 1], [2.49, 1], [2.5, 0]]}]}
    caught = {"length": 1.2, "loop": False, "curves": [
        {"path": "Fish", "property": "active", "curve": [[0, 1], [1.19, 1], [1.2, 0]]},
        {"path": "Fish", "property": "position.y", "curve": [[0, 0], [0.5, 2.4], [1.2, 1.2]]},
        {"path": "Ripple", "property": "active", "curve": [[0, 0], [0.01, 0]]}]}
    return {
        "parameters": [{"name": "Action", "type": "trigger"}, {"name": "Catch", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Calm", "states": [
            {"name": "Calm", "clip": calm, "transitions": [go("Action", "Action")]},
            {"name": "Action", "clip": biting,
             "transitions": [go("Caught", "Catch"), go("Calm", exit_time=1)]},
            {"name": "Caught", "clip": caught, "transitions": [go("Calm", exit_time=1)]}]}],
    }


# --- The scene -------------------------------------------------------------------------------

def variants(group_id, names, animation, active_first=True):
    """One figure per playable character (by index), only the chosen one shown."""
    children = []
    for i, (name, skeleton) in enumerate(names):
        children.append(obj("%s%d" % (group_id, i), name, active=(i == 0 and active_first),
                            components=[figure(name, skeleton, "FrontLayer", 2, animation),
                                        {"type": "SpineCharacterNormalStateController",
                                         "isPlayable": True, "NormalStates": CHARACTER_STATES}]))
    return children


def sky():
    # The water is the camera's own background and the sky a band above it: full-screen pictures
    # would only cost drawing time.
    return obj("backdrop", "Backdrop", components=[box((60, 30))],
        children=[
            obj("sun", "Sun", pos=(9.5, 5.2), components=[picture(PICTURES + "sun.png", (2.4, 2.4), "BackLayer", -18)]),
            obj("sky", "Sky", pos=(0, SURFACE + 3.5), components=[shape("Rectangle", "#BFE6FF", (30, 7), "BackLayer", -20)]),
            obj("sand", "Sand", pos=(0, -7.2), components=[shape("Rectangle", "#E9C98B", (60, 1.6), "BackLayer", -9)]),
        ])


def fish_template(object_id, name, art, facing_right=False):
    """A fish swims head first: pictures drawn facing right are mirrored to face left."""
    return obj(object_id, name, active=False, components=[
        dict(picture(PICTURES + art, (1.6, 1.6), "MiddleLayer", 4), flipX=facing_right),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(0.6)])


def rod_game():
    hook = obj("hook", "Hook", pos=(ROD_TIP[0], 2.6), components=[
        shape("Circle", "#7F8C8D", (0.35, 0.35), "MiddleLayer", 6, outline="#2C3E50"),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(0.6),
        {"type": "HookCatchFish", "pole": ref("rodGame", "FishingPoleController")}],
        children=[obj("caught", "CaughtFish", pos=(0, -0.7), components=[
            dict(picture(PICTURES + "fish_blue.png", (1.6, 1.6), "MiddleLayer", 7), enabled=False)])])
    line = obj("line", "Line", components=[
        {"type": "LineRenderer", "useWorldSpace": True, "width": 0.05, "color": "#2C3E50",
         "sortingLayerName": "MiddleLayer", "sortingOrder": 5}])
    marks = [obj("hookTop", "HookTop", pos=(ROD_TIP[0], 0.0)),
             obj("hookLow", "HookLow", pos=(ROD_TIP[0], -5.2)),
             obj("hookRise", "HookRise", pos=(ROD_TIP[0], 2.6))]
    fishermen = [{"character": ref("v%d" % i, "SkeletonAnimation"), "idleFishing": "sit",
                  "getOutFish": "wave", "happyOnFinish": "happy"} for i in range(len(FAMILY))]
    return obj("rodGame", "RodGame", components=[
        {"type": "FishingPoleController", "fishercats": fishermen, "fiber": ref("line", "LineRenderer"),
         "hook": ref("hook"), "fiberDot": [ref("rodTip")] * len(FAMILY), "fallHookSpeed": 1.2,
         "correctionStep": 0.08, "riseUpSpeed": 3, "topPosition": ref("hookTop"),
         "lowPosition": ref("hookLow"), "riseUpPosition": ref("hookRise"),
         "catchFishSprite": ref("caught", "SpriteRenderer"), "velocity": 8}],
        children=[hook, line] + marks)


def water():
    spawns = [("spawn1", (13, -1.3), True), ("spawn2", (-13, -3.2), False), ("spawn3", (13, -5.2), True)]
    points = [obj(i, "SpawnPoint", pos=pos, components=[
        dict(shape("Circle", "#00000000", (0.1, 0.1), "BackLayer", -10), flipX=flip)])
        for i, pos, flip in spawns]
    templates = [fish_template("fishA", "Fish", "fish_blue.png"),
                 fish_template("fishB", "Fish", "fish_tropical.png"),
                 fish_template("fishC", "Fish", "fish_puffer.png", facing_right=True)]
    return obj("water", "Water", pos=(0, SURFACE - 4), components=[
        box((28, 8), trigger=True),
        {"type": "FishSpawner", "m_Fishs": [ref(t["id"]) for t in templates],
         "m_SpawnPositions": [ref(i) for i, _, _ in spawns], "startSpawnDelay": 0.5,
         "spawnBetweenDelay": [1.6, 2.6], "minFishSpeed": 1.6, "maxFishSpeed": 2.6},
        {"type": "FishingHoldArea", "pole": ref("rodGame", "FishingPoleController")}],
        # Children sit in the water's own frame, whose centre is 4 below the surface.
        children=[dict(p, position=[p["position"][0], p["position"][1] - SURFACE + 4]) for p in points]
        + templates + [dict(rod_game(), position=[0, 4 - SURFACE])])


def boat():
    hull = picture(PICTURES + "hull.png", HULL_SIZE, "FrontLayer", 6)
    tip = (ROD_TIP[0] - BOAT[0], ROD_TIP[1] - BOAT[1])
    rod = picture(PICTURES + "rod.png", (tip[0] - ROD_FROM[0], tip[1] - ROD_FROM[1]), "FrontLayer", 4)
    rod_centre = ((tip[0] + ROD_FROM[0]) / 2, (tip[1] + ROD_FROM[1]) / 2)
    characters = obj("characters", "Characters", pos=(-0.9, -0.35), scale=0.55,
                     children=variants("v", FAMILY, "sit"))
    return obj("boat", "Boat", pos=BOAT, children=[
        obj("hull", "Hull", pos=(0, -0.25), components=[hull]),
        characters,
        obj("rod", "Rod", pos=rod_centre, components=[rod]),
        obj("rodTip", "RodTip", pos=tip),
        obj("fishInBoat", "FishInBoat", pos=(1.5, 0.7), active=False, scale=0.45, components=[
            picture(PICTURES + "bigfish.png", (1.8, 1.8), "FrontLayer", 5)]),
        obj("lineStart", "LineStart", pos=(2.6, 0.4), components=[
            {"type": "LineRenderer", "useWorldSpace": True, "width": 0.06, "color": "#F5F5F5",
             "sortingLayerName": "FrontLayer", "sortingOrder": 7},
            {"type": "FishingLineToPapa", "targetPoint": ref("ring")}], active=False),
    ])


def floats():
    spots = [(-1.5, SURFACE), (3.0, SURFACE), (7.5, SURFACE)]
    children = []
    for i, (x, y) in enumerate(spots, 1):
        children.append(obj("float%d" % i, "Float%d" % i, pos=(x, y), components=[
            {"type": "Animator", "controller": FLOAT_MACHINE}, circle_area(1.0, trigger=False),
            {"type": "FishingFloat", "fishPlace": ref("floatFish%d" % i, "SpriteRenderer")}],
            children=[
                obj("bobber%d" % i, "Bobber", components=[
                    shape("Circle", "#E74C3C", (0.8, 0.8), "MiddleLayer", 5, outline="#922B21")],
                    children=[obj("bobberTop%d" % i, "Top", pos=(0, 0.5), components=[
                        shape("Circle", "#FDFEFE", (0.45, 0.45), "MiddleLayer", 6, outline="#922B21")])]),
                obj("ripple%d" % i, "Ripple", pos=(0, -0.3), active=False, components=[
                    shape("Ellipse", "#FFFFFF00", (2.0, 0.5), "MiddleLayer", 4, outline="#FFFFFF",
                          width=0.08)]),
                obj("floatFish%d" % i, "Fish", active=False, components=[
                    picture(PICTURES + "fish_blue.png", (1.6, 1.6), "MiddleLayer", 7)]),
            ]))
    manager = {"type": "FishingManager", "scenarioStep": 2,
               "fishingFloats": [ref("float%d" % i, "FishingFloat") for i in range(1, 4)],
               "fishSprites": [PICTURES + n for n in ("fish_blue.png", "fish_tropical.png", "fish_puffer.png")],
               "delay": 3}
    boot = obj("boot", "Boot", pos=(-4.2, SURFACE - 0.1), components=[
        picture(PICTURES + "boot.png", (1.8, 1.8), "MiddleLayer", 5), circle_area(1.0, trigger=False),
        {"type": "PointClickEventTrigger", "isWrongElement": True, "isPlayVoiceWrongAction": True,
         "actionDelay": 0.75,
         "whenPointerClick": [mission_call("Spine_PlayCharacterState", "All.Sad.false")]}])
    return [obj("floats", "Floats", active=False, components=[manager], children=children),
            dict(boot, active=False)]


def tap_area(object_id, name, actions, extra=()):
    """The water the child taps in the pulling games, clear of the top panel. A speck of an
    invisible picture on the front layer puts the area in front of the scene, so a fish swimming
    by never takes the tap (a cover as large as the area would cost drawing time)."""
    cover = shape("Rectangle", "#00000000", (0.01, 0.01), "FrontLayer", 40)
    return obj(object_id, name, pos=(0, -1.2), components=[cover, box((24, 10))] + list(extra) + [
        {"type": "InputTouchSender", "OnPushButton": actions}])


def big_fish_game():
    # Its mouth right below the rod's tip: the line hangs straight down.
    fish = obj("bigFish", "BigFish", pos=(ROD_TIP[0] + 1.9, -3.2), components=[
        {"type": "SkeletonAnimation", "skeletonData": BIG_FISH, "initialAnimation": "idle",
         "loop": True, "sortingLayerName": "MiddleLayer", "sortingOrder": 6},
        {"type": "SpineAnimationControl", "idle": "idle", "action": "action",
         "throughtOutBoat": "throw", "increase": BIG_FISH_INCREASE, "decrease": BIG_FISH_DECREASE,
         "fill": ref("fishBarFill", "Image")}],
        children=[obj("fishMouth", "Mouth", pos=(-1.9, 0.25))])
    line = obj("fishLine", "FishLine", components=[
        {"type": "LineRenderer", "useWorldSpace": True, "width": 0.06, "color": "#2C3E50",
         "sortingLayerName": "MiddleLayer", "sortingOrder": 5},
        {"type": "FishingLineController", "fishingPoleDot": ref("rodTip"), "fishDot": ref("fishMouth")}])
    taps = tap_area("bigFishTaps", "BigFishTaps", [mission_call("PlayAudio_Sound", SPLASH)],
                    [{"type": "TouchScreenInput",
                      "spineAnimationControl": ref("bigFish", "SpineAnimationControl"),
                      "scenarioStep": 3}])
    return obj("bigFishGame", "BigFishGame", active=False, children=[taps, fish, line])


def fallen():
    """Papa falls in; when Papa is the child's own character, Mama does. ActivateMainCharacters
    shows the figure of the chosen character's index among its children."""
    names = [FAMILY[1]] + [FAMILY[0]] * (len(FAMILY) - 1)
    figures = variants("w", names, "wave", active_first=False)
    for f in figures:
        f["scale"] = [0.55, 0.55]
    return obj("fallen", "Fallen", pos=FALLEN, active=False, components=[
        {"type": "ActivateMainCharacters"}], children=figures + [
        obj("ring", "Ring", pos=(0, 1.25), components=[
            picture(PICTURES + "ring.png", (1.9, 1.9), "FrontLayer", 8)]),
        obj("waterCover", "WaterCover", pos=(0, 0.5), components=[
            shape("Rectangle", "#3A8FD0DD", (3.2, 2.0), "FrontLayer", 9)]),
    ])


def rescue_games():
    guide = obj("boatGuide", "BoatGuide", pos=(FALLEN[0] - 1.0, BOAT[1]))
    rescue = obj("rescueGame", "RescueGame", active=False, components=[
        {"type": "MovingToPapa", "scenarioStep": 4, "controlledObject": ref("boat"),
         "targetObject": ref("boatGuide"), "fillImage": ref("rescueBarFill", "Image"),
         "increase": RESCUE_INCREASE, "decrease": RESCUE_DECREASE, "velocity": RESCUE_VELOCITY,
         "delayToBackMove": 0.88}],
        children=[guide, tap_area("rescueTaps", "RescueTaps", [
            action_call("rescueGame", "MovingToPapa", "OnTouch"), mission_call("PlayAudio_Sound", SPLASH)])])
    pull_guide = obj("pullGuide", "PullGuide", pos=(-7.0, FALLEN[1]))
    pull = obj("pullGame", "PullGame", active=False, components=[
        {"type": "PullOutPapa", "scenarioStep": 5, "controlledObject": ref("fallen"),
         "targetObject": ref("pullGuide"), "fillImage": ref("pullBarFill", "Image"),
         "increase": RESCUE_INCREASE, "decrease": RESCUE_DECREASE, "velocity": RESCUE_VELOCITY,
         "fishingLineSound": REEL}],
        children=[pull_guide, tap_area("pullTaps", "PullTaps", [
            action_call("pullGame", "PullOutPapa", "OnTouch")])])
    return [rescue, pull]


def action_call(target, component, op):
    return {"target": ref(target), "component": component, "op": op}


def strength_bar(object_id, name, colour):
    return obj(object_id, name, active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)],
        children=[obj(object_id + "Fill", name + "Fill", components=[
            rect((0.5, 0.5), (600, 40)), image(colour, radius=20, filled=True, amount=0)])])


def fishing_scene():
    ui = [progress_bar(3), strength_bar("fishBar", "FishBar", "#E67E22"),
          strength_bar("rescueBar", "RescueBar", "#3498DB"),
          strength_bar("pullBar", "PullBar", "#9B59B6")]
    children = [sky(), water(), boat()] + floats() + [big_fish_game(), fallen()]
    children += rescue_games() + [canvas("missionUI", "MissionUI", ui)]
    mission = mission_object("anim/t2_fishing.controller.json", children)
    return {"objects": [mission, mission_camera(WATER), mission_audio()]}


# --- The scenario ----------------------------------------------------------------------------

def counted_step(step, intro_key, count, done, intro_events=(), catch_events=()):
    """The instruction (said again by the mission after a while without an action), then a wait
    per catch with praise each time."""
    states = [state("Step%d" % step, [instruction(intro_key)], [go("Step%dWait0" % step, exit_time=1)],
                    clip(0.2, events=list(intro_events)))]
    for k in range(count):
        wait, caught = "Step%dWait%d" % (step, k), "Step%dCatch%d" % (step, k + 1)
        after = done if k + 1 == count else "Step%dWait%d" % (step, k + 1)
        states += [
            state(wait, transitions=[go(caught, ("CompleteAction", k + 1))]),
            state(caught, [praise()], [go(after, exit_time=1)],
                  clip(1.0, events=list(catch_events))),
        ]
    return states


def pulling_step(step, intro_key, done, intro_events=(), intro_curves=()):
    """The instruction, then quick taps until the game sets its success flag."""
    wait = "Step%dWait" % step
    return [
        state("Step%d" % step, [instruction(intro_key)], [go(wait, exit_time=1)],
              clip(0.3, events=list(intro_events), curves=list(intro_curves))),
        state(wait, transitions=[go(done, "isCorrectAction_1")]),
    ]


def switch(path, visible, time):
    """Shown or hidden from `time` on; until then the other way (a curve holds its first value
    before its first key, so a late switch needs both)."""
    before, after = (0, 1) if visible else (1, 0)
    return {"path": path, "property": "active",
            "curve": [[0, before], [time, before], [time + 0.01, after]]}


def sound(path, time=0.0):
    return {"time": time, "function": "PlayAudio_Sound", "asset": path}


def set_float(path, component, prop, value, time=0.0):
    return {"path": path, "component": component, "property": prop,
            "curve": [[time, value], [time + 0.01, value]]}


def position_y(path, start, end, begin, finish):
    return {"path": path, "property": "position.y",
            "curve": [[0, start], [begin, start], [finish, end]]}


def fishing_controller():
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    states += counted_step(1, "t2_fishing_step1", 3, "Step1Done")
    states += [state("Step1Done", [next_step(2)], [go("Step2", exit_time=1)], clip(2.0, curves=[
        set_float("Water/RodGame", "FishingPoleController", "isFishingEnd", 1),
        switch("Water/RodGame", False, 1.9), switch("Floats", True, 1.9), switch("Boot", True, 1.9)]))]
    states += counted_step(2, "t2_fishing_step2", 3, "Step2Done",
                           intro_events=[character("Sit")],
                           catch_events=[{"time": 0, "function": "PlayAudio_FinishAction"}])
    states += [state("Step2Done", [next_step(3)], [go("Step3", exit_time=1)], clip(1.0, curves=[
        switch("Floats", False, 0.9), switch("Boot", False, 0.9), switch("MissionUI/ProgressBar", False, 0.9),
        switch("BigFishGame", True, 0.9), switch("MissionUI/FishBar", True, 0.9)]))]
    states += pulling_step(3, "t2_fishing_step3", "Step3Done",
                           intro_events=[sound(SPLASH)])
    states += [
        state("Step3Done", [next_step(4), praise()], [go("Step4", exit_time=1)], clip(2.2, events=[
            character("Happy.false", 0.2), sound(SPLASH, 1.9)], curves=[
            switch("BigFishGame", False, 1.4), switch("Boat/FishInBoat", True, 1.4),
            switch("MissionUI/FishBar", False, 1.4), switch("Fallen", True, 1.9)])),
    ]
    states += pulling_step(4, "t2_fishing_step4", "Step4Done",
                           intro_events=[character("Stand")],
                           intro_curves=[show("RescueGame", True), show("MissionUI/RescueBar", True)])
    states += [
        state("Step4Done", [next_step(5), praise()], [go("Step5", exit_time=1)], clip(3.2, curves=[
            switch("RescueGame/RescueTaps", False, 1.0), switch("Boat/LineStart", True, 0.6),
            switch("MissionUI/RescueBar", False, 3.1)])),
    ]
    states += pulling_step(5, "t2_fishing_step5", "Step5Done",
                           intro_curves=[show("PullGame", True), show("MissionUI/PullBar", True)])
    states += [
        # Out of the water and into the boat; then everyone cheers.
        state("Step5Done", [next_step(6)], [go("Final", exit_time=1)], clip(2.4, curves=[
            switch("PullGame", False, 1.0), switch("Boat/LineStart", False, 1.0),
            switch("Fallen/WaterCover", False, 1.1), switch("Fallen/Ring", False, 2.0),
            switch("MissionUI/PullBar", False, 1.0), position_y("Fallen", FALLEN[1], 0.0, 1.0, 1.8)],
            events=[sound(SPLASH, 1.0)])),
    ]
    states += ending("t2_fishing_end")
    return controller([1], states)


def voices():
    return {
        "t2_fishing_step1": ("Let's go fishing! Hold your finger on the water and the hook goes up. Let go and it sinks. Catch three fish!",
                             "Давай ловить рыбу! Держи палец на воде, и крючок поднимется. Отпусти, и он опустится. Поймай три рыбки!"),
        "t2_fishing_step2": ("Now watch the floats. When a float bobs, tap it quickly!",
                             "Теперь смотри на поплавки. Когда поплавок запрыгает, скорее нажми на него!"),
        "t2_fishing_step3": ("Whoa, a big fish! Tap again and again to pull it in!",
                             "Ого, большая рыба! Нажимай снова и снова, чтобы вытащить её!"),
        "t2_fishing_step4": ("Oh no, splash! Someone fell into the water! Tap again and again to sail to help!",
                             "Ой, плюх! Кто-то упал в воду! Нажимай снова и снова, чтобы плыть на помощь!"),
        "t2_fishing_step5": ("Now pull the line! Tap again and again!",
                             "Теперь тяни верёвку! Нажимай снова и снова!"),
        "t2_fishing_end": ("Hooray! Everyone is safe, and we caught lots of fish!",
                           "Ура! Все спасены, и мы поймали много рыбы!"),
    }


MISSIONS = {
    MISSION: (fishing_scene, fishing_controller,
              "Fishing: the rod, the floats, the big fish, and the rescue from the water."),
}

"""The winter forest's river, t3_river: row down the river with Grandpa, steer round the logs
(swipe up and down) and catch three fish; then the boat glides home."""
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, praise,
                          reset_flags, show, state, voice)
from kit.output import write
from kit.parts import (box, canvas, image, mission_audio, mission_camera, mission_characters,
                       mission_object, obj, picture, rect, ref, shape)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

PICTURES = "pictures/missions/t3_river/"
PREFABS = "prefabs/t3_river/"
GENERATOR = "tools/missions/generate.py"

HOME = (-6.0, -1.5)   # the boat's home: the middle lane
LANE_STEP = 2.3
SPAWN_X = 15.0
BANK = 30.0           # width of one bank tile
FISH_TO_CATCH = 3
BUCKET_PIXELS = 140       # 1.4 units
CAUGHT_FISH_PIXELS = 45   # 0.45 units, a fish's width apart


def write_assets():
    render("1fab5", PICTURES + "log.png", 160)
    render("1f420", PICTURES + "fish.png", 160)
    render("1f332", PICTURES + "pine.png", 160)
    # Plain pictures show at their pixel size (100 a unit): the bucket and its fish are drawn at
    # the size they are shown, so three fish sit side by side in it.
    render("1faa3", PICTURES + "bucket.png", BUCKET_PIXELS)
    render("1f420", PICTURES + "caught_fish.png", CAUGHT_FISH_PIXELS)
    render("1f3e1", PICTURES + "house.png", 256)
    render("1f420", "pictures/rewards/t3_river_1.png", 128)
    render("1f6f6", "pictures/rewards/t3_river_2.png", 128)
    render("1f332", "pictures/rewards/t3_river_3.png", 128)
    write(PREFABS + "log.json", log_template(), "A log on the river (t3_river).", GENERATOR)
    write(PREFABS + "fish.json", fish_template(), "A fish on the river (t3_river).", GENERATOR)
    write("anim/t3_river_fish.controller.json", fish_controller(),
          "A river fish: swimming, and caught (t3_river).", GENERATOR)
    write("anim/t3_river_boat.controller.json", boat_controller(),
          "Grandpa's boat: bumps and the crash shake (t3_river).", GENERATOR)


def ring(object_id):
    return obj(object_id, "WaterRing", pos=(0, -0.45), components=[
        shape("Ellipse", "#D6EAF899", (2.4, 0.45), "MiddleLayer", 1)])


def log_template():
    return {"object": obj("log", "Log", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((1.8, 0.8), trigger=True),
        {"type": "SpawnLog", "log": ref("logPicture", "SpriteRenderer"),
         "waterLog": ref("logRing", "SpriteRenderer")}],
        children=[obj("logPicture", "Picture", components=[
            picture(PICTURES + "log.png", (2.2, 2.2), "MiddleLayer", 0)]), ring("logRing")])}


def fish_template():
    return {"object": obj("fish", "Fish", tag="notDetected", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((1.6, 1.2), trigger=True),
        {"type": "Animator", "controller": "anim/t3_river_fish.controller.json"},
        {"type": "SpawnFish", "coin": ref("fishPicture", "SpriteRenderer"),
         "waterCoin": ref("fishRing", "SpriteRenderer")}],
        children=[obj("fishPicture", "Picture", components=[
            picture(PICTURES + "fish.png", (1.6, 1.6), "MiddleLayer", 0)]), ring("fishRing")])}


def fish_controller():
    return {"layers": [{"name": "Base", "defaultState": "Swim", "states": [
        state("Swim", clip_doc={"length": 1.0, "loop": True, "curves": [
            {"path": "Picture", "property": "position.y", "curve": [[0, 0], [0.5, 0.18], [1, 0]]}]}),
        state("Collect", clip_doc=clip(0.28, curves=[
            {"path": "Picture", "property": "position.y", "curve": [[0, 0], [0.28, 1.4]]},
            {"path": "WaterRing", "property": "active", "curve": [[0, 0], [0.01, 0]]}]))]}]}


def boat_controller():
    bump = lambda name, dy: state(name, transitions=[go("Row", exit_time=1)], clip_doc=clip(
        0.4, events=[{"time": 0, "function": "PlayOneShot", "asset": "audio/sounds/click.wav"}],
        curves=[{"path": "Body", "property": "position.y", "curve": [[0, 0], [0.12, dy], [0.4, 0]]}]))
    crash = state("Crash", transitions=[go("Row", exit_time=1)], clip_doc=clip(
        0.8, events=[{"time": 0, "function": "PlayOneShot", "asset": "audio/sounds/click.wav"}],
        curves=[{"path": "Body", "property": "position.x",
                 "curve": [[0, 0], [0.1, -0.35], [0.25, 0.15], [0.4, -0.2], [0.55, 0.1], [0.8, 0]]}]))
    return {
        "parameters": [{"name": "hitUp", "type": "trigger"}, {"name": "hitDown", "type": "trigger"},
                       {"name": "hitAhead", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Row", "states": [
            state("Row", transitions=[go("Crash", "hitAhead"), go("BumpUp", "hitUp"),
                                      go("BumpDown", "hitDown")]),
            bump("BumpUp", 0.35), bump("BumpDown", -0.35), crash]}],
    }


# --- The scene -------------------------------------------------------------------------------

def bank_tile(object_id, name, x, y, height, trees, order):
    """One tile of a bank; its drawing sits one and a half widths to the right of its origin, so
    two tiles a width apart always cover the view (see ScrollingBackround)."""
    offset = BANK
    art = [obj(object_id + "Snow", "Snow", pos=(offset, 0), components=[
        shape("Rectangle", "#FDFEFE", (BANK + 0.1, height), "BackLayer", order)])]
    for i, tx in enumerate(trees):
        # On the snow, not above it: the sky over the upper bank holds the fish bar.
        art.append(obj("%sTree%d" % (object_id, i), "Pine", pos=(offset + tx, 0.1),
                       components=[picture(PICTURES + "pine.png", (2.2, 2.2), "BackLayer",
                                           order + 1)]))
    return obj(object_id, name, pos=(x, y), tag="notDetected", components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [BANK, height], "offset": [offset, 0], "isTrigger": True},
        {"type": "ScrollingBackround"}], children=art)


def river_backdrop():
    ripples = []
    for r, y in enumerate([0.2, -2.0, -4.2]):
        crests = [obj("rip%d_%d" % (r, i), "Ripple", pos=(-16 + 4 * i + 2 * (r % 2), y), components=[
            shape("Ellipse", "#AED6F1", (1.4, 0.16), "BackLayer", -15)]) for i in range(10)]
        ripples.append(obj("ripples%d" % r, "Ripples%d" % (r + 1), components=[
            {"type": "BackgroundScroller", "scrollSpeed": 3.0, "endScrollX": -4}], children=crests))
    upper_trees = [-12, -6, 0, 6, 12]
    banks = [bank_tile("bankTopA", "BankTop", -BANK, 3.4, 2.4, upper_trees, -14),
             bank_tile("bankTopB", "BankTop", 0, 3.4, 2.4, upper_trees, -14),
             bank_tile("bankLowA", "BankLow", -BANK, -6.3, 1.6, [], -4),
             bank_tile("bankLowB", "BankLow", 0, -6.3, 1.6, [], -4)]
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", "#D4E6F1", (60, 30), "BackLayer", -20), box((60, 30))],
        children=[obj("water", "River", pos=(0, -1.8), components=[
            shape("Rectangle", "#5DADE2", (60, 8.6), "BackLayer", -18)])] + ripples + banks)


def boat():
    grandpa = obj("grandpa", "Grandpa", pos=(-1.1, 0.1), scale=0.4, components=[
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/grandpa.json",
         "initialAnimation": "sit", "loop": True, "skin": "winter", "sortingLayerName": "FrontLayer",
         "sortingOrder": 2},
        {"type": "SpineCharacterNormalStateController", "isPlayable": False,
         "NormalStates": [{"stateName": "Row", "originalStateName": "sit"},
                          {"stateName": "Idle", "originalStateName": "idle"},
                          {"stateName": "Crash", "originalStateName": "sad"},
                          {"stateName": "Happy", "originalStateName": "happy"}]}])
    characters = mission_characters((0.7, 0.1), scale=0.36)
    for variant in characters["children"]:
        variant["components"][0]["skin"] = "winter"
    catch = obj("catch", "Catch", pos=(1.9, 0.6), active=False, components=[
        picture(PICTURES + "bucket.png", (1.4, 1.4), "FrontLayer", 9)],
        children=[obj("catchFish%d" % i, "CaughtFish",
                      pos=(-0.45 + 0.45 * i, 0.72 + 0.08 * (i % 2)),
                      components=[picture(PICTURES + "caught_fish.png", (0.45, 0.45), "FrontLayer",
                                          8)])
                  for i in range(FISH_TO_CATCH)])
    body = obj("boatBody", "Body", children=[
        grandpa, characters,
        obj("hull", "Hull", components=[
            {"type": "SpriteRenderer", "shape": "Polygon", "color": "#A04000",
             "points": [[-2.0, 0.3], [2.0, 0.3], [1.4, -0.5], [-1.5, -0.5]], "size": [4.0, 0.8],
             "sortingLayerName": "FrontLayer", "sortingOrder": 5, "outlineColor": "#6E2C00",
             "outlineWidth": 0.08}]),
        obj("oar", "Oar", pos=(-1.2, -0.2), components=[
            shape("Rectangle", "#784212", (0.14, 1.8), "FrontLayer", 6)]),
        catch])
    detectors = [obj("detUp", "UpDetector", pos=(0.5, LANE_STEP), components=[
        box((3.4, 1.2), trigger=True), {"type": "ForestBoatCollisionDetector"}]),
        obj("detDown", "DownDetector", pos=(0.5, -LANE_STEP), components=[
            box((3.4, 1.2), trigger=True), {"type": "ForestBoatCollisionDetector"}])]
    # No body of its own: its areas meet only what floats (logs, fish and banks have bodies).
    boat_object = obj("boat", "Boat", tag="Boat", components=[
        {"type": "BoxCollider2D", "size": [1.0, 0.7], "offset": [2.2, 0], "isTrigger": True},
        {"type": "Animator", "controller": "anim/t3_river_boat.controller.json"},
        {"type": "SortingGroup", "sortingLayerName": "MiddleLayer", "sortingOrder": 0},
        {"type": "ForestBoatController", "grandpaAnimation": ref("grandpa",
                                                                 "SpineCharacterNormalStateController"),
         "crashStateName": "Crash", "idleStateName": "Idle", "rowingStateName": "Row",
         "upDetector": ref("detUp", "ForestBoatCollisionDetector"),
         "downDetector": ref("detDown", "ForestBoatCollisionDetector"),
         "voiceWhenHitAhead": "t3_river_hit", "sfx_changeLine": "audio/sounds/lane_change.wav"},
        {"type": "AudioSource", "playOnAwake": False, "output": "audio/mixer.json#Sound"}],
        children=[body] + detectors)
    return obj("boatHome", "BoatHome", pos=HOME, children=[boat_object])


def river():
    """Inactive until the first step: the river's manager (what floats down becomes its
    child), where things appear, the exit and the swipe area."""
    manager = {"type": "ForestBoatSceneManager", "finish_Fish_count": FISH_TO_CATCH,
               "startGameSpeed": 1.2, "maxGameSpeed": 2.4, "speedStep": 0.1,
               "movingStep": LANE_STEP, "spawnBetweenDelay": 3.2, "startSpawnDelay": 2.5,
               "movingSpeed_set": -2, "scrollspeed_set": -2, "coinSpawnChanse": 1.0,
               "isGameStart": True, "player": ref("boat"), "StartSpawnZone": ref("spawnZone"),
               "logTemplate": PREFABS + "log.json", "fishTemplate": PREFABS + "fish.json"}
    return obj("river", "RiverFlow", active=False, components=[manager], children=[
        obj("spawnZone", "StartSpawnZone", pos=(SPAWN_X, HOME[1])),
        obj("riverExit", "RiverExit", pos=(-16, HOME[1]), tag="Finish",
            components=[box((1.0, 12), trigger=True)]),
        obj("swipeZone", "RiverSwipeZone", pos=(0, -1.2), components=[
            {"type": "SpriteRenderer", "sortingLayerName": "Overlay", "sortingOrder": 0},
            box((30, 12)), {"type": "ForestBoatTouchZone",
                            "m_TrackingObject": ref("boat", "ForestBoatController")}])])


def house():
    return obj("house", "GrandpasHouse", pos=(-4.0, 3.4), active=False, components=[
        picture(PICTURES + "house.png", (2.8, 2.8), "BackLayer", -10)])


def progress():
    return obj("progress", "FishBar", components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28),
        {"type": "ProgressBarFilling", "m_ValueToComplete": FISH_TO_CATCH,
         "image": ref("progressFill")}],
        children=[obj("progressFill", "FishBarFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0)])])


def river_scene():
    children = [river_backdrop(), house(), boat(), river(),
                canvas("missionUI", "MissionUI", [progress()])]
    mission = mission_object("anim/t3_river.controller.json", children)
    mission["components"][1]["spineCharactersStates"].append(
        {"spineCharacterStateController": ref("grandpa", "SpineCharacterNormalStateController"),
         "character": "Grandpa"})
    return {"objects": [mission, mission_camera("#D4E6F1"), mission_audio()]}


# --- The scenario ----------------------------------------------------------------------------

def river_controller():
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        state("Step1", [instruction("t3_river_step1")], [go("Fish0", exit_time=1)],
              clip(0.3, events=[character("Sit"),
                                {"time": 0.05, "function": "Spine_PlayCharacterState",
                                 "text": "Grandpa.Row.true"}],
                   curves=[show("RiverFlow", True)])),
    ]
    # A praise for each fish; the last one ends the river.
    for caught in range(FISH_TO_CATCH):
        nxt = "Fish%d" % (caught + 1) if caught + 1 < FISH_TO_CATCH else "Home"
        transitions = [go(nxt if caught + 1 == FISH_TO_CATCH else "Caught%d" % (caught + 1),
                          ("CompleteAction", caught + 1))]
        states.append(state("Fish%d" % caught, transitions=transitions))
        if caught + 1 < FISH_TO_CATCH:
            states.append(state("Caught%d" % (caught + 1), [praise(), reset_flags()],
                                [go(nxt, exit_time=1)], clip(1.0)))
    states += [
        state("Home", [voice("t3_river_home", 0.6), {"type": "AnimatorStepComplete",
                                                     "message": "fish"}],
              [go("Final", exit_time=1)],
              clip(6.0, events=[character("Happy.false", 1.0),
                                {"time": 1.0, "function": "Spine_PlayCharacterState",
                                 "text": "Grandpa.Happy.false"}],
                   curves=[show("RiverFlow", False), show("BoatHome/Boat/Body/Catch", True),
                           show("GrandpasHouse", True),
                           {"path": "GrandpasHouse", "property": "position.x",
                            "curve": [[0, -16], [3.5, -4.0]]},
                           show("MissionUI/FishBar", False, 5.5)])),
    ]
    states += ending()
    return controller([], states)


MISSIONS = {
    "t3_river": (river_scene, river_controller,
                 "Down the river with Grandpa: steer round the logs and catch three fish."),
}

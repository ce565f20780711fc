"""The lighthouse theme's sea voyage, t2_sea: steer the boat between the rocks to the
lighthouse (swipe up and down), throw bread to a seagull, feed the gulls over the boat and then
over the sea, until the whale comes."""
import copy
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, next_step, praise,
                          reset_flags, show, state, voice)
from kit.output import content_path, write
from kit.parts import (FAMILY, box, canvas, circle_area, image, mission_audio, mission_call,
                       mission_camera, mission_characters, mission_object, obj, picture, rect,
                       ref, shape, spine_characters_states)
from kit.png import write_png

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

PICTURES = "pictures/missions/t2_sea/"
PREFABS = "prefabs/t2_sea/"
GENERATOR = "tools/missions/generate.py"

# The three lanes (top, middle, bottom) the boat sails in, and where it ends at the lighthouse.
LANES = [0.8, -1.6, -4.0]
BOAT_X = -7.0
FINAL = (3.0, -1.6)
SPAWN_X = 15.0
OBSTACLES = [("Rock", "1faa8", (2.0, 1.7)), ("Island", "1f3dd", (2.2, 2.2)),
             ("Log", "1fab5", (2.2, 1.4))]
GULL_SKELETON = "skeletons/seagull.json"
GULL_STATES = [{"stateName": "Fly", "originalStateName": "fly"},
               {"stateName": "bite", "originalStateName": "bite"}]
# The character's hand above the boat at the lighthouse, where fed gulls come down.
FEEDING = (FINAL[0] + 0.9, FINAL[1] + 2.6)


def write_assets():
    render("1faa8", PICTURES + "rock.png", 160)
    render("1f3dd", PICTURES + "island.png", 160)
    render("1fab5", PICTURES + "log.png", 160)
    render("1f35e", PICTURES + "bread.png", 160)
    render("1f40b", PICTURES + "whale.png", 256)
    render("1f4a6", PICTURES + "spout.png", 128)
    render("2601", PICTURES + "cloud.png", 160)
    render("1f41a", "pictures/rewards/t2_sea_1.png", 128)
    render("1f433", "pictures/rewards/t2_sea_2.png", 128)
    render("26f5", "pictures/rewards/t2_sea_3.png", 128)

    # One tile of the water flowing along the boat's side: a wave crest over deep blue.
    def water(x, y):
        import math
        crest = 0.72 + 0.12 * math.sin(x * 2 * math.pi)
        if y > crest:
            return (0, 0, 0, 0)
        if y > crest - 0.16:
            return (214, 234, 248, 255)
        return (46, 134, 193, 235)
    path = content_path(PICTURES + "water_tile.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, 64, 32, water)
    for name, _, _ in OBSTACLES:
        write(PREFABS + name.lower() + ".json", obstacle_template(name),
              "An obstacle of the sea voyage (t2_sea).", GENERATOR)


def obstacle_template(name):
    size = next(s for n, _, s in OBSTACLES if n == name)
    return {"object": obj("obstacle", name, components=[
        picture(PICTURES + name.lower() + ".png", size, "MiddleLayer", 0),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((size[0] * 0.7, 1.0))])}


# --- The scene -------------------------------------------------------------------------------

def sea_backdrop():
    """Sky, the sea and what scrolls by: clouds far away, wave rows on the water."""
    clouds = [obj("cloud%d" % i, "Cloud", pos=(x, y), components=[
        picture(PICTURES + "cloud.png", (2.6, 2.6), "BackLayer", -17)])
        for i, (x, y) in enumerate([(-10, 5.0), (-3, 4.2), (4, 5.3), (11, 4.4), (18, 5.0)])]
    rows = []
    for r, y in enumerate([2.0, -0.4, -2.8]):
        crests = [obj("crest%d_%d" % (r, i), "Crest", pos=(-16 + 4 * i + 2 * (r % 2), y), components=[
            shape("Ellipse", "#D6EAF8", (1.6, 0.22), "BackLayer", -16)]) for i in range(10)]
        rows.append(obj("waves%d" % r, "WaveRow%d" % (r + 1), components=[
            {"type": "BackgroundScroller", "scrollSpeed": 3.0, "endScrollX": -4}], children=crests))
    # Plain crests: an outline on a dozen large ellipses costs a millisecond a frame to draw.
    front = [obj("front%d" % i, "Wave", pos=(-16 + 3 * i, -5.6), components=[
        shape("Ellipse", "#5DADE2", (3.2, 1.0), "FrontLayer", 20)])
        for i in range(13)]
    rows.append(obj("frontWaves", "FrontWaves", components=[
        {"type": "WaveScroller", "scrollSpeed": 1.2, "endScrollX": -3}], children=front))
    sky_layer = obj("clouds", "Clouds", components=[
        {"type": "BackgroundScroller", "scrollSpeed": 0.6, "endScrollX": -7}], children=clouds)
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", "#AED6F1", (60, 30), "BackLayer", -20), box((60, 30))],
        children=[obj("sea", "Sea", pos=(0, -3.0), components=[
            shape("Rectangle", "#3498DB", (60, 10.6), "BackLayer", -18)]),
            obj("horizon", "Horizon", pos=(0, 2.25), components=[
                shape("Rectangle", "#2E86C1", (60, 0.2), "BackLayer", -17)]),
            sky_layer] + rows)


def lane_points():
    points = [obj("lane%d" % i, name, pos=(BOAT_X, y))
              for i, (name, y) in enumerate(zip(("LaneTop", "LaneMiddle", "LaneBottom"), LANES))]
    points.append(obj("lane3", "LighthouseBerth", pos=FINAL))
    return obj("lanes", "Lanes", children=points)


def boat():
    characters = mission_characters((-0.4, 0.15), scale=0.42)
    for variant in characters["children"]:
        controller_doc = variant["components"][1]
        controller_doc["NormalStates"] = controller_doc["NormalStates"] + [
            {"stateName": "Feed", "originalStateName": "wave"}]
    body = obj("boatBody", "Body", children=[
        obj("sail", "Sail", pos=(0.3, 1.9), components=[
            {"type": "SpriteRenderer", "shape": "Polygon", "color": "#FDFEFE",
             "points": [[0, -1.3], [0, 1.5], [1.5, -1.3]], "size": [1.6, 2.8],
             "sortingLayerName": "FrontLayer", "sortingOrder": 0, "outlineColor": "#85929E",
             "outlineWidth": 0.06}]),
        obj("mast", "Mast", pos=(0.25, 1.6), components=[
            shape("Rectangle", "#6E2C00", (0.14, 3.2), "FrontLayer", 1)]),
        characters,
        obj("hull", "Hull", pos=(0, 0), components=[
            {"type": "SpriteRenderer", "shape": "Polygon", "color": "#CA6F1E",
             "points": [[-1.9, 0.35], [1.9, 0.35], [1.3, -0.55], [-1.4, -0.55]], "size": [3.8, 0.9],
             "sortingLayerName": "FrontLayer", "sortingOrder": 5, "outlineColor": "#6E2C00",
             "outlineWidth": 0.08}]),
        obj("stripe", "Stripe", pos=(0, 0.05), components=[
            shape("Rectangle", "#F4F6F7", (3.2, 0.14), "FrontLayer", 6)]),
        # The water flowing along the side, and the spray at the bow.
        # The wake behind the stern: a strip of water tiles running out and coming again.
        obj("water", "WaterStrip", pos=(-2.9, -0.4), components=[
            {"type": "SpriteRenderer", "sprite": PICTURES + "water_tile.png", "drawMode": "Tiled",
             "size": [2.6, 0.36], "sortingLayerName": "FrontLayer", "sortingOrder": 4},
            {"type": "SeaBoatWaterOverBoat", "velocity": 1.8}]),
        obj("spray", "Spray", pos=(1.9, -0.3), components=[
            {"type": "ParticleSystem", "loop": True, "startLifetime": [0.4, 0.7],
             "startSpeed": [1.0, 2.0], "startSize": [0.12, 0.22], "startColor": "#FFFFFF",
             "emissionRate": 10, "direction": 120, "spread": 40, "maxParticles": 20,
             "velocityOverLifetime": [-1.5, 0], "sortingLayerName": "FrontLayer",
             "sortingOrder": 8},
            {"type": "ParticleController", "changeSimulationSpeed": True,
             "simulationSpeedModifier": 0.8}]),
    ])
    detectors = [obj("detUp", "UpDetector", pos=(0.6, LANES[0] - LANES[1]), components=[
        box((3.6, 1.4), trigger=True), {"type": "SeaBoatCollisionDetector"}]),
        obj("detDown", "DownDetector", pos=(0.6, LANES[2] - LANES[1]), components=[
            box((3.6, 1.4), trigger=True), {"type": "SeaBoatCollisionDetector"}])]
    bread = obj("bread", "Bread", pos=(1.2, 0.75), active=False, components=[
        picture(PICTURES + "bread.png", (1.5, 1.5), "FrontLayer", 9), box((1.6, 1.6)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": 2, "isPlaySoundFinishAction": True,
         "isPlayVoiceWrongAction": False, "actionDelay": 0.5,
         "whenPointerClick": [{"target": ref("simpleGull"), "component": "SeagullController",
                               "op": "Throw"}]}])
    # No body of its own: its areas meet only things that have one (the obstacles), never the
    # backdrop or the swipe area.
    return obj("boat", "Boat", pos=(BOAT_X, LANES[1]), components=[
        {"type": "BoxCollider2D", "size": [1.0, 0.8], "offset": [2.2, 0], "isTrigger": True},
        {"type": "Animator", "controller": "anim/t2_sea_boat.controller.json"},
        {"type": "SortingGroup", "sortingLayerName": "MiddleLayer", "sortingOrder": 1},
        {"type": "SeaBoatController",
         "m_PositionLines": [ref("lane0"), ref("lane1"), ref("lane2"), ref("lane3")],
         "m_ChangeLineSpeed": 0.12, "wallDetectors": [ref("detUp", "SeaBoatCollisionDetector"),
                                                      ref("detDown", "SeaBoatCollisionDetector")],
         "hitUp": "hitUp", "hitDown": "hitDown", "hitAhead": "hitAhead",
         "sfx_changeLine": "audio/sounds/lane_change.wav"},
        {"type": "AudioSource", "playOnAwake": False, "output": "audio/mixer.json#Sound"}],
        children=[body] + detectors + [bread])


def voyage():
    """Inactive until the first step: the scene manager, the obstacles and the swipe area."""
    spawns = []
    for i, y in enumerate(LANES):
        spawns.append(obj("spawn%d" % i, "Spawn%d" % i, pos=(SPAWN_X, y), components=[
            {"type": "SpriteRenderer", "sortingLayerName": "MiddleLayer", "sortingOrder": i}]))
    obstacles = [{"SpwanPosition": ref("spawn%d" % i),
                  "SpawnObject": PREFABS + name.lower() + ".json"}
                 for i, (name, _, _) in enumerate(OBSTACLES)]
    creator = obj("obstacleExit", "ObstacleExit", pos=(-17, LANES[1]), components=[
        box((1.0, 16), trigger=True),
        {"type": "SpawnObjectsCreator", "m_Obstacles": obstacles, "spawnBetweenDelay": 3.6,
         "obstacleVelocity": 3.2, "randomSeed": [0] * 9}])
    swipe = obj("swipeZone", "SeaSwipeZone", pos=(0, -1.0), components=[
        {"type": "SpriteRenderer", "sortingLayerName": "Overlay", "sortingOrder": 0},
        box((30, 12)), {"type": "TouchZoneData", "m_TrackingObject": ref("boat", "SeaBoatController")}])
    manager = {"type": "SeaBoatSceneManager", "m_ShippingTime": 24, "m_ScenarioStep": 2,
               "m_StartBoatSpeed": 1, "m_MaxBoatSpeed": 2, "m_TimeToMaxSpeed": 6,
               "m_Acceleration": [[0, 0], [0.5, 0.3], [1, 1]],
               "progressFill": ref("voyageFill", "Image"), "voiceWhenHitAhead": "t2_sea_hit"}
    return obj("voyage", "SeaVoyage", active=False, components=[manager],
               children=spawns + [creator, swipe])


def lighthouse():
    tower = [
        obj("lhRock", "Rock", pos=(0, -1.2), components=[
            shape("Ellipse", "#7F8C8D", (6.0, 2.2), "BackLayer", -15, outline="#566573")]),
        obj("lhTower", "Tower", pos=(0, 1.6), components=[
            shape("Polygon", "#FDFEFE", (2.0, 5.2), "BackLayer", -14, outline="#566573")]),
        obj("lhLamp", "Lamp", pos=(0, 4.55), components=[
            shape("Circle", "#F7DC6F", (1.1, 1.1), "BackLayer", -12, outline="#B7950B")]),
        obj("lhRoof", "Roof", pos=(0, 5.4), components=[
            shape("Polygon", "#C0392B", (1.6, 0.9), "BackLayer", -11)]),
    ]
    tower[1]["components"][0]["points"] = [[-1.0, -2.6], [1.0, -2.6], [0.6, 2.6], [-0.6, 2.6]]
    tower[3]["components"][0]["points"] = [[-0.8, -0.45], [0.8, -0.45], [0, 0.45]]
    for i, y in enumerate([0.2, 2.2]):
        tower.append(obj("lhStripe%d" % i, "Stripe", pos=(0, y), components=[
            shape("Rectangle", "#E74C3C", (1.7 - 0.2 * i, 0.6), "BackLayer", -13)]))
    return obj("lighthouse", "Lighthouse", pos=(16, -0.2), active=False, children=tower)


def gull_figure(order):
    return [{"type": "SkeletonAnimation", "skeletonData": GULL_SKELETON, "initialAnimation": "fly",
             "loop": True, "sortingLayerName": "FrontLayer", "sortingOrder": order},
            {"type": "SpineCharacterNormalStateController", "isPlayable": False,
             "NormalStates": GULL_STATES}]


def gulls():
    patrol = [obj("sp%d" % i, "PatrolPoint%d" % i, pos=p)
              for i, p in enumerate([(-6, 3.6), (-1, 4.4), (5, 3.8), (0, 3.0)])]
    boat_points = [obj("bp%d" % i, "OverBoat%d" % i, pos=p)
                   for i, p in enumerate([(0.5, 3.4), (3.0, 4.4), (6.0, 3.4), (3.5, 2.6)])]
    sea_points = [obj("op%d" % i, "OverSea%d" % i, pos=p)
                  for i, p in enumerate([(-9, 2.4), (-6, 4.2), (-3, 2.6)])]
    specials = [
        obj("transit", "TransitionPoint", pos=(-5, 3.4)),
        obj("feeding", "FeedingPoint", pos=FEEDING),
        obj("outOut", "OutPoint", pos=(-15, 4.0)),
        obj("outIn", "InPoint", pos=(15, 3.6)),
        obj("gullExit", "GullExit", pos=(15, 6.0), active=False),
        obj("crumb", "Crumb", pos=(FINAL[0] + 2.6, FINAL[1] + 3.4), active=False, components=[
            picture(PICTURES + "bread.png", (0.6, 0.6), "FrontLayer", 9),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, box((0.6, 0.6))]),
    ]
    # The gulls have no bodies: the food has one, so they meet it and nothing else.
    simple = obj("simpleGull", "Seagull", pos=(-6, 3.6), scale=0.9, components=gull_figure(10) + [
        circle_area(0.5),
        {"type": "SeagullController", "points": [ref("sp%d" % i) for i in range(4)], "speed": 3,
         "target": ref("crumb"), "endPoint": ref("gullExit")}])
    fed = []
    for i, start in enumerate([(0.5, 3.4), (6.0, 3.4)]):
        fed.append(obj("fedGull%d" % i, "FedGull%d" % (i + 1), pos=start, scale=1.1,
                       components=gull_figure(11 + i) + [
            circle_area(0.8, trigger=True),
            {"type": "SeagullControllerAdvanced",
             "pointsOverBoat": [ref("bp%d" % ((k + 2 * i) % 4)) for k in range(4)],
             "pointsOverSea": [ref("op%d" % ((k + i) % 3)) for k in range(3)],
             "transitionPoint": ref("transit"), "feedingPoint": ref("feeding"),
             "outPointOut": ref("outOut"), "outPointIn": ref("outIn"), "velocity": 4 + i,
             "scenarioStepToTransit": 4, "actionCompleteWhaleStep": 3}]))
    group = obj("gulls", "Gulls", active=False, children=[simple] + fed)
    points = obj("gullPoints", "GullPoints", children=patrol + boat_points + sea_points + specials)
    return [points, group]


def whale():
    # The picture faces left; the whale comes in from the left.
    return obj("whale", "Whale", pos=(-16, -3.6), active=False, components=[
        dict(picture(PICTURES + "whale.png", (4.6, 4.6), "MiddleLayer", 3), flipX=True)],
        children=[obj("foam", "Foam", pos=(0, -1.2), components=[
            shape("Ellipse", "#EBF5FB", (5.4, 1.2), "MiddleLayer", 2, outline="#FFFFFF")]),
            obj("spout", "Spout", pos=(1.2, 2.4), active=False, components=[
                picture(PICTURES + "spout.png", (1.8, 1.8), "MiddleLayer", 4)])])


def bar(object_id, name, fill_id, component=None, active=True):
    comps = [rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)]
    if component:
        comps.append(component)
    return obj(object_id, name, active=active, components=comps, children=[
        obj(fill_id, name + "Fill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0)])])


def sea_scene():
    feeding = {"type": "CharacterFeedingAnimation",
               "characters": [ref("v%d" % i, "SpineCharacterNormalStateController")
                              for i in range(len(FAMILY))],
               "animationFeedingName": "Feed"}
    ui = [bar("voyageBar", "VoyageBar", "voyageFill"),
          bar("feedBar", "FeedBar", "feedFill", {"type": "ProgressBarFilling", "m_ValueToComplete": 3,
                                                 "image": ref("feedFill")}, active=False)]
    children = [sea_backdrop(), lane_points(), lighthouse(), boat(), voyage()] + gulls() + [
        whale(), canvas("missionUI", "MissionUI", ui)]
    mission = mission_object("anim/t2_sea.controller.json", children)
    mission["components"].append(feeding)
    states = mission["components"][1]["spineCharactersStates"]
    states += [{"spineCharacterStateController": ref(g, "SpineCharacterNormalStateController"),
                "character": name}
               for g, name in (("simpleGull", "Seagull"), ("fedGull0", "FedGull1"),
                               ("fedGull1", "FedGull2"))]
    return {"objects": [mission, mission_camera("#AED6F1"), mission_audio()]}


# --- The scenario ----------------------------------------------------------------------------

def boat_controller():
    """The boat's own state machine: a wobble for a bump up or down, a shake for a reef (its
    state frees the steering when it ends)."""
    bump = lambda name, dy: state(name, transitions=[go("Sail", exit_time=1)], clip_doc=clip(
        0.4, events=[{"time": 0, "function": "PlayOneShot", "asset": "audio/sounds/click.wav"}],
        curves=[{"path": "Body", "property": "position.y",
                 "curve": [[0, 0], [0.12, dy], [0.4, 0]]}]))
    hit = state("HitAhead", [{"type": "AnimatorSeaBotState"}], [go("Sail", exit_time=1)], clip(
        0.8, events=[{"time": 0, "function": "PlayOneShot", "asset": "audio/sounds/click.wav"}],
        curves=[{"path": "Body", "property": "position.x",
                 "curve": [[0, 0], [0.1, -0.35], [0.25, 0.15], [0.4, -0.2], [0.55, 0.1],
                           [0.8, 0]]}]))
    return {
        "parameters": [{"name": "hitUp", "type": "trigger"}, {"name": "hitDown", "type": "trigger"},
                       {"name": "hitAhead", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Sail", "states": [
            state("Sail", transitions=[go("HitAhead", "hitAhead"), go("BumpUp", "hitUp"),
                                       go("BumpDown", "hitDown")]),
            bump("BumpUp", 0.35), bump("BumpDown", -0.35), hit]}],
    }


def gull_state(name, loop=True):
    return {"time": 0.05, "function": "Spine_PlayCharacterState",
            "text": "%s.Fly.%s" % (name, "true" if loop else "false")}


def keep_count(step):
    """The next step with the count of fed gulls kept (the whale comes at the third)."""
    return {"type": "AnimatorResetParameter", "activateOnExit": False, "isResetAll": False,
            "isReset_CompleteAction": False, "isReset_RandomSeed": False, "NextScenarioStep": step}


def sea_controller():
    feed_wait = lambda step, count, done: [
        state("Step%dWait" % step, transitions=[
            go(done, ("CompleteAction", count)),
            go("Step%dFed" % step, "isActionAnyElement")]),
        state("Step%dFed" % step, [praise(), reset_flags()], [go("Step%dWait" % step, exit_time=1)],
              clip(1.2)),
    ]
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        # Set sail: the voyage starts, the child steers; the voyage itself writes step 2.
        state("Step1", [instruction("t2_sea_step1")], [go("Arrive", ("ScenarioStep", 2))],
              clip(0.3, events=[character("Sit")], curves=[show("SeaVoyage", True)])),
        state("Arrive", [{"type": "AnimatorStepComplete", "message": "voyage"}],
              [go("Step2", exit_time=1)],
              clip(3.0, events=[gull_state("Seagull"), gull_state("FedGull1"),
                                gull_state("FedGull2")],
                   curves=[show("SeaVoyage/SeaSwipeZone", False), show("Lighthouse", True),
                           show("Gulls", True),
                           {"path": "Lighthouse", "property": "position.x",
                            "curve": [[0, 16], [2.6, 8.6]]},
                           show("MissionUI/VoyageBar", False, 2.9)])),
        # Throw the bread: the simple gull catches it and flies off.
        state("Step2", [instruction("t2_sea_step2")], [go("Step2Wait", exit_time=1)],
              clip(0.2, curves=[show("Boat/Bread", True)])),
        state("Step2Wait", transitions=[go("Step2Thrown", "isActionAnyElement", "isCorrectAction_2")]),
        state("Step2Thrown", [praise(), reset_flags()], [go("Step2Done", exit_time=1)],
              clip(2.5, events=[character("Happy.false")], curves=[show("Boat/Bread", False)])),
        state("Step2Done", [next_step(3)], [go("Step3", exit_time=1)],
              clip(1.0, curves=[show("GullPoints/GullExit", True)])),
        # Feed the gulls over the boat.
        state("Step3", [instruction("t2_sea_step3")], [go("Step3Wait", exit_time=1)],
              clip(0.2, curves=[show("MissionUI/FeedBar", True)])),
    ] + feed_wait(3, 2, "Step3Done") + [
        state("Step3Done", [keep_count(4)], [go("Step4", exit_time=1)], clip(0.5)),
        # The gulls move out over the sea: one more.
        state("Step4", [instruction("t2_sea_step4", 0.8)], [go("Step4Wait", exit_time=1)],
              clip(0.2)),
    ] + feed_wait(4, 3, "Whale") + [
        state("Whale", [voice("t2_sea_whale", 1.0), {"type": "AnimatorStepComplete",
                                                      "message": "gulls"}],
              [go("Final", exit_time=1)],
              clip(6.0, events=[character("Happy.false", 1.5)],
                   curves=[show("Whale", True), show("MissionUI/FeedBar", False, 1.0),
                           {"path": "Whale", "property": "position.x",
                            "curve": [[0, -16], [3.0, -4.0]]},
                           show("Whale/Spout", True, 3.0), show("Whale/Spout", False, 4.2),
                           show("Whale/Spout", True, 4.8)])),
    ]
    states += ending()
    doc = controller([1, 2], states)
    doc["parameters"].append({"name": "isFeedingSeagul", "type": "trigger"})
    return doc


def sea_scene_and_boat():
    write("anim/t2_sea_boat.controller.json", boat_controller(),
          "The sea voyage's boat: bumps and the reef shake (t2_sea).", GENERATOR)
    return sea_scene()


MISSIONS = {
    "t2_sea": (sea_scene_and_boat, sea_controller,
               "The sea voyage: steer between the rocks to the lighthouse, feed the seagulls."),
}

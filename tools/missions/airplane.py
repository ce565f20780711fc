"""The on-board mission of the lighthouse theme: choose three seats and buckle the belts, catch
the paper planes of the named colour (each colour with its own pattern), and fly the airplane
around the storm clouds."""
import os
import sys

from kit.machines import (character, clip, controller, ending, go, instruction, next_step, praise,
                          show, state)
from kit.output import content_path, write
from kit.parts import (box, canvas, circle_area, fixed_figure, image, mission_audio,
                       mission_camera, mission_characters_beside, mission_object, obj, picture,
                       rect, ref, shape, MIXER)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

GENERATOR = "tools/missions/generate.py"
PICTURES = "pictures/missions/t2_plane/"
SOUNDS = "audio/sounds/travel/"
AIRPLANE_SHAKE = "anim/t2_plane_airplane.controller.json"

EMOJI = {"seat": "1f4ba", "heart_blue": "1f499", "heart_red": "2764", "heart_yellow": "1f49b",
         "buckled": "2705", "airplane": "2708", "storm": "26c8", "cloud": "2601",
         "papa_happy": "1f600", "papa_scared": "1f628"}
# Each colour of paper plane with the pattern it carries, so the colour is never the only clue.
PLANE_COLOURS = [("red", "#E74C3C", "2764"), ("blue", "#2E86DE", "1f4a7"),
                 ("yellow", "#F4D03F", "2b50"), ("green", "#27AE60", "1f340")]
REWARDS = {"t2_plane_airplane": "2708", "t2_plane_seat": "1f4ba", "t2_plane_rainbow": "1f308"}
# The family's colours for the belts, in the order the seats are chosen.
BELT_COLOURS = ["#2E86DE", "#E74C3C", "#F4D03F"]
BELT_HEARTS = ["heart_blue", "heart_red", "heart_yellow"]
ORDERS = ["123", "132", "213", "312", "231", "321"]
SEAT_X = {1: -2.6, 2: 1.6, 3: 5.8}
SEAT_Y = -2.0


_RENDERED = set()
PATTERN_CODES = {"pattern_" + n: code for n, _, code in PLANE_COLOURS}


def pic(name, size):
    """The picture at the size it is drawn at (pictures draw at 100 pixels a unit), made on
    first use."""
    px = int(round(size * 100))
    path = PICTURES + "%s_%d.png" % (name, px)
    if path in _RENDERED:
        return path
    _RENDERED.add(path)
    if name == "paperplane":
        paper_plane(path, px)
    elif name in PATTERN_CODES:
        render(PATTERN_CODES[name], path, px)
        silhouette(path, path)
    else:
        render(EMOJI[name], path, px)
    return path


def write_assets():
    for item, code in REWARDS.items():
        render(code, "pictures/rewards/%s.png" % item, 256)
    write(AIRPLANE_SHAKE, airplane_machine(), "The airplane of t2_plane.", GENERATOR)


def silhouette(source, target):
    """A pattern as a white shape with a dark rim: it reads on every plane colour."""
    from PIL import Image, ImageFilter
    img = Image.open(content_path(source)).convert("RGBA")
    alpha = img.getchannel("A").point(lambda a: 255 if a > 96 else 0)
    rim = alpha.filter(ImageFilter.MaxFilter(max(3, img.size[0] // 12 | 1)))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste((40, 40, 60, 255), (0, 0), rim)
    out.paste((255, 255, 255, 255), (0, 0), alpha)
    out.save(content_path(target))


def paper_plane(target, px):
    """A folded paper dart seen from the side, nose to the right, white so its sprite tints it."""
    from PIL import Image, ImageDraw
    w, h = px, int(px * 0.7)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = w / 280.0
    nose, tail_top, tail_low, fold = [(int(x * s), int(y * s)) for x, y in
                                      ((270, 98), (10, 20), (10, 176), (70, 108))]
    d.polygon([nose, tail_top, fold], fill=(255, 255, 255, 255), outline=(60, 60, 80, 255))
    d.polygon([nose, fold, tail_low], fill=(215, 215, 225, 255), outline=(60, 60, 80, 255))
    d.line([nose, fold], fill=(60, 60, 80, 255), width=max(2, int(5 * s)))
    d.line([nose, tail_top, fold, tail_low, nose], fill=(60, 60, 80, 255), width=max(2, int(5 * s)))
    img.save(content_path(target))


def scene(children, ui):
    papa = fixed_figure("papaHelper", "Papa", 0, (-10.3, -6.4), extra=[
        {"type": "PapaSpineSlotsController", "slot": "mouth", "attachment": "grin"}])
    characters, states = mission_characters_beside((-7.9, -6.6), {0: "papaHelper"})
    # The grin Papa puts on once everybody is buckled up.
    grin = {"type": "Theme02Mission04.SpineSlotEquip", "slot": "mouth", "attachment": "grin",
            "skeleton": ref("papaHelper", "SkeletonAnimation")}
    mission = mission_object("anim/t2_plane.controller.json",
                             [cabin(), characters, papa] + children +
                             [canvas("missionUI", "MissionUI", ui)], character_states=states)
    mission["components"].append(grin)
    return {"objects": [mission, mission_camera("#DCEBFA"), mission_audio()]}


def cabin():
    windows = [obj("cabinWindow%d" % i, "Window", pos=(-9 + 4.5 * i, 2.6), components=[
        shape("Ellipse", "#AED6F1", (2.0, 2.6), "BackLayer", -18, outline="#85929E", width=0.15)])
        for i in range(5)]
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", "#F4F6F7", (60, 30), "BackLayer", -20), box((60, 30))],
        children=windows + [obj("cabinFloor", "Floor", pos=(0, -6.0), components=[
            shape("Rectangle", "#AAB7B8", (60, 5), "BackLayer", -19)])])


# --- Seats and belts -----------------------------------------------------------------------

def seat(number):
    x = SEAT_X[number]
    hearts = [obj("seat%dHeart%d" % (number, k), "Heart%d" % k, pos=(0.1, 1.0), active=False,
                  components=[picture(pic(BELT_HEARTS[k - 1], 0.9), (0.9, 0.9), "MiddleLayer", 4)])
              for k in (1, 2, 3)]
    tap = obj("seat%dTap" % number, "Seat%d" % number, components=[
        box((3.0, 3.6)), {"type": "SeatSelect", "actionElement": number}])
    return obj("place%d" % number, "Place%d" % number, pos=(x, SEAT_Y), components=[
        picture(pic("seat", 3.8), (3.8, 3.8), "MiddleLayer", 1)], children=[tap] + hearts)


def belt(order, k):
    x = SEAT_X[int(order[k - 1])]
    return obj("belts%sBelt%d" % (order, k), "Belt%d" % k, pos=(x, SEAT_Y - 0.9), components=[
        shape("RoundedRectangle", BELT_COLOURS[k - 1], (2.6, 0.45), "MiddleLayer", 5, radius=0.2,
              outline="#34495E", width=0.06),
        box((2.8, 1.5)),
        {"type": "BeltSelect", "actionElement": k, "sfx_beltLock": SOUNDS + "belt_lock.wav"}],
        children=[
            obj("belts%sBelt%dBuckle" % (order, k), "Buckle", components=[
                shape("RoundedRectangle", "#BDC3C7", (0.8, 0.7), "MiddleLayer", 6, radius=0.15,
                      outline="#566573")]),
            obj("belts%sBelt%dClosed" % (order, k), "Closed", active=False, components=[
                picture(pic("buckled", 0.9), (0.9, 0.9), "MiddleLayer", 7)])])


def seats():
    arrangements = [obj("belts" + o, "Belts" + o, children=[belt(o, k) for k in (1, 2, 3)])
                    for o in ORDERS]
    controller_obj = obj("seatController", "SeatController", components=[
        {"type": "SetSelectController", "belts": [ref("belts" + o) for o in ORDERS]}])
    return obj("seats", "Seats", children=[seat(n) for n in (1, 2, 3)] + arrangements +
               [controller_obj])


# --- Paper planes --------------------------------------------------------------------------

def paper_planes():
    template = obj("planeTemplate", "PaperplaneTemplate", active=False, components=[
        circle_area(0.8, trigger=False), {"type": "Paperplane"}], children=[
        obj("planeTemplateLook", "Look", components=[
            picture(pic("paperplane", 1.5), (1.5, 1.1), "FrontLayer", 10)], children=[
            obj("planeTemplatePattern", "Pattern", pos=(-0.15, 0.05), components=[
                picture(pic("pattern_red", 0.6), (0.6, 0.6), "FrontLayer", 11)])]),
        obj("planeTemplateTrail", "Trail", components=[
            {"type": "TrailRenderer", "time": 0.35, "startWidth": 0.25, "endWidth": 0.0,
             "startColor": "#FFFFFFAA", "endColor": "#FFFFFF00", "sortingLayerName": "FrontLayer",
             "sortingOrder": 9}])])
    stack = obj("planeStack", "PlaneStack", pos=(0, -40))
    manager = obj("planes", "PaperplanesManager", components=[
        {"type": "AudioSource", "playOnAwake": False, "clip": SOUNDS + "paperplane_catch.wav",
         "output": MIXER + "#Sound"},
        {"type": "PaperplanesManager", "paperplane": ref("planeTemplate"), "stack": ref("planeStack"),
         "paperplaneCount": 8, "spawnDelay": 1.2, "minSpeed": 5, "maxSpeed": 7,
         "speedModifierOnCatch": 3, "minAngleSpeed": 6, "maxAndleSpeed": 12, "spawnDiameter": 15,
         "paperplaneSizeRange": [1.3, 1.9], "deactivateHoldTime": 0.8,
         "paperplaneColors": [c for _, c, _ in PLANE_COLOURS],
         "paperplanePatterns": [pic("pattern_" + n, 0.6) for n, _, _ in PLANE_COLOURS],
         "voiceKEYS_paperplaneColors": ["t2_plane_" + n for n, _, _ in PLANE_COLOURS],
         "coloredPiperplaneChanse": 0.35}])
    thrown = obj("thrownPlane", "ThrownPlane", components=[
        picture(pic("paperplane", 1.3), (1.3, 0.95), "FrontLayer", 12),
        {"type": "PaperplaneThrowingCharacter", "skeleton": ref("papaHelper", "SkeletonAnimation"),
         "bone": "handR", "speed": 3, "angleSpeed": 15, "threshold": 0.3, "timeToReverse": 3}])
    return obj("paperPlanes", "PaperPlanes", active=False,
               children=[template, stack, manager, thrown])


def swatch():
    """The wanted colour with its pattern, in a dark ring at the top right."""
    return obj("swatch", "Swatch", active=False, components=[
        rect((1, 1), (186, 186), (-120, -110)), image("#34495E", "Ellipse")], children=[
        obj("swatchColour", "Colour", components=[
            rect((0.5, 0.5), (160, 160)), image("#FFFFFF", "Ellipse"),
            {"type": "PaperplaneUIColor", "pattern": ref("swatchPattern", "Image")}], children=[
            obj("swatchPattern", "Pattern", components=[
                rect((0.5, 0.5), (96, 96)), {"type": "Image", "raycastTarget": False}])])])


# --- The flight ----------------------------------------------------------------------------

def flight():
    faces = [obj("papaFaceHappy", "Happy", components=[
        picture(pic("papa_happy", 0.8), (0.8, 0.8), "FrontLayer", 7)]),
        obj("papaFaceScared", "Scared", active=False, components=[
            picture(pic("papa_scared", 0.8), (0.8, 0.8), "FrontLayer", 7)])]
    plane = obj("airplane", "Airplane", pos=(-6, 0), components=[
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(1.0),
        {"type": "Animator", "controller": AIRPLANE_SHAKE},
        {"type": "AudioSource", "playOnAwake": False, "clip": SOUNDS + "thunder.wav",
         "output": MIXER + "#Sound"},
        {"type": "Airplane"}], children=[
        obj("airplaneLook", "Look", components=[
            picture(pic("airplane", 3.6), (3.6, 3.6), "FrontLayer", 5)]),
        obj("airplaneFlash", "Flash", active=False, components=[
            shape("Circle", "#F9E79F99", (4.2, 4.2), "FrontLayer", 4)]),
        obj("papaFace", "PapaFace", pos=(0.35, 0.35), components=[
            {"type": "PapaHeadSpineAnimation", "happy": ref("papaFaceHappy"),
             "scared": ref("papaFaceScared")}], children=faces)])
    plane["children"][0]["rotation"] = -45
    clouds, rests = [], []
    for i in range(3):
        rests.append(obj("cloudRest%d" % i, "CloudRest%d" % (i + 1), pos=(30, 30 + 4 * i),
                         children=[obj("storm%d" % i, "StormCloud", components=[
                             picture(pic("storm", 1.6), (1.6, 1.6), "FrontLayer", 3),
                             {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                             circle_area(0.5, trigger=False)])]))
        clouds.append("storm%d" % i)
    scenery = [obj("skyCloud%d" % i, "SkyCloud", pos=pos, components=[
        picture(pic("cloud", 3.0), (3.0, 3.0), "BackLayer", -15)]) for i, pos in
        enumerate([(-8, 4.5), (-1, 5.2), (6, 3.8), (10, -4.5), (-4, -5)])]
    sky = obj("sky", "Sky", components=[shape("Rectangle", "#85C1E9", (60, 30), "BackLayer", -16)])
    run_up = obj("engineRunUp", "EngineRunUp", components=[
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "clip": SOUNDS + "engine.wav",
         "output": MIXER + "#Engine"},
        {"type": "AirplaneBeforeFlySound"}])
    controller_obj = obj("flyController", "FlyController", components=[
        {"type": "AudioSource", "playOnAwake": True, "loop": True, "clip": SOUNDS + "engine.wav",
         "volume": 0.35, "output": MIXER + "#Sound"},
        {"type": "FlyController", "totalFlyTime": 60, "airplane": ref("airplane"),
         "camera": ref("missionCamera", "Camera"), "smoothTime": 0.25, "maxSpeed": 9,
         "thunderClouds": [ref(c) for c in clouds], "thunderStartPoint": ref("stormStart"),
         "thunderEndPoint": ref("stormEnd"), "thunderSpeed": -8, "thunderRandomRangeSpeed": 2,
         "minThunderSize": 1.6, "maxThunderSize": 2.3, "stopSpawnPercent": 0.95,
         "voiceKeys_AirplaneInaThunder": ["t2_plane_thunder1", "t2_plane_thunder2"]}])
    marks = [obj("stormStart", "StormStart", pos=(15, 0)), obj("stormEnd", "StormEnd", pos=(-15, 0))]
    return obj("flight", "Flight", active=False,
               children=[sky] + scenery + rests + marks + [plane, controller_obj]), run_up


def airplane_machine():
    shake = [{"path": "Look", "property": "rotation",
              "curve": [[0, -45], [0.1, -35], [0.2, -55], [0.3, -38], [0.4, -52], [0.6, -45]]},
             {"path": "Flash", "property": "active", "curve": [[0, 1], [0.3, 1], [0.31, 0]]}]
    return {"parameters": [{"name": "Thunder", "type": "trigger"}],
            "layers": [{"name": "Base", "defaultState": "Fly", "states": [
                state("Fly", transitions=[go("Shake", "Thunder")]),
                state("Shake", transitions=[go("Fly", exit_time=1)], clip_doc=clip(0.6, curves=shake))]}]}


def fly_bar():
    return obj("flyBar", "FlyBar", active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28)],
        children=[obj("flyFill", "FlyFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0),
            {"type": "DisplayFlyTime", "progress": ref("flyFill", "Image"), "delta": 0.01}])])


def plane_bar():
    return obj("planeBar", "PlaneBar", active=False, components=[
        rect((0.5, 1), (620, 56), (0, -70)), image("#FFFFFFCC", radius=28),
        {"type": "ProgressBarFilling", "m_ValueToComplete": 10, "image": ref("planeBarFill")}],
        children=[obj("planeBarFill", "PlaneBarFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0)])])


def plane_scene():
    flying, run_up = flight()
    return scene([seats(), paper_planes(), flying, run_up], [plane_bar(), fly_bar(), swatch()])


# --- The scenario --------------------------------------------------------------------------

def seat_states():
    """Each tap is answered (the seat gets the heart of its turn) before the next seat opens."""
    states = [
        state("Step1", [instruction("t2_plane_step1")], [go("SeatWait", exit_time=1)],
              clip(0.5, events=[character("Stand")])),
        state("SeatWait", transitions=[
            go("Seat%d_%d" % (k, s), ("CompleteAction", k), ("ActionElement", s))
            for k in (1, 2, 3) for s in (1, 2, 3)]),
    ]
    for k in (1, 2, 3):
        for s in (1, 2, 3):
            after = "SeatsDone" if k == 3 else "SeatNext"
            states.append(state("Seat%d_%d" % (k, s), [praise()], [go(after, exit_time=1)],
                                clip(0.8, events=[character("Happy.false")], curves=[
                                    show("Seats/Place%d/Heart%d" % (s, k), True),
                                    show("Seats/Place%d/Seat%d" % (s, s), False)])))
    states += [
        # Opens the next seat tap when it is left.
        state("SeatNext", [instruction("t2_plane_seat_next"), {"type": "SeatAllowEvent"}],
              [go("SeatWait", exit_time=1)], clip(0.3)),
        state("SeatsDone", [next_step(2), {"type": "AnimatorStepComplete", "message": "seats"}],
              [go("Step2", ("ScenarioStep", 2), exit_time=1)], clip(0.8)),
    ]
    return states


def belt_states():
    closed = {k: [show("Seats/Belts%s/Belt%d/Closed" % (o, k), True) for o in ORDERS]
              for k in (1, 2, 3)}
    states = [state("Step2", [instruction("t2_plane_belts")], [go("BeltWait", exit_time=1)],
                    clip(0.3)),
              state("BeltWait", transitions=[go("BeltsDone", ("CompleteAction", 3))] + [
                  go("Buckled%d" % k, "isCorrectAction_%d" % k) for k in (1, 2, 3)])]
    for k in (1, 2, 3):
        states.append(state("Buckled%d" % k, [praise(), {
            "type": "AnimatorResetParameter", "isResetAll": False, "isReset_CompleteAction": False,
            "isReset_RandomSeed": False, "activateOnExit": False}],
            [go("BeltsDone", ("CompleteAction", 3)), go("BeltWait", exit_time=1)],
            clip(0.5, curves=closed[k])))
    states.append(state("BeltsDone", [next_step(3),
                                      {"type": "AnimatorStepComplete", "message": "belts"}],
                        [go("Step3", ("ScenarioStep", 3), exit_time=1)],
                        clip(1.5, events=[character("Jump.false"),
                                          {"time": 0.2, "function": "Apply"}])))
    return states


def plane_states():
    states = [
        # Papa throws the first plane; then the voice names the colour to catch.
        state("Step3", [instruction("t2_plane_planes")], [go("Throw", exit_time=1)],
              clip(0.3, curves=[
                  show("Seats", False), show("PaperPlanes", True), show("MissionUI/Swatch", True),
                  show("MissionUI/PlaneBar", True)])),
        state("Throw", transitions=[go("PlanesIntro", exit_time=1)],
              clip_doc=clip(2.0, events=[character("Wave.false", 0.1)], curves=[
                  {"path": "PaperPlanes/ThrownPlane", "component": "PaperplaneThrowingCharacter",
                   "property": "isThrow", "curve": [[0, 0], [0.7, 0], [0.8, 1], [2.0, 1]]}])),
        state("PlanesIntro", [{"type": "PaperplaneGameStartEvent"}], [go("PlaneWait")], clip(0.1)),
        state("PlaneWait", transitions=[go("PlanesDone", ("CompleteAction", 10)),
                                        go("Recolor", "SPC_PaperplaneRecolor")]),
        state("Recolor", [{"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                           "isPlayDefaultFinishSceneSound": False, "audioType": "Sound",
                           "audioClip": "audio/sounds/step_finished.wav"}],
              [go("PlanesDone", ("CompleteAction", 10)), go("PlaneWait", exit_time=1)],
              clip(0.6, events=[character("Jump.false")])),
        state("PlanesDone", [{"type": "PaperplaneGameCompleteEvent"}, next_step(4),
                             {"type": "AnimatorStepComplete", "message": "planes"}, praise()],
              [go("Step4", ("ScenarioStep", 4), exit_time=1)],
              clip(1.5, events=[character("Happy.false")])),
    ]
    return states


def flight_states():
    return [
        # The engines run up outside, then the cabin door closes and the sound goes muffled.
        state("Step4", [{"type": "AirplaneBeforeFlySoundEvent", "state": "Start"},
                        instruction("t2_plane_takeoff")], [go("Boarding", exit_time=1)],
              clip(2.0, curves=[show("Seats", False), show("PaperPlanes", False),
                                show("MissionUI/Swatch", False),
                                show("MissionUI/PlaneBar", False), show("Characters", False),
                                show("Papa", False)])),
        state("Boarding", [{"type": "AirplaneBeforeFlySoundEvent", "state": "Fade"},
                           {"type": "AirplaneStartGameEvent"}],
              [go("Flying", exit_time=1)],
              clip(1.5, curves=[show("Flight", True), show("MissionUI/FlyBar", True)])),
        state("Flying", [{"type": "AirplaneBeforeFlySoundEvent", "state": "Stop"}],
              [go("Landed", "isCorrectAction_1")]),
        state("Landed", [next_step(5), {"type": "AnimatorStepComplete", "message": "flight"},
                         {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                          "isPlayDefaultCorrectAction": True}],
              [go("Final", exit_time=1)],
              clip(3.0, curves=[
                  show("MissionUI/FlyBar", False),
                  {"path": "Flight/Airplane", "property": "position.x",
                   "curve": [[0, -6], [3.0, 16]]}])),
    ]


def plane_controller():
    # A scene started on its own at a later step (--step) begins there.
    states = [state("Idle", transitions=[go("Step%d" % s, "isMissionStart", ("ScenarioStep", s))
                                         for s in (1, 2, 3, 4)])]
    states += seat_states() + belt_states() + plane_states() + flight_states()
    # Back in the cabin for the happy end.
    states += ending("t2_plane_end", curves=[show("Flight", False), show("Characters", True),
                                             show("Papa", True)])
    machine = controller([1, 2, 3], states)
    machine["parameters"].append({"name": "SPC_PaperplaneRecolor", "type": "trigger"})
    return machine


MISSIONS = {
    "t2_plane": (plane_scene, plane_controller,
                 "On board: seats and belts, paper planes of the named colour, the flight."),
}

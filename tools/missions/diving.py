"""The lighthouse theme's diving mission: put on the diving gear, then swim among bubbles, fish,
octopuses and crabs, find the treasures on the sea floor and swim back to the boat."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402
from kit.machines import (character, clip, controller, ending, go, instruction,  # noqa: E402
                          next_step, praise, reset_flags, show, state)
from kit.output import write  # noqa: E402
from kit.parts import (CHARACTER_STATES, FAMILY, box, canvas, circle_area, figure,  # noqa: E402
                       mission_audio, mission_camera, mission_object, obj, picture,
                       progress_bar, ref, shape)

MISSION = "t2_diving"
PICTURES = "pictures/missions/t2_diving/"
CRAB = "skeletons/crab.json"

ART = [("1f93f", "mask.png", 200), ("1fa71", "suit.png", 200), ("1f366", "icecream.png", 200),
       ("1f41a", "shell.png", 180), ("1f48e", "gem.png", 160), ("1f9aa", "oyster.png", 180),
       ("1f96b", "can.png", 160), ("1f980", "crab.png", 200), ("1f419", "octopus.png", 200),
       ("1f41f", "fish_blue.png", 160), ("1f420", "fish_tropical.png", 160),
       ("1f421", "fish_puffer.png", 160), ("1f33f", "weed.png", 220), ("1fab8", "coral.png", 220),
       ("26f5", "boat.png", 400)]
REWARDS = [("1f93f", "t2_diving_1.png"), ("1f419", "t2_diving_2.png"), ("1f41a", "t2_diving_3.png")]

WORLD_HALF = 22          # the water reaches from -22 to 22
CAMERA_BOUND = 10        # how far the camera follows sideways
FLOOR = -5.3             # where the treasures lie
GEAR = [  # element id, name, position, how it looks
    (1, "Mask", (-6.5, 2.0)), (2, "Suit", (-6.5, -2.6)), (3, "Flippers", (6.5, 2.0)),
    (4, "Tank", (6.5, -2.6))]
TREASURES = [(5, "Shell", -7.5, "shell.png"), (6, "Gem", 2.5, "gem.png"),
             (7, "Oyster", -17.5, "oyster.png")]
CAN_X = 7.5
BOAT = (15.5, 5.4)


def write_assets():
    for code, name, size in ART:
        render(code, PICTURES + name, size)
    for code, name in REWARDS:
        render(code, "pictures/rewards/" + name, 256)
    write(CRAB, crab_skeleton(), "A crab of " + MISSION + ".", "tools/missions/generate.py")


def keys(values, curve="smooth"):
    return [{"time": t, "value": v, "curve": curve} for t, v in values]


def crab_skeleton():
    return {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, 0.9]}],
        "slots": [{"name": "body", "bone": "body", "attachment": "crab"}],
        "skins": {"default": {"body": {"crab": {"type": "picture", "picture": PICTURES + "crab.png",
                                                 "size": [2.0, 2.0]}}}},
        "animations": {
            # Sideways steps: a little sway and bob.
            "walk": {"duration": 0.6, "bones": {"body": {
                "rotate": keys([(0, -6), (0.3, 6), (0.6, -6)]),
                "translate": keys([(0, [0, 0]), (0.15, [0, 0.12]), (0.3, [0, 0]), (0.45, [0, 0.12]),
                                   (0.6, [0, 0])])}}},
            # Claws up: it rises and swells twice.
            "bite": {"duration": 0.8, "bones": {"body": {
                "scale": keys([(0, 1), (0.2, 1.25), (0.4, 1), (0.6, 1.25), (0.8, 1)]),
                "translate": keys([(0, [0, 0]), (0.2, [0, 0.35]), (0.4, [0, 0]), (0.6, [0, 0.35]),
                                   (0.8, [0, 0])])}}},
        },
    }


# --- The scene -------------------------------------------------------------------------------

def gear_slots():
    pieces = {"Diving_Mask": ("diveMask", "mask"), "Diving_Suit": ("diveSuit", "suit"),
              "Diving_Suit_Arm_Left": ("diveSleeveL", "sleeve"),
              "Diving_Suit_Arm_Right": ("diveSleeveR", "sleeve"),
              "Diving_Leg_Left_NoFlipper": ("diveLegL", "suitLeg"),
              "Diving_Leg_Right_NoFlipper": ("diveLegR", "suitLeg"),
              "Diving_Leg_Left_WithFlipper": ("diveLegL", "suitLeg"),
              "Diving_Leg_Right_WithFlipper": ("diveLegR", "suitLeg"),
              "Diving_Flippers_Left_NoSuit": ("diveFootL", "flipper"),
              "Diving_Flippers_Right_NoSuit": ("diveFootR", "flipper"),
              "Diving_Oxygen": ("diveTank", "tank"), "Diving_Oxygen_Belt": ("diveBelt", "belt")}
    fields = {"type": "SpineSlotEquip"}
    for piece, (slot, attachment) in pieces.items():
        fields["slot_" + piece] = slot
        fields["attachment_" + piece] = attachment
    return fields


def divers():
    """The chosen character is the diver: one variant per playable character."""
    variants = []
    for i, (name, skeleton) in enumerate(FAMILY):
        variants.append(obj("v%d" % i, name, tag="Player", scale=0.55, active=(i == 0), components=[
            figure(name, skeleton, "FrontLayer", 2),
            {"type": "SpineCharacterNormalStateController", "isPlayable": True,
             "NormalStates": CHARACTER_STATES},
            gear_slots(),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            dict(circle_area(1.6), offset=[0, 1.6]),
            {"type": "FreePlayCharacterController", "m_Camera": ref("missionCamera", "Camera"),
             "speed": 5, "acceleration": [[0, 0], [0.4, 0.55], [1, 1]], "timeMoveOutBounds": 0.6,
             "angleZ": 25, "animations": ["idle", "run"], "boundsTouchWidth": [0.04, 0.96],
             "boundsTouchHeight": [0.06, 0.84]}]))
    return obj("characters", "Characters", children=variants)


def sea():
    decor = [obj("surface", "Surface", pos=(0, 6.4), components=[
        shape("Rectangle", "#7FC8F8", (2 * WORLD_HALF + 30, 1.2), "BackLayer", -19)]),
        obj("floor", "SeaFloor", pos=(0, -6.9), components=[
            shape("Rectangle", "#E2C48A", (2 * WORLD_HALF + 30, 2.4), "BackLayer", -18)])]
    # Between the treasures, never behind them.
    for i, x in enumerate(range(-20, 21, 5)):
        art = "weed.png" if i % 2 == 0 else "coral.png"
        decor.append(obj("decor%d" % i, "Seaweed", pos=(x, -5.2), components=[
            picture(PICTURES + art, (2.2, 2.2), "BackLayer", -17)]))
    # At the right end: the top left corner is the back button's, and a finger on the boat must
    # never land on it.
    decor.append(obj("boat", "Boat", pos=BOAT, components=[
        picture(PICTURES + "boat.png", (4, 4), "BackLayer", -16)]))
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", "#1F74B8", (2 * WORLD_HALF + 30, 30), "BackLayer", -20),
        box((2 * WORLD_HALF + 30, 30))], children=decor)


def gear():
    looks = {
        "Mask": [picture(PICTURES + "mask.png", (2, 2), "MiddleLayer", 5)],
        "Suit": [picture(PICTURES + "suit.png", (2, 2), "MiddleLayer", 5)],
        "Flippers": [dict(shape("Polygon", "#1ABC9C", (2, 2), "MiddleLayer", 5, outline="#0E6655"),
                          points=[[-0.9, -0.6], [-0.2, -0.6], [-0.35, 0.7], [-0.75, 0.7]]),
                     dict(shape("Polygon", "#1ABC9C", (2, 2), "MiddleLayer", 5, outline="#0E6655"),
                          points=[[0.2, -0.6], [0.9, -0.6], [0.75, 0.7], [0.35, 0.7]])],
        "Tank": [shape("RoundedRectangle", "#F2B632", (1.0, 1.9), "MiddleLayer", 5, radius=0.4,
                       outline="#9C6F10")],
    }
    items = []
    for element_id, name, pos in GEAR:
        look = looks[name]
        parts = [obj("%sPart%d" % (name.lower(), i), name + "Part", components=[c])
                 for i, c in enumerate(look[1:])]
        items.append(obj("gear%d" % element_id, name, pos=pos, components=[
            look[0], circle_area(1.2, trigger=False),
            {"type": "PointClickEventTrigger", "m_UniqueElementID": element_id,
             "isPlayVoiceWrongAction": False, "actionDelay": 0.5,
             "whenPointerClick": [{"target": ref("dressing"), "component": "CharacterDressing",
                                   "op": "DressPart", "arg": element_id}]}], children=parts))
    items.append(obj("iceCream", "IceCream", pos=(0, -4.4), components=[
        picture(PICTURES + "icecream.png", (2, 2), "MiddleLayer", 5), circle_area(1.1, trigger=False),
        {"type": "PointClickEventTrigger", "isWrongElement": True, "isPlayVoiceWrongAction": True,
         "actionDelay": 0.75}]))
    dressing = obj("dressing", "Dressing", components=[
        {"type": "CharacterDressing",
         "spineSlotEquip": [ref("v%d" % i, "SpineSlotEquip") for i in range(len(FAMILY))]}])
    return [dressing, obj("gear", "Gear", children=items)]


def bubbles():
    bubble = obj("bubble", "Bubble", active=False, components=[
        shape("Circle", "#D6F1FF66", (1.3, 1.3), "MiddleLayer", 6, outline="#FFFFFF", width=0.1),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(0.7),
        {"type": "SelfDestruct"}, {"type": "BubbleTriggerDetector", "burst": ref("bubbleBurst")}],
        children=[obj("bubbleShine", "Shine", pos=(-0.28, 0.3), components=[
            shape("Circle", "#FFFFFFCC", (0.3, 0.3), "MiddleLayer", 7)])])
    burst = obj("bubbleBurst", "BubbleBurst", active=False, components=[
        {"type": "ParticleSystem", "duration": 0.25, "loop": False, "playOnAwake": False,
         "startLifetime": 0.5, "startSpeed": 3, "startSize": 0.3, "startColor": "#FFFFFF",
         "colorOverLifetime": True, "endColor": "#FFFFFF00", "bursts": [{"time": 0, "count": 12}],
         "spread": 360,
         "sortingLayerName": "MiddleLayer", "sortingOrder": 8}])
    line = obj("bubbleLine", "BubbleLine", pos=(0, -6.6), components=[box((30, 0.5), trigger=True)])
    return obj("bubbles", "Bubbles", components=[
        box((2 * WORLD_HALF + 4, 16), trigger=True),
        {"type": "SpawnBubbles", "startDelay": 0.5, "spawnDelay": 0.9, "spawnScenarioStep": 2,
         "bubbleSpeed": [1.2, 2.0], "bubbles_spawnZone": ref("bubbleLine", "BoxCollider2D"),
         "spawnBubble": ref("bubble")}], children=[line, bubble, burst])


def sea_life():
    fish = []
    for i, (art, right) in enumerate((("fish_blue.png", False), ("fish_tropical.png", False),
                                      ("fish_puffer.png", True))):
        # The spawner expects pictures facing right: the left-facing ones are mirrored here.
        fish.append(obj("fish%d" % i, "Fish", active=False, components=[
            dict(picture(PICTURES + art, (1.6, 1.6), "MiddleLayer", 3), flipX=not right),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(0.6)]))
    zones = [obj("fishLeft", "FishLeft", pos=(-WORLD_HALF - 1, 0), components=[box((1, 8), trigger=True)]),
             obj("fishRight", "FishRight", pos=(WORLD_HALF + 1, 0), components=[box((1, 8), trigger=True)])]
    fishes = obj("fishes", "Fishes", pos=(0, 0.5), components=[
        box((2 * WORLD_HALF + 6, 18), trigger=True),
        {"type": "SpawnFishes", "startDelay": 0.2, "spawnDelay": 2.5,
         "left_spawnZone": ref("fishLeft", "BoxCollider2D"),
         "right_spawnZone": ref("fishRight", "BoxCollider2D"),
         "spawn_fishes": [ref(f["id"]) for f in fish], "fish_speed": [1.2, 2.4], "fish_UpSpeed": 0.05}],
        children=zones + fish)
    octopus = obj("octopus", "Octopus", active=False, components=[
        picture(PICTURES + "octopus.png", (2, 2), "MiddleLayer", 4),
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, circle_area(0.9),
        {"type": "OctopusController", "velocity": 3, "lifeTime": 16}])
    points = [obj("octoLeft", "OctopusPoint", pos=(-WORLD_HALF, 2.5), components=[]),
              dict(obj("octoRight", "OctopusPoint", pos=(WORLD_HALF, -1.0), components=[]),
                   rotation=180)]
    octopuses = obj("octopuses", "Octopuses", components=[
        {"type": "SpawnOctopus", "startDelay": 4, "spawnDelay": 7, "octopus": ref("octopus"),
         "spawnPoints": [ref("octoLeft"), ref("octoRight")], "octopus_speed": [2.5, 3.5]}],
        children=points + [octopus])
    return [fishes, octopuses]


def crab(object_id, left, right):
    a, b = "%sA" % object_id, "%sB" % object_id
    return [obj(a, "CrabPoint", pos=(left, FLOOR - 0.2)), obj(b, "CrabPoint", pos=(right, FLOOR - 0.2)),
            obj(object_id, "Crab", tag="divingCrab", pos=(left, FLOOR - 0.2), components=[
                {"type": "SkeletonAnimation", "skeletonData": CRAB, "initialAnimation": "walk",
                 "loop": True, "sortingLayerName": "MiddleLayer", "sortingOrder": 7},
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                dict(circle_area(0.8), offset=[0, 0.9]),
                {"type": "CrabsController", "points": [ref(a), ref(b)], "speed": 1.2,
                 "walkAnimation": "walk", "biteAnimation": "bite", "moveAwayKey": "t2_diving_crab"}])]


def treasures():
    items = []
    for element_id, name, x, art in TREASURES:
        # A little mound of sand stays when the treasure is taken (a script aims at it too).
        items.append(obj("spot%d" % element_id, name + "Spot", pos=(x, FLOOR - 0.75), components=[
            shape("Ellipse", "#C9A96E", (2.2, 0.5), "BackLayer", -15)]))
        items.append(obj("treasure%d" % element_id, name, pos=(x, FLOOR), components=[
            picture(PICTURES + art, (1.8, 1.8), "MiddleLayer", 5), box((1.8, 1.6), trigger=True),
            {"type": "PickupElements", "m_UniqueElementID": element_id}]))
    items.append(obj("can", "Can", pos=(CAN_X, FLOOR), components=[
        picture(PICTURES + "can.png", (1.6, 1.6), "MiddleLayer", 5), box((1.6, 1.6), trigger=True),
        # No identifier: 0, a wrong element (the validator wants written identifiers above 0).
        {"type": "PickupElements", "wrongElementActivateClip": "Step3Wrong"}]))
    return obj("treasures", "Treasures", active=False, children=items)


def back_zone():
    return obj("boatZone", "BoatZone", pos=(BOAT[0], 1.5), active=False, components=[
        box((5, 12), trigger=True),
        {"type": "PlayerSideScreenDetection", "scenarioStep": 5, "smimmingZone": 1}],
        children=[obj("boatArrow", "Arrow", pos=(0, 2.2), components=[
            dict(shape("Polygon", "#FFD54F", (2, 2), "MiddleLayer", 6, outline="#B7950B"),
                 points=[[-0.8, 0], [0, 1.0], [0.8, 0], [0.3, 0], [0.3, -1.0], [-0.3, -1.0], [-0.3, 0]])])])


def celebration():
    """The three treasures rising at the boat in a shower of bubbles: the end to watch."""
    shower = {"type": "ParticleSystem", "duration": 2.5, "loop": True, "playOnAwake": True,
              "startLifetime": 1.6, "startSpeed": 2.5, "startSize": 0.45, "startColor": "#FFFFFFCC",
              "colorOverLifetime": True, "endColor": "#FFFFFF00", "emissionRate": 14, "direction": 90,
              "spread": 50,
              "shapeRadius": 1.5, "sortingLayerName": "MiddleLayer", "sortingOrder": 8}
    items = [obj("prize%d" % element_id, name + "Prize", pos=(-2.2 + 2.2 * i, 0), components=[
        picture(PICTURES + art, (1.8, 1.8), "FrontLayer", 9)])
        for i, (element_id, name, _, art) in enumerate(TREASURES)]
    return obj("celebration", "Celebration", pos=(BOAT[0] - 1.5, -2), active=False,
               components=[shower], children=items)


def diving_scene():
    ui = [dict(progress_bar(5), id="progress5", name="BubbleBar", active=False),
          dict(progress_bar(3), id="progress3", name="TreasureBar", active=False)]
    # progress_bar names its fill "progressFill": give each bar its own.
    for bar, fill in ((ui[0], "bubbleFill"), (ui[1], "treasureFill")):
        bar["components"][-1]["image"] = ref(fill)
        bar["children"][0]["id"] = fill
    children = [sea(), divers()] + gear() + [bubbles()] + sea_life() + [treasures()]
    children += crab("crab1", 0.5, 5.5) + crab("crab2", 11.0, 14.5) + [back_zone(), celebration()]
    children.append(canvas("missionUI", "MissionUI", ui))
    mission = mission_object("anim/t2_diving.controller.json", children)
    camera = mission_camera("#1F74B8")
    camera["components"].append(
        {"type": "CameraFollowCharacter",
         "followingCharacters": [ref("v%d" % i, "FreePlayCharacterController") for i in range(len(FAMILY))],
         "boundX": [-CAMERA_BOUND, CAMERA_BOUND], "boundY": [100, 100], "speed": 1.6})
    return {"objects": [mission, camera, mission_audio()]}


# --- The scenario ----------------------------------------------------------------------------

def free_play(allowed):
    return {"type": "AnimatorSpecificAction", "CharacterFreePlayAccess": allowed}


def switch(path, visible, time):
    before, after = (0, 1) if visible else (1, 0)
    return {"path": path, "property": "active",
            "curve": [[0, before], [time, before], [time + 0.01, after]]}


def diving_controller():
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    # Step 1: dressing, one piece at a time in any order.
    wait = [go("Step1Done", ("CompleteAction", len(GEAR)))]
    reactions = []
    for element_id, name, _ in GEAR:
        reaction = "Dressed%d" % element_id
        wait.append(go(reaction, "isActionAnyElement", "isCorrectAction_%d" % element_id))
        reactions.append(state(reaction, [praise(), reset_flags()], [go("Step1Wait", exit_time=1)],
                               clip(0.8, curves=[show("Gear/" + name, False)])))
    # The character's own animations are the diver's (slow, fast); Stand gives its state
    # controller a base state for the scenario's cheers.
    states += [state("Step1", [instruction("t2_diving_step1")], [go("Step1Wait", exit_time=1)],
                     clip(0.2, events=[character("Stand")])),
               state("Step1Wait", transitions=wait)] + reactions
    states += [
        state("Step1Done", [next_step(2), free_play(True)], [go("Step2", exit_time=1)], clip(1.5, curves=[
            switch("Gear", False, 0.2), switch("MissionUI/BubbleBar", True, 1.4)])),
        state("Step2", [instruction("t2_diving_step2")], [go("Step2Wait", exit_time=1)], clip(0.2)),
        state("Step2Wait", transitions=[go("Step2Done", ("CompleteAction", 5))]),
        state("Step2Done", [next_step(3), praise()], [go("Step3", exit_time=1)], clip(1.5, curves=[
            # Bubbles still rising would count as treasures: they go with their spawner.
            show("Bubbles", False), switch("MissionUI/BubbleBar", False, 1.0),
            switch("MissionUI/TreasureBar", True, 1.4), switch("Treasures", True, 1.4)])),
        state("Step3", [instruction("t2_diving_step3")], [go("Step3Wait", exit_time=1)], clip(0.2)),
    ]
    wait3 = [go("Step3Done", ("CompleteAction", len(TREASURES)))]
    found = []
    for element_id, name, _, _ in TREASURES:
        wait3.append(go("Found%d" % element_id, "isActionAnyElement", "isCorrectAction_%d" % element_id))
        found.append(state("Found%d" % element_id, [praise(), reset_flags()],
                           [go("Step3Wait", exit_time=1)], clip(0.6)))
    wait3.append(go("Step3Crab", "isActionAnyElement", "isTouchCrab"))
    states += [state("Step3Wait", transitions=wait3)] + found + [
        # The crab says its own line; the treasure waits until the crab has gone.
        state("Step3Crab", [reset_flags()], [go("Step3Wait", exit_time=1)], clip(0.5)),
        # The tin can is rubbish, not treasure: played by the can itself.
        state("Step3Wrong", [{"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                              "isPlayDefaultWrongAction": True}, reset_flags()],
              [go("Step3Wait", exit_time=1)], clip(1.0)),
        state("Step3Done", [next_step(4), praise()], [go("Step4", exit_time=1)], clip(1.5, curves=[
            switch("MissionUI/TreasureBar", False, 1.0), switch("BoatZone", True, 1.4)])),
        state("Step4", [instruction("t2_diving_step4")], [go("Step4Wait", exit_time=1)], clip(0.2)),
        state("Step4Wait", transitions=[go("Back", ("ScenarioStep", 5))]),
        # Back at the boat the treasures rise out of the water in a shower of bubbles.
        state("Back", [free_play(False)], [go("Final", exit_time=1)],
              clip(2.5, curves=[show("BoatZone", False), show("Celebration", True),
                                {"path": "Celebration", "property": "position.y",
                                 "curve": [[0, -2.0], [2.0, 3.0]]}],
                   events=[{"time": 0, "function": "PlayAudio_FinishAction"}])),
    ]
    states += ending("t2_diving_end")
    doc = controller([g[0] for g in GEAR] + [t[0] for t in TREASURES], states)
    doc["parameters"] += [{"name": "SwimmingZone", "type": "int"},
                          {"name": "isTouchCrab", "type": "trigger"}]
    return doc


def voices():
    return {
        "t2_diving_step1": ("Let's get ready to dive! Tap the mask, the suit, the flippers and the air tank to put them on.",
                            "Готовимся нырять! Нажми на маску, костюм, ласты и баллон, чтобы надеть их."),
        "t2_diving_step2": ("Now swim! Hold your finger where you want to go, and pop five bubbles!",
                            "Теперь плыви! Держи палец там, куда хочешь плыть, и лопни пять пузырей!"),
        "t2_diving_step3": ("Find the treasures on the sea floor: a shell, a gem and an oyster. Watch out for the crabs!",
                            "Найди сокровища на дне: ракушку, камушек и устрицу. Осторожно, крабы!"),
        "t2_diving_step4": ("Well done! Now swim back to the boat!",
                            "Молодец! А теперь плыви обратно к лодке!"),
        "t2_diving_crab": ("Ouch, the crab pinches! Swim away!", "Ой, краб щиплется! Уплывай!"),
        "t2_diving_end": ("Hooray! What a wonderful dive!", "Ура! Какое чудесное погружение!"),
    }


MISSIONS = {
    MISSION: (diving_scene, diving_controller,
              "Diving: dress for the dive, pop bubbles, find treasures among the crabs, swim back."),
}

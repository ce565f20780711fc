"""The home theme's room: the family on the sofa, the floor they walk on, the mission icons on a
board on the wall, and the reward shelf with a slot for every reward of the theme."""
from kit.parts import FAMILY, box, figure, obj, picture, ref, shape

import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# The stickers this generator draws (item name: emoji); other missions bring their own pictures.
STICKERS = {
    "tidy_ball": "26bd", "tidy_teddy": "1f9f8", "tidy_drum": "1f941",
    "tv_star": "2b50", "tv_remote": "1f4fa", "tv_popcorn": "1f37f",
    "laundry_sock": "1f9e6", "laundry_shirt": "1f455", "laundry_hat": "1f452",
}

# The mission icons this generator draws (mission: emoji).
ICONS = {"t1_tidy": "1f9f8", "t1_tv": "1f4fa", "t1_laundry": "1f9fa", "t1_garden": "1f353",
         "t1_path": "1f43e", "t1_find": "1f50d"}


def theme_rewards():
    """The home theme's reward items from the catalogue, in its order: the shelf has one slot
    for each."""
    with open(os.path.join(ROOT, "content", "configs", "RootConfig.json"), encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    items = json.loads(text)["gameSettings"]["rewardItems"]
    return [(r["item_name"], r["itemUnlockSprite"]) for r in items if r["themeTitle"] == "Theme01"]


# Seats on the sofa (and Tobbel's basket), in character order.
SEATS = [(-11.0, -2.2), (-9.2, -2.2), (-7.4, -2.2), (-5.6, -2.2), (-13.4, -3.3)]
WALK_LINE = -3.6
# Everything a child needs is in the one view the camera keeps (x from -4.5 - 10.8 on 4:3): the
# characters walk only where they can be seen.
BORDERS = [-14.5, 5.5]
CAMERA_X = -4.5
SCALE = 0.7

ANIMATIONS = [
    {"stateName": "Sit", "originalStateName": "sit", "stateType": "Sitting"},
    {"stateName": "Stand", "originalStateName": "idle", "stateType": "StayLookAtPlayerIdle"},
    {"stateName": "Walk", "originalStateName": "walk", "stateType": "WalkLookAt9"},
]


def character(index, name, skeleton):
    sx, sy = SEATS[index]
    return obj("c%d" % index, "Character%d" % index, pos=(sx, sy), scale=SCALE, components=[
        figure(name, skeleton, "MiddleLayer", 10 + index, "sit"),
        box((2.2, 5.0) if name != "Tobbel" else (3.0, 2.6), trigger=True),
        {"type": "SpineControlCharacter", "characterIndex": index,
         "m_Camera": ref("roomCamera", "Camera"), "borderMove": BORDERS, "yPos": WALK_LINE,
         "preIdlePosition": ref("pre%d" % index), "IdlePosition": ref("seat%d" % index),
         "unIdleSpeed": 0.08, "maxSpeed": 0.3, "animations": ANIMATIONS}])


def spots():
    out = []
    for i, (x, y) in enumerate(SEATS):
        out.append(obj("seat%d" % i, "Seat%d" % i, pos=(x, y)))
        out.append(obj("pre%d" % i, "PreIdle%d" % i, pos=(x, WALK_LINE + 0.4)))
    return out


def new_label(mission_id, pos):
    star = [[0, 0.6], [0.17, 0.2], [0.6, 0.2], [0.25, -0.05], [0.38, -0.5], [0, -0.22],
            [-0.38, -0.5], [-0.25, -0.05], [-0.6, 0.2], [-0.17, 0.2]]
    return obj("new_" + mission_id, "NewLabel", pos=pos, components=[
        {"type": "NewMissionLabel", "inspectedMissionSceneID": mission_id}],
        children=[obj("badge_" + mission_id, "Badge", components=[
            dict(shape("Polygon", "#FFD700", (1.2, 1.2), "FrontLayer", 20, outline="#E67E22"),
                 points=star)])])


def mission_icon(mission_id, pos):
    """A round picture bobbing over the thing it belongs to; a tap starts the mission."""
    return obj("icon_" + mission_id, "MissionIcon_" + mission_id, pos=pos, components=[
        picture("pictures/missions/icon_%s.png" % mission_id, (1.8, 1.8), "MiddleLayer", 30),
        {"type": "CircleCollider2D", "radius": 0.9},
        {"type": "MissionLoadController", "missionSceneID": mission_id, "workingScreen": "ThemeRoom"},
        {"type": "Animator", "controller": "anim/mission_icon.controller.json"}],
        children=[new_label(mission_id, (0.75, 0.75))])


def scenery():
    """A board on the wall behind the mission icons, so a child sees where the games are."""
    return [obj("missionBoard", "MissionBoard", pos=(0.6, 1.4), components=[
        shape("RoundedRectangle", "#FFF8EC", (9.8, 6.4), "BackLayer", 1, radius=0.6,
              outline="#E0B070", width=0.12)])]


def icons():
    # Two rows over the things they belong to, inside the view at 4:3, 16:9 and 19.5:9 and clear
    # of the top panel's corners (the "new" star included) and of the bottom panel.
    return [
        mission_icon("t1_garden", (-2.6, 2.9)),
        mission_icon("t1_tv", (0.6, 2.9)),
        mission_icon("t1_path", (3.8, 2.9)),
        mission_icon("t1_tidy", (-2.6, -0.1)),
        mission_icon("t1_laundry", (0.6, -0.1)),
        mission_icon("t1_find", (3.8, -0.1)),
    ]


GUIDE_HAND = "pictures/ui/guide_hand.png"


def guide(screen="ThemeRoom"):
    """The room showing the way: a hand flying from the chosen character to a mission icon. The
    hand object's origin is the fingertip, so it rests with the finger on the icon."""
    hand = obj("guideHand", "GuideHand", active=False, children=[
        obj("guideHandPicture", "Picture", pos=(0.15, -0.62), components=[
            picture(GUIDE_HAND, (1.4, 1.4), "FrontLayer", 60)])])
    return [hand, obj("roomGuide", "RoomGuide", components=[
        {"type": "RoomGuide", "workingScreen": screen, "voiceKey": "room_guide",
         "hand": ref("guideHand"), "startOffset": [0, 3.0]}])]


def rewards():
    """The shelf: one slot per reward of the theme, in two rows above the sofa."""
    items = []
    per_row = 9
    for i, (item, sprite) in enumerate(theme_rewards()):
        x = -14.6 + (i % per_row) * 1.15
        # Low enough to clear the top panel's buttons on the widest screens, high enough to
        # clear the heads of the family on the sofa.
        y = 3.05 - (i // per_row) * 1.2
        items.append(obj("reward_" + item, "Reward_" + item, pos=(x, y), components=[
            {"type": "Animator", "controller": "anim/reward_item.controller.json"},
            {"type": "RewardItemController", "rewardID": item}, box((1.1, 1.1))],
            children=[obj("frame_" + item, "Frame", components=[
                shape("RoundedRectangle", "#FFFFFF55", (1.05, 1.05), "BackLayer", 5, radius=0.25,
                      outline="#B9770E")]),
                obj("item_" + item, "Item", active=False, components=[
                    picture(sprite, (1.0, 1.0), "MiddleLayer", 2)])]))
    boards = [obj("shelfBoard%d" % row, "ShelfBoard%d" % row, pos=(-10.0, 2.45 - row * 1.2),
                  components=[shape("Rectangle", "#935116", (10.4, 0.2), "BackLayer", 4)])
              for row in range(2)]
    return obj("rewardShelf", "RewardShelf", children=boards + items)


def room_scene():
    walls = obj("walls", "Walls", components=[shape("Rectangle", "#FDEBD0", (44, 16), "BackLayer", -10)],
                children=[
                    obj("window", "Window", pos=(-17.0, 2.6), components=[
                        shape("RoundedRectangle", "#AED6F1", (5, 3.4), "BackLayer", -8, radius=0.3,
                              outline="#FFFFFF", width=0.2)]),
                    obj("sofa", "Sofa", pos=(-8.3, -1.1), components=[
                        shape("RoundedRectangle", "#AF7AC5", (8.4, 2.4), "BackLayer", -5, radius=0.6,
                              outline="#76448A")]),
                    obj("basket", "DogBasket", pos=(-13.4, -3.5), components=[
                        shape("Ellipse", "#D35400", (3.4, 1.2), "BackLayer", -5)])])
    floor = obj("floor", "Floor", pos=(0, -3.9), components=[
        shape("Rectangle", "#D9B38C", (44, 6.0), "BackLayer", -9), box((44, 3.4)),
        {"type": "WalkingPanelController"}])
    characters = [character(i, name, skeleton) for i, (name, skeleton) in enumerate(FAMILY)]
    icon_objects = icons()
    room = obj("room", "Room", components=[
        {"type": "MainRoomController",
         "m_Characters": [ref("c%d" % i, "SpineControlCharacter") for i in range(len(FAMILY))],
         "m_RewardItems": [ref("reward_" + r[0], "RewardItemController") for r in theme_rewards()],
         "deactivateOnLoadMission": [ref(o["id"]) for o in icon_objects]}],
        children=[walls, floor, rewards()] + scenery() + spots() + icon_objects + characters +
        guide())
    camera = obj("roomCamera", "RoomCamera", pos=(CAMERA_X, 0, -10), tag="MainCamera", components=[
        {"type": "Camera", "orthographicSize": 6.8, "backgroundColor": "#FDEBD0", "depth": 0.5},
        {"type": "CameraAdaptation"},
        {"type": "CameraScrolling", "mainRoomController": ref("room", "MainRoomController"),
         "bounds": [CAMERA_X, CAMERA_X], "speed": 2, "workingScreen": "ThemeRoom"},
        {"type": "GlobalCamera"}])
    return {"objects": [room, camera]}


def reward_item_controller():
    pop = {"path": "Item", "property": "scale.x", "curve": [[0, 0.2], [0.5, 1.5], [1.0, 1.0]]}
    pop_y = dict(pop, property="scale.y")
    wiggle = {"path": "Item", "property": "rotation", "curve": [[0, 0], [0.15, 18], [0.45, -18],
                                                               [0.6, 0]]}
    return {"layers": [{"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "Get", "clip": {"length": 1.0, "curves": [pop, pop_y]},
         "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Action", "clip": {"length": 0.6, "curves": [wiggle]},
         "transitions": [{"to": "Idle", "exitTime": 1}]}]}]}

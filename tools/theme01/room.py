"""The home theme's room: the family on the sofa, the floor they walk on, the mission icons on
the toy chest, the television and the laundry basket, and the reward shelf."""
from kit.parts import FAMILY, box, figure, obj, picture, ref, shape

REWARDS = [  # item name, mission, sticker picture kind, colours
    ("tidy_ball", "t1_tidy", "ball", "#E74C3C", "#FFFFFF"),
    ("tidy_teddy", "t1_tidy", "teddy", "#B9770E", "#F5CBA7"),
    ("tidy_drum", "t1_tidy", "drum", "#F1C40F", "#C0392B"),
    ("tv_star", "t1_tv", "star", "#F4D03F", "#F39C12"),
    ("tv_remote", "t1_tv", "remote", "#5D6D7E", "#E74C3C"),
    ("tv_popcorn", "t1_tv", "popcorn", "#FDFEFE", "#E74C3C"),
    ("laundry_sock", "t1_laundry", "sock", "#E74C3C", "#FDFEFE"),
    ("laundry_shirt", "t1_laundry", "shirt", "#27AE60", "#FDFEFE"),
    ("laundry_hat", "t1_laundry", "hat", "#8E44AD", "#F4D03F"),
]

# Seats on the sofa (and Tobbel's basket), in character order.
SEATS = [(-11.0, -1.5), (-9.2, -1.5), (-7.4, -1.5), (-5.6, -1.5), (-14.6, -3.3)]
WALK_LINE = -3.6
BORDERS = [-17.0, 17.0]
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
    """The things the missions belong to: the toy chest, the television, the laundry basket and
    the garden door."""
    return [
        obj("toyChest", "ToyChest", pos=(3.5, -2.3), components=[
            shape("RoundedRectangle", "#A0522D", (3.4, 2.2), "BackLayer", 2, radius=0.35,
                  outline="#6E3B1F")]),
        obj("television", "Television", pos=(10.5, 0.8), components=[
            shape("RoundedRectangle", "#5D6D7E", (5.2, 3.4), "BackLayer", 2, radius=0.3,
                  outline="#2E4053")], children=[obj("tvScreen", "Screen", components=[
                      shape("RoundedRectangle", "#1B2631", (4.6, 2.8), "BackLayer", 3, radius=0.2)])]),
        obj("laundryBasket", "LaundryBasket", pos=(15.0, -2.6), components=[
            shape("Ellipse", "#F0B27A", (3.0, 2.2), "BackLayer", 2, outline="#A04000")]),
        obj("gardenDoor", "GardenDoor", pos=(0.5, 0.4), components=[
            shape("RoundedRectangle", "#7D5A3C", (3.0, 5.0), "BackLayer", 1, radius=0.3,
                  outline="#4E342E")], children=[obj("doorGlass", "Glass", pos=(0, 1.2), components=[
                      shape("RoundedRectangle", "#AED6F1", (2.0, 1.6), "BackLayer", 2, radius=0.2)])]),
    ]


def icons():
    return [
        mission_icon("t1_tidy", (3.5, 0.2)),
        mission_icon("t1_tv", (9.4, 3.1)),
        mission_icon("t1_laundry", (15.0, -0.2)),
        mission_icon("t1_garden", (0.5, 4.3)),
        mission_icon("t1_path", (2.7, 3.0)),
        mission_icon("t1_find", (5.6, -0.2)),
    ]


def rewards():
    items = []
    for i, (item, *_rest) in enumerate(REWARDS):
        x = -14.0 + i * 1.5
        items.append(obj("reward_" + item, "Reward_" + item, pos=(x, 3.6), components=[
            {"type": "Animator", "controller": "anim/reward_item.controller.json"},
            {"type": "RewardItemController", "rewardID": item}, box((1.3, 1.3))],
            children=[obj("frame_" + item, "Frame", components=[
                shape("RoundedRectangle", "#FFFFFF55", (1.3, 1.3), "BackLayer", 5, radius=0.3,
                      outline="#B9770E")]),
                obj("item_" + item, "Item", active=False, components=[
                    picture("pictures/rewards/%s.png" % item, (1.2, 1.2), "MiddleLayer", 2)])]))
    shelf = obj("shelfBoard", "ShelfBoard", pos=(-8, 2.85), components=[
        shape("Rectangle", "#935116", (14.2, 0.3), "BackLayer", 4)])
    return obj("rewardShelf", "RewardShelf", children=[shelf] + items)


def room_scene():
    walls = obj("walls", "Walls", components=[shape("Rectangle", "#FDEBD0", (44, 16), "BackLayer", -10)],
                children=[
                    obj("window", "Window", pos=(18.5, 2.8), components=[
                        shape("RoundedRectangle", "#AED6F1", (5, 3.4), "BackLayer", -8, radius=0.3,
                              outline="#FFFFFF", width=0.2)]),
                    obj("sofa", "Sofa", pos=(-8.3, -1.1), components=[
                        shape("RoundedRectangle", "#AF7AC5", (8.4, 2.4), "BackLayer", -5, radius=0.6,
                              outline="#76448A")]),
                    obj("basket", "DogBasket", pos=(-14.6, -3.5), components=[
                        shape("Ellipse", "#D35400", (3.4, 1.2), "BackLayer", -5)])])
    floor = obj("floor", "Floor", pos=(0, -3.9), components=[
        shape("Rectangle", "#D9B38C", (44, 6.0), "BackLayer", -9), box((44, 3.4)),
        {"type": "WalkingPanelController"}])
    characters = [character(i, name, skeleton) for i, (name, skeleton) in enumerate(FAMILY)]
    icon_objects = icons()
    room = obj("room", "Room", components=[
        {"type": "MainRoomController",
         "m_Characters": [ref("c%d" % i, "SpineControlCharacter") for i in range(len(FAMILY))],
         "m_RewardItems": [ref("reward_" + r[0], "RewardItemController") for r in REWARDS],
         "deactivateOnLoadMission": [ref(o["id"]) for o in icon_objects]}],
        children=[walls, floor, rewards()] + scenery() + spots() + icon_objects + characters)
    camera = obj("roomCamera", "RoomCamera", pos=(-6, 0, -10), tag="MainCamera", components=[
        {"type": "Camera", "orthographicSize": 6.8, "backgroundColor": "#FDEBD0", "depth": 0.5},
        {"type": "CameraAdaptation"},
        {"type": "CameraScrolling", "mainRoomController": ref("room", "MainRoomController"),
         "bounds": [-9, 9], "speed": 2, "workingScreen": "ThemeRoom"}])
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

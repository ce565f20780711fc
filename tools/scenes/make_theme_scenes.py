#!/usr/bin/python3
"""Writes the title screens and rooms of the themes: content/scenes/theme02.json (harbour,
airport and lighthouse, with the lighthouse room) and theme03.json (the snowy yard), and the
mission icons of both themes (emoji badges, tools/art/emoji.py).

  tools/scenes/make_theme_scenes.py
"""
import os
import sys

import ui
from ui import obj, ref, write
from world import camera, figure, guide, mission_icon, screen_trigger, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "content", "scenes")
BOB = {"type": "Animator", "controller": "anim/mission_icon.controller.json"}
ROOM_X = 100  # the room lies far to the side of the title screen, each with its own camera
sys.path.insert(0, os.path.join(ROOT, "tools", "missions"))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import snowman as snowman_looks  # noqa: E402  the snowmen built in t3_snowman

# Each mission's icon: a picture of the mission on a rimmed badge (mission: emoji), and each
# theme's badge colours (fill, rim) so the badges stand out on its sky, sand and snow.
ICONS = {"t2_airport": "1f9f3", "t2_plane": "2708", "t2_sea": "26f5", "t2_fishing": "1f3a3",
         "t2_diving": "1f93f", "t3_snowman": "26c4", "t3_river": "1f6a3", "t3_chase": "1f3c3",
         "t3_gifts": "1f381", "t3_salad": "1f957", "t3_timing": "1f3ee"}
BADGE_COLOURS = {"t2": ("#FFFFFF", "#0277BD"), "t3": ("#E1F5FE", "#C62828")}
ICON_PIXELS = 150  # 1.5 units at 100 pixels a unit: 15% of the theme camera's 10-unit height


# The narrowest screen (4:3) shows 6.67 units each side of a camera; an icon (radius 0.75) and
# its "new" star (reaching 1.03 to the right and up) stay inside it and below the top panel.
HALF_WIDTH_4_3, TOP_PANEL_Y = 10 * 4 / 3 / 2, 3.4


def check_icons_in_view(scene, camera_xs):
    """Stops the generator when a mission icon would leave the narrowest view."""
    def walk(node, x, y):
        pos = node.get("position", [0, 0, 0])
        x, y = x + pos[0], y + pos[1]
        if node["name"].startswith("MissionIcon_"):
            cx = min(camera_xs, key=lambda c: abs(c - x))
            left, right, top = x - cx - 0.75, x - cx + 1.03, y + 1.03
            if left < -HALF_WIDTH_4_3 or right > HALF_WIDTH_4_3 or top > TOP_PANEL_Y:
                sys.exit("make_theme_scenes: %s at (%.2f, %.2f) leaves the 4:3 view"
                         % (node["name"], x - cx, y))
        for child in node.get("children", []):
            walk(child, x, y)
    for node in scene["objects"]:
        walk(node, 0, 0)
    return scene


def write_icons():
    from emoji import badge  # noqa: E402  tools/art/emoji.py
    for mission_id, code in ICONS.items():
        fill, rim = BADGE_COLOURS[mission_id[:2]]
        badge(code, "pictures/missions/icon_%s.png" % mission_id, ICON_PIXELS, fill=fill, rim=rim)


def poly(name, pos, points, color, order, **keys):
    return sprite(name, pos, None, color, "Polygon", points=points, order=order, **keys)


def cloud(name, pos, order=1):
    return obj(name, [], [sprite("Puff1", (0, 0), (2.4, 0.8), "#FFFFFF", radius=0.4, order=order),
                          sprite("Puff2", (-0.2, 0.35), (1.2, 1.0), "#FFFFFF", "Circle",
                                 order=order)],
               position=[pos[0], pos[1], 0])


def airport():
    windows = [sprite("Window%d" % i, (-1.4 + 0.7 * i, 0.2), (0.45, 0.5), "#81D4FA", radius=0.1,
                      order=4) for i in range(5)]
    plane = obj("Airplane", [], [
        sprite("Body", (0, 0), (3.0, 0.7), "#FFFFFF", radius=0.35, order=6),
        poly("Wing", (0, 0), [[-0.3, 0], [0.5, 0], [-0.6, -1.0], [-1.0, -1.0]], "#90CAF9", 7),
        poly("Tail", (-1.3, 0.2), [[-0.2, 0], [0.3, 0], [-0.3, 0.9], [-0.5, 0.9]], "#EF5350", 7)],
        position=[-1.6, 2.9, 0], rotation=8)
    return obj("Airport", [], [
        sprite("Runway", (-5.3, -1.3), (7.6, 0.9), "#9E9E9E", radius=0.2, order=2),
        sprite("Terminal", (-6.0, -0.1), (4.0, 1.8), "#ECEFF1", radius=0.3, order=3),
        obj("Windows", [], windows, position=[-6.0, 0, 0]),
        sprite("Tower", (-3.4, 0.4), (0.5, 2.8), "#CFD8DC", radius=0.1, order=3),
        sprite("TowerCab", (-3.4, 1.9), (1.1, 0.6), "#4FC3F7", radius=0.2, order=4),
        plane,
        mission_icon("t2_airport", (-5.2, -0.2)), mission_icon("t2_plane", (-0.9, 2.3))])


def harbour():
    posts = [sprite("Post%d" % i, (-2.3 + 1.1 * i, -2.2), (0.25, 1.0), "#6D4C41", radius=0.08,
                    order=5) for i in range(5)]
    boat = obj("Boat", [], [
        poly("Hull", (0, 0), [[-1.2, 0.3], [1.2, 0.3], [0.8, -0.4], [-0.8, -0.4]], "#FF7043", 8),
        sprite("Mast", (0, 1.0), (0.12, 1.6), "#6D4C41", "Rectangle", order=8),
        poly("Sail", (0.08, 0.4), [[0, 0], [0, 1.4], [0.9, 0]], "#FFFFFF", 9)],
        position=[1.2, -3.4, 0])
    return obj("Harbour", [], [
        sprite("Pier", (-0.1, -1.6), (5.2, 0.35), "#8D6E63", radius=0.1, order=6),
        obj("Posts", [], posts), boat,
        figure("Papa", (-0.2, -1.45), "papa", "idle", 0.32, facing_right=True, id="titlePapa"),
        figure("Misha", (0.7, -1.45), "misha", "wave", 0.32, id="titleMisha"),
        mission_icon("t2_fishing", (-1.6, -0.6)), mission_icon("t2_sea", (1.2, -1.6))])


def lighthouse():
    stripes = [poly("Stripe%d" % i, (0, 0), [[-0.72 + 0.05 * k, y], [0.72 - 0.05 * k, y],
                                             [0.66 - 0.05 * k, y + 0.7],
                                             [-0.66 + 0.05 * k, y + 0.7]], "#E53935", 11)
               for i, (k, y) in enumerate(((1, -0.6), (3, 1.0)))]
    # The door and the window bob like mission icons, so a child sees they can be tapped.
    door = screen_trigger("RoomDoor", (0, -1.6), (1.3, 1.7), "ThemeRoom", [obj("Bob", [BOB], [
        sprite("Door", (0, 0), (0.9, 1.3), "#795548", radius=0.4, order=12),
        sprite("Knob", (0.25, -0.05), (0.16, 0.16), "#FFD54F", "Circle", order=13)])])
    return obj("Lighthouse", [], [
        sprite("Rock", (0, -2.6), (4.4, 1.8), "#90A4AE", "Ellipse", order=5),
        poly("Tower", (0, 0), [[-0.8, -2.3], [0.8, -2.3], [0.55, 2.4], [-0.55, 2.4]], "#FFFFFF",
             10),
        obj("Stripes", [], stripes),
        sprite("Gallery", (0, 2.45), (1.6, 0.25), "#37474F", "Rectangle", order=12),
        sprite("Lamp", (0, 2.9), (1.0, 0.7), "#FFEB3B", radius=0.2, order=12),
        poly("Roof", (0, 3.25), [[-0.7, 0], [0.7, 0], [0, 0.7]], "#E53935", 12), door],
        position=[5.6, 0, 0])


def theme02_title():
    return obj("ThemeTitle", [], [
        sprite("Sun", (2.5, 3.6), (1.6, 1.6), "#FFE082", "Circle", order=0),
        cloud("Cloud1", (0.9, 4.0)), cloud("Cloud2", (3.5, 2.4)),
        sprite("Beach", (-2.0, -1.8), (16, 2.4), "#FFD54F", "Ellipse", order=1),
        sprite("Sea", (0, -3.8), (20, 2.6), "#2979FF", "Rectangle", order=4),
        sprite("Wave", (0, -2.55), (20, 0.2), "#82B1FF", "Rectangle", order=4),
        airport(), harbour(), lighthouse()])


# The lighthouse room's family: the first three characters sit on the bench until chosen, then
# walk along the floor where the child taps.
ROOM_FAMILY = [("Papa", "papa"), ("Mama", "mama"), ("Masha", "masha")]
SEATS = [(-5.5, -2.0), (-4.3, -2.0), (-3.1, -2.0)]
WALK_LINE = -2.9
ANIMATIONS = [
    {"stateName": "Sit", "originalStateName": "sit", "stateType": "Sitting"},
    {"stateName": "Stand", "originalStateName": "idle", "stateType": "StayLookAtPlayerIdle"},
    {"stateName": "Walk", "originalStateName": "walk", "stateType": "WalkLookAt9"},
]


def room_family():
    out = []
    for i, (name, skeleton) in enumerate(ROOM_FAMILY):
        x, y = SEATS[i]
        out.append(obj("Seat%d" % i, [], position=[x, y, 0], id="seat%d" % i))
        out.append(obj("PreIdle%d" % i, [], position=[x, WALK_LINE + 0.3, 0], id="pre%d" % i))
        out.append(obj("Character%d" % i, [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/%s.json" % skeleton,
             "initialAnimation": "sit", "loop": True, "sortingLayerName": "MiddleLayer",
             "sortingOrder": 10 + i},
            {"type": "BoxCollider2D", "size": [2.2, 5.0], "isTrigger": True},
            {"type": "SpineControlCharacter", "characterIndex": i,
             "m_Camera": ref("roomCamera", "Camera"), "borderMove": [ROOM_X - 7.5, ROOM_X + 7.5],
             "yPos": WALK_LINE, "preIdlePosition": ref("pre%d" % i),
             "IdlePosition": ref("seat%d" % i), "unIdleSpeed": 0.08, "maxSpeed": 0.3,
             "animations": ANIMATIONS}], position=[x, y, 0], scale=[0.5, 0.5],
            id="character%d" % i))
    return out


def theme02_room():
    stairs = [sprite("Step%d" % i, (-5.8 + 0.55 * i, -2.3 + 0.55 * i), (1.4, 0.3), "#8D6E63",
                     radius=0.1, order=4) for i in range(8)]
    window = screen_trigger("RoomWindow", (3.5, 1.0), (2.6, 2.6), "ThemeTitle", [
        obj("Bob", [BOB], [
        sprite("Frame", (0, 0), (2.6, 2.6), "#FFFFFF", "Circle", order=4),
        sprite("View", (0, 0), (2.1, 2.1), "#81D4FA", "Circle", order=5),
        sprite("ViewSea", (0, -0.55), (2.0, 0.9), "#2979FF", "Ellipse", order=6),
        sprite("ViewBoat", (0.3, -0.2), (0.5, 0.25), "#FF7043", radius=0.1, order=7)])],
        circle=True)
    return obj("Room", [], [
        sprite("Wall", (0, 0.8), (20, 8.5), "#FFE0B2", "Rectangle", order=0),
        sprite("WallStripe", (0, -0.9), (20, 0.3), "#FFB74D", "Rectangle", order=1),
        sprite("Floor", (0, -3.8), (20, 2.6), "#A1887F", "Rectangle", order=2,
               extra=[{"type": "BoxCollider2D", "size": [20, 2.6]},
                      {"type": "WalkingPanelController"}]),
        obj("Stairs", [], stairs),
        sprite("Lantern", (-0.5, 2.8), (1.2, 1.4), "#FFEB3B", radius=0.4, order=4),
        sprite("LanternCap", (-0.5, 3.65), (1.4, 0.35), "#E53935", radius=0.1, order=5),
        sprite("Table", (0.2, -1.9), (2.4, 0.3), "#6D4C41", radius=0.1, order=5),
        sprite("TableLeg", (0.2, -2.5), (0.3, 1.0), "#6D4C41", "Rectangle", order=5),
        sprite("Map", (0.2, -1.65), (1.6, 0.25), "#FFF59D", radius=0.05, order=6), window,
        sprite("Bench", (-4.3, -2.15), (4.2, 0.35), "#8D6E63", radius=0.12, order=3),
        sprite("BenchLegL", (-5.9, -2.5), (0.25, 0.6), "#6D4C41", "Rectangle", order=3),
        sprite("BenchLegR", (-2.7, -2.5), (0.25, 0.6), "#6D4C41", "Rectangle", order=3),
        mission_icon("t2_diving", (5.3, -1.0), "ThemeRoom")] + room_family(),
        position=[ROOM_X, 0, 0], id="room")


def theme_controller(*hidden):
    """Hides the theme's pictures while a mission runs: every camera draws the whole world."""
    return obj("ThemeController", [{"type": "MainRoomController",
                                     "deactivateOnLoadMission": [ref(h) for h in hidden]}])


def theme02():
    title, room = theme02_title(), theme02_room()
    room_camera = camera("RoomCamera", ROOM_X, "#FFE0B2", "ThemeRoom")
    room_camera["id"] = "roomCamera"
    controller = theme_controller(title["id"], room["id"])
    controller["components"][0]["m_Characters"] = [
        ref("character%d" % i, "SpineControlCharacter") for i in range(len(ROOM_FAMILY))]
    guides = guide("TitleGuide", "ThemeTitle", [(0, "titlePapa"), (3, "titleMisha")]) + \
        guide("RoomGuide", "ThemeRoom", use_room_character=True, start_offset=(0, 2.2), x=ROOM_X)
    return {"objects": [camera("TitleCamera", 0, "#81D4FA", "ThemeTitle"), room_camera, title,
                        room, controller] + guides}


def pine(name, x, y, s=1.0, order=3):
    return obj(name, [], [
        sprite("Trunk", (0, -1.3 * s), (0.35 * s, 0.7 * s), "#6D4C41", "Rectangle", order=order),
        poly("Crown", (0, 0), [[-1.1 * s, -1.0 * s], [1.1 * s, -1.0 * s], [0, 1.6 * s]], "#2E7D32",
             order),
        poly("Snow", (0, 0), [[-0.45 * s, 0.6 * s], [0.45 * s, 0.6 * s], [0, 1.6 * s]], "#FFFFFF",
             order + 1)], position=[x, y, 0])


def yard_figure(kind, scale=0.45):
    """A snowman of the yard, looking like its kind in t3_snowman, with every hand variant."""
    prefix = "yard%d" % kind
    hands = [snowman_looks.hand_variant(h, prefix + "h", scale, active=(h == 0))
             for h in range(len(snowman_looks.HANDS))]
    parts = snowman_looks.body_parts(prefix + "b", scale) + \
        snowman_looks.head_parts(kind, prefix, scale) + hands

    def on_yard_layer(node):
        # The yard draws on the title screen's own layer, below the family and the icons.
        for c in node.get("components", []):
            if c.get("type") == "SpriteRenderer":
                c.pop("sortingLayerName", None)
                c["sortingOrder"] = c["sortingOrder"] - 10
        for child in node.get("children", []):
            on_yard_layer(child)
    for part in parts:
        on_yard_layer(part)
    name = "Snowman" + snowman_looks.SNOWMAN_KINDS[kind][0]
    return obj(name, [{"type": "SnomanItemController", "snowManHands": [
        ref(prefix + "h" + h) for h, _ in snowman_looks.HANDS]}], parts, id=prefix)


def yard():
    """The spots where the snowmen built in t3_snowman stand (two: the oldest makes room)."""
    kinds = range(len(snowman_looks.SNOWMAN_KINDS))
    spots = [obj("Spot0", [], position=[1.2, -1.55, 0], id="yardSpot0"),
             obj("Spot1", [], position=[-5.0, -2.0, 0], id="yardSpot1")]
    waiting = obj("Waiting", [], [yard_figure(k) for k in kinds], id="yardWaiting", active=False)
    return obj("Yard", [{"type": "Theme3Data", "snowmanTransforms": [ref(s["id"]) for s in spots],
                         "defaultSnowmanPos": ref("yardWaiting"),
                         "snowmans": [ref("yard%d" % k, "SnomanItemController") for k in kinds]}],
               spots + [waiting])


def theme03():
    house = obj("House", [], [
        sprite("Walls", (0, 0), (3.4, 2.4), "#BCAAA4", radius=0.2, order=3),
        poly("Roof", (0, 1.1), [[-2.1, 0], [2.1, 0], [0, 1.5]], "#8D6E63", 4),
        poly("RoofSnow", (0, 1.1), [[-2.1, 0], [2.1, 0], [2.0, 0.25], [0, 1.6], [-2.0, 0.25]],
             "#FFFFFF", 5),
        sprite("Door", (0.6, -0.5), (0.8, 1.3), "#5D4037", radius=0.35, order=5),
        sprite("Window", (-0.8, 0.2), (0.8, 0.8), "#FFF176", radius=0.1, order=5)],
        position=[-2.0, -0.2, 0])
    snow = obj("Snowfall", [{
        "type": "ParticleSystem", "loop": True, "startLifetime": [6, 8], "startSpeed": [0.4, 0.8],
        "startSize": [0.08, 0.18], "startColor": "#FFFFFF", "emissionRate": 14,
        "direction": 270, "spread": 30, "shapeRadius": 9, "maxParticles": 200,
        "sortingOrder": 30}], position=[0, 5.5, 0])
    lantern = obj("LanternPost", [], [
        sprite("Pole", (0, 0), (0.18, 2.6), "#455A64", "Rectangle", order=4),
        sprite("Light", (0, 1.4), (0.6, 0.6), "#FFEB3B", radius=0.2, order=5)],
        position=[5.5, -1.2, 0])
    title = obj("ThemeTitle", [], [
        sprite("Moon", (6.5, 3.8), (1.2, 1.2), "#FFF9C4", "Circle", order=0),
        sprite("FarHill", (-3, -1.6), (16, 4), "#E3F2FD", "Ellipse", order=1),
        sprite("Yard", (0, -3.6), (20, 3.4), "#FFFFFF", "Rectangle", order=2),
        sprite("River", (5.8, -3.7), (5.5, 0.8), "#4FC3F7", "Ellipse", order=3),
        pine("Pine1", -7.4, 0.4, 1.2), pine("Pine2", -5.6, 0.0, 0.9), pine("Pine3", 3.4, 0.7, 1.1),
        pine("Pine4", 5.2, 0.3, 0.8), house, lantern,
        yard(),
        sprite("Table", (-5.4, -2.6), (1.8, 0.25), "#8D6E63", radius=0.08, order=6),
        sprite("Bowl", (-5.4, -2.2), (1.0, 0.55), "#FFB74D", "Ellipse", order=7), snow,
        figure("Masha", (-3.6, -3.4), "masha", "wave", 0.38, facing_right=True, skin="winter",
               id="yardMasha"),
        figure("Misha", (3.0, -3.3), "misha", "happy", 0.38, skin="winter", id="yardMisha"),
        figure("Tobbel", (-0.4, -3.6), "tobbel", "jump", 0.38, facing_right=True,
               id="yardTobbel"),
        mission_icon("t3_snowman", (1.2, 0.4)), mission_icon("t3_gifts", (-1.4, -2.6)),
        mission_icon("t3_river", (5.1, -2.4)), mission_icon("t3_chase", (4.2, 2.2)),
        mission_icon("t3_salad", (-5.4, -0.9)), mission_icon("t3_timing", (5.5, 1.2))])
    guides = guide("TitleGuide", "ThemeTitle",
                   [(2, "yardMasha"), (3, "yardMisha"), (4, "yardTobbel")], start_offset=(0, 1.6))
    return {"objects": [camera("TitleCamera", 0, "#B3E5FC", "ThemeTitle"), title,
                        theme_controller(title["id"])] + guides}


def main():
    write_icons()
    for name, comment, builder in (
            ("theme02.json", "The lighthouse: its title screen (harbour, airport, lighthouse) and "
                             "the lighthouse room.", theme02),
            ("theme03.json", "The winter forest: the snowy yard where built snowmen stand.",
             theme03)):
        ui.reset_ids()
        write(os.path.join(SCENES, name), comment + " Written by tools/scenes/"
              "make_theme_scenes.py.", check_icons_in_view(builder(), (0, ROOM_X)))


if __name__ == "__main__":
    main()

"""Builders for world-space theme scenes: shapes, cameras and mission icons."""
from ui import obj, ref


def sprite(name, pos, size, color, shape="RoundedRectangle", radius=0.3, order=0, points=None,
           children=(), extra=(), rotation=None, layer=None, **keys):
    c = {"type": "SpriteRenderer", "shape": shape, "color": color, "sortingOrder": order}
    if shape == "Polygon":
        c["points"] = points
    else:
        c["size"] = list(size)
    if shape == "RoundedRectangle":
        c["cornerRadius"] = radius
    if layer:
        c["sortingLayerName"] = layer
    if rotation is not None:
        keys["rotation"] = rotation
    return obj(name, [c] + list(extra), children, position=[pos[0], pos[1], 0], **keys)


def camera(name, x, background, working_screen):
    return obj(name, [{"type": "Camera", "orthographicSize": 5, "backgroundColor": background,
                       "depth": 1},
                      {"type": "CameraScrolling", "workingScreen": working_screen,
                       "isStaticCamera": True},
                      {"type": "GlobalCamera"}], tag="MainCamera", position=[x, 0, -10])


# The "new" star, its points on a unit star: it shows on an icon until the mission is played.
STAR = [[0, 0.5], [0.14, 0.17], [0.5, 0.17], [0.21, -0.04], [0.32, -0.42], [0, -0.18],
        [-0.32, -0.42], [-0.21, -0.04], [-0.5, 0.17], [-0.14, 0.17]]


def new_label(mission_id, pos, size=0.9, order=21):
    points = [[round(x * size, 3), round(y * size, 3)] for x, y in STAR]
    return obj("NewLabel", [{"type": "NewMissionLabel", "inspectedMissionSceneID": mission_id}],
               [sprite("Badge", (0, 0), None, "#FFC107", "Polygon", points=points, order=order)],
               position=[pos[0], pos[1], 0])


def mission_icon(mission_id, pos, working_screen="ThemeTitle"):
    """A tappable marker that starts the mission; it bobs so a child notices it. The picture is
    a 150-pixel badge (1.5 units, 15% of the screen's height), its star on the upper right."""
    return obj("MissionIcon_" + mission_id, [
        {"type": "SpriteRenderer", "sprite": "pictures/missions/icon_%s.png" % mission_id,
         "sortingOrder": 20},
        {"type": "CircleCollider2D", "radius": 0.75},
        {"type": "MissionLoadController", "missionSceneID": mission_id,
         "workingScreen": working_screen},
        {"type": "Animator", "controller": "anim/mission_icon.controller.json"}],
        [new_label(mission_id, (0.58, 0.58))], position=[pos[0], pos[1], 0])


def screen_trigger(name, pos, size, target, children=(), collider_size=None, circle=False):
    """A door or window that moves between the title screen and the room of a theme."""
    collider = {"type": "CircleCollider2D", "radius": (collider_size or size)[0] / 2} if circle \
        else {"type": "BoxCollider2D", "size": list(collider_size or size)}
    return obj(name, [collider, {"type": "ChangeScreenThemeTrigger", "changeScreenTo": target}],
               children, position=[pos[0], pos[1], 0])


def figure(name, pos, who, animation="idle", size=0.4, facing_right=False, skin=None, order=15,
           id=None):
    """One of the family standing about: a skeletal figure playing one looping animation."""
    c = {"type": "SkeletonAnimation", "skeletonData": "skeletons/%s.json" % who,
         "initialAnimation": animation, "loop": True, "sortingOrder": order}
    if skin:
        c["skin"] = skin
    return obj(name, [c], position=[pos[0], pos[1], 0],
               scale=[-size if facing_right else size, size], id=id)


def guide(name, screen, figures=(), use_room_character=False, start_offset=(0, 1.4), x=0):
    """The screen showing the way: a pointing hand (its origin the fingertip) flies from the
    chosen character, or the figure standing for it, to a mission icon. figures: (character
    index, figure id)."""
    hand_id = name[0].lower() + name[1:] + "Hand"
    hand = obj(name + "Hand", [], [obj("Picture", [{
        "type": "SpriteRenderer", "sprite": "pictures/ui/guide_hand.png", "size": [1.1, 1.1],
        "sortingLayerName": "FrontLayer", "sortingOrder": 60}], position=[0.12, -0.5, 0])],
        id=hand_id, active=False, position=[x, 0, 0])
    return [hand, obj(name, [{
        "type": "RoomGuide", "workingScreen": screen, "voiceKey": "room_guide",
        "hand": ref(hand_id), "useRoomCharacter": use_room_character,
        "figures": [{"character": i, "figure": ref(f)} for i, f in figures],
        "startOffset": list(start_offset)}])]

"""Builders for world-space theme scenes: shapes, cameras and mission icons."""
from ui import obj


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
                       "isStaticCamera": True}], tag="MainCamera", position=[x, 0, -10])


def mission_icon(mission_id, pos, working_screen="ThemeTitle"):
    """A tappable marker that starts the mission; it bobs so a child notices it."""
    return obj("MissionIcon_" + mission_id, [
        {"type": "SpriteRenderer", "sprite": "pictures/missions/icon_%s.png" % mission_id,
         "sortingOrder": 20},
        {"type": "CircleCollider2D", "radius": 0.75},
        {"type": "MissionLoadController", "missionSceneID": mission_id,
         "workingScreen": working_screen},
        {"type": "Animator", "controller": "anim/mission_icon.controller.json"}],
        position=[pos[0], pos[1], 0])


def screen_trigger(name, pos, size, target, children=(), collider_size=None, circle=False):
    """A door or window that moves between the title screen and the room of a theme."""
    collider = {"type": "CircleCollider2D", "radius": (collider_size or size)[0] / 2} if circle \
        else {"type": "BoxCollider2D", "size": list(collider_size or size)}
    return obj(name, [collider, {"type": "ChangeScreenThemeTrigger", "changeScreenTo": target}],
               children, position=[pos[0], pos[1], 0])


def figure(name, pos, who, animation="idle", size=0.4, facing_right=False, skin=None, order=15):
    """One of the family standing about: a skeletal figure playing one looping animation."""
    c = {"type": "SkeletonAnimation", "skeletonData": "skeletons/%s.json" % who,
         "initialAnimation": animation, "loop": True, "sortingOrder": order}
    if skin:
        c["skin"] = skin
    return obj(name, [c], position=[pos[0], pos[1], 0],
               scale=[-size if facing_right else size, size])

"""The frame every mission scene shares: the mission object with its own room, the chosen
character, the mission's interface canvas, the camera and the scene's own audio sources."""
from kit.parts import (backdrop, canvas, mission_audio, mission_camera, mission_characters,
                       mission_object)


def mission_scene(controller_path, children, ui, background, floor, character_pos=(-9.8, -6.6),
                  extra_roots=()):
    mission_children = [backdrop(background, floor), mission_characters(character_pos)] + children
    mission_children.append(canvas("missionUI", "MissionUI", ui))
    roots = [mission_object(controller_path, mission_children), mission_camera(background),
             mission_audio()] + list(extra_roots)
    return {"objects": roots}

"""Building blocks of the home theme's scene documents: objects, shapes, references, actions,
the family's figures and the pieces every mission scene shares."""

FAMILY = [  # character index order
    ("Papa", "skeletons/papa.json"),
    ("Mama", "skeletons/mama.json"),
    ("Masha", "skeletons/masha.json"),
    ("Misha", "skeletons/misha.json"),
    ("Tobbel", "skeletons/tobbel.json"),
]

# Scene names for the states scenarios ask characters for, and the figures' animations.
CHARACTER_STATES = [
    {"stateName": "Stand", "originalStateName": "idle"},
    {"stateName": "Happy", "originalStateName": "happy"},
    {"stateName": "Wave", "originalStateName": "wave"},
    {"stateName": "Sad", "originalStateName": "sad"},
    {"stateName": "Jump", "originalStateName": "jump"},
    {"stateName": "Walk", "originalStateName": "walk"},
    {"stateName": "Sit", "originalStateName": "sit"},
]

MIXER = "audio/mixer.json"


def ref(object_id, component=None):
    r = {"ref": object_id}
    if component:
        r["component"] = component
    return r


def obj(object_id, name, pos=None, components=(), children=(), active=True, tag=None, scale=None):
    o = {"id": object_id, "name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if scale is not None:
        o["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale]
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def shape(kind, color, size, layer="BackLayer", order=0, radius=None, outline=None, width=0.08):
    s = {"type": "SpriteRenderer", "shape": kind, "color": color, "size": list(size),
         "sortingLayerName": layer, "sortingOrder": order}
    if radius is not None:
        s["cornerRadius"] = radius
    if outline:
        s["outlineColor"] = outline
        s["outlineWidth"] = width
    return s


def picture(path, size, layer="MiddleLayer", order=0):
    return {"type": "SpriteRenderer", "sprite": path, "size": list(size),
            "sortingLayerName": layer, "sortingOrder": order}


def box(size, trigger=False):
    c = {"type": "BoxCollider2D", "size": list(size)}
    if trigger:
        c["isTrigger"] = True
    return c


def circle_area(radius, trigger=True):
    return {"type": "CircleCollider2D", "radius": radius, "isTrigger": trigger}


def action(target, component, op, arg=None):
    a = {"target": ref(target), "component": component, "op": op}
    if arg is not None:
        a["arg"] = arg
    return a


def mission_call(op, arg=None):
    return action("mission", "MissionAnimatorController", op, arg)


def figure(name, skeleton, layer="MiddleLayer", order=0, animation="idle"):
    return {"type": "SkeletonAnimation", "skeletonData": skeleton, "initialAnimation": animation,
            "loop": True, "sortingLayerName": layer, "sortingOrder": order}


def mission_characters(pos, scale=0.75):
    """The container of the mission's character variants, one per playable character."""
    variants = []
    for i, (name, skeleton) in enumerate(FAMILY):
        variants.append(obj("v%d" % i, name, components=[
            figure(name, skeleton, "FrontLayer", 2),
            {"type": "SpineCharacterNormalStateController", "isPlayable": True,
             "NormalStates": CHARACTER_STATES}], active=(i == 0)))
    return obj("characters", "Characters", pos=pos, scale=scale, children=variants)


def spine_characters_states():
    return [{"spineCharacterStateController": ref("v%d" % i, "SpineCharacterNormalStateController"),
             "character": name} for i, (name, _) in enumerate(FAMILY)]


def mission_audio():
    """The scene's own sources, used only when the mission runs without the application."""
    sources = []
    for channel, group in (("Music", "Music"), ("Sound", "Sound"), ("Voice", "Voice"),
                           ("Sound_Action", "Action")):
        sources.append(obj("audio" + channel, channel, components=[
            {"type": "AudioSource", "playOnAwake": False, "output": MIXER + "#" + group}]))
    return obj("missionAudio", "MissionAudio", components=[
        {"type": "MissionAudioSourceController", "Music": ref("audioMusic", "AudioSource"),
         "Sound": ref("audioSound", "AudioSource"), "Voice": ref("audioVoice", "AudioSource"),
         "Sound_Action": ref("audioSound_Action", "AudioSource")}], children=sources)


def mission_camera(background):
    return obj("missionCamera", "MissionCamera", pos=(MISSION_ORIGIN[0], MISSION_ORIGIN[1], -10),
               tag="MainCamera", components=[
        {"type": "Camera", "orthographicSize": 6.8, "backgroundColor": background, "depth": 1},
        {"type": "CameraAdaptation"}, {"type": "GlobalCamera"}])


def canvas(object_id, name, children, order=5):
    return obj(object_id, name, components=[
        {"type": "Canvas", "sortingLayerName": "Overlay", "sortingOrder": order},
        {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
        children=children)


def rect(anchor, size, position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(position)}


def image(color, shape_kind="Rectangle", radius=0, filled=False, fill_method="Horizontal",
          amount=1.0, raycast=False, sprite=None, outline=None, outline_width=6):
    i = {"type": "Image", "color": color, "shape": shape_kind, "raycastTarget": raycast}
    if sprite:
        i.update({"sprite": sprite, "preserveAspect": True})
    if outline:
        i.update({"outlineColor": outline, "outlineWidth": outline_width})
    if radius:
        i["cornerRadius"] = radius
    if filled:
        i.update({"imageType": "Filled", "fillMethod": fill_method, "fillAmount": amount})
    return i


def progress_bar(count, anchor=(0.5, 1), position=(0, -70), object_id="progress",
                 name="ProgressBar", active=True):
    """A bar at the top of the screen that fills with the step's correct actions; a step of its
    own gets its own bar (another object_id and name), shown when the step begins."""
    fill = object_id + "Fill"
    return obj(object_id, name, active=active, components=[
        rect(anchor, (620, 56), position), image("#FFFFFFCC", radius=28),
        {"type": "ProgressBarFilling", "m_ValueToComplete": count, "image": ref(fill)}],
        children=[obj(fill, "ProgressFill", components=[
            rect((0.5, 0.5), (600, 40)), image("#4CC36B", radius=20, filled=True, amount=0)])])


def draggable(object_id, name, pos, element_id, target, look, radius=0.9, correct_actions=()):
    """A thing the child drags onto its target."""
    comps = list(look) + [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        circle_area(radius),
        {"type": "Collider2dResize", "radius": radius * 1.3},
        {"type": "DragDropEventTrigger", "m_UniqueElementID": element_id,
         "m_Camera": ref("missionCamera", "Camera"), "m_Point": ref(target),
         "m_MovingTime": 0.35, "m_SmoothMotionDistance": 0.4,
         "m_AdditionalEventsTrigger": {"whenEndDragCorrect": list(correct_actions)}}]
    return obj(object_id, name, pos=pos, components=comps)


# Mission scenes play above the theme room in world space, so the room (still loaded below) never
# shows through the mission's camera.
MISSION_ORIGIN = (0, 100)


def mission_object(controller, children, first_step=1, character_states=None):
    """character_states: the entries the scenario's character operations address, when some
    character of the scene stands outside the variants (spine_characters_states() otherwise)."""
    return obj("mission", "Mission", pos=MISSION_ORIGIN, components=[
        {"type": "Animator", "controller": controller},
        {"type": "MissionAnimatorController", "firstScenarioStep": first_step,
         "characters": ref("characters"),
         "spineCharactersStates": character_states or spine_characters_states()}],
        children=children)


def backdrop(color, floor, width=60):
    """The mission's own room: it covers the theme room and takes the taps that miss everything.
    A scene whose camera travels sideways needs it wider."""
    return obj("backdrop", "Backdrop", components=[
        shape("Rectangle", color, (width, 30), "BackLayer", -20), box((width, 30))],
        children=[obj("floorBand", "FloorBand", pos=(0, -7.5), components=[
            shape("Rectangle", floor, (width, 6), "BackLayer", -19)])])


def mission_scene(controller_path, children, ui, background, floor, extra_roots=(),
                  characters_at=(-9.8, -6.6), backdrop_width=60):
    """A whole mission scene: the controller object (backdrop, the chosen character, the
    mission's own objects and its interface canvas), the camera and the audio sources."""
    mission_children = [backdrop(background, floor, backdrop_width),
                        mission_characters(characters_at)]
    mission_children += list(children)
    mission_children.append(canvas("missionUI", "MissionUI", ui))
    roots = [mission_object(controller_path, mission_children), mission_camera(background),
             mission_audio()] + list(extra_roots)
    return {"objects": roots}


def mission_characters_beside(pos, fixed, scale=0.75):
    """The variants when some family members have a fixed part in the scene (Papa at the packing
    machine): fixed maps a character index to the id of that figure's object, which carries its
    own SpineCharacterNormalStateController. The variant at such an index stays empty, so the
    child who chose that character sees the figure once, and the scenario's "All" operations
    reach it. Returns (the characters container, the controller's spineCharactersStates)."""
    variants, states = [], []
    for i, (name, skeleton) in enumerate(FAMILY):
        if i in fixed:
            variants.append(obj("v%d" % i, name, active=False))
            states.append({"spineCharacterStateController":
                           ref(fixed[i], "SpineCharacterNormalStateController"), "character": name})
            continue
        variants.append(obj("v%d" % i, name, components=[
            figure(name, skeleton, "FrontLayer", 2),
            {"type": "SpineCharacterNormalStateController", "isPlayable": True,
             "NormalStates": CHARACTER_STATES}], active=(i == 0)))
        states.append({"spineCharacterStateController":
                       ref("v%d" % i, "SpineCharacterNormalStateController"), "character": name})
    return obj("characters", "Characters", pos=pos, scale=scale, children=variants), states


def fixed_figure(object_id, name, index, pos, scale=0.75, extra=(), layer="FrontLayer", order=2):
    """A family member standing at a fixed place of the scene, addressed by the scenario."""
    fig_name, skeleton = FAMILY[index]
    return obj(object_id, name, pos=pos, scale=scale, components=[
        figure(fig_name, skeleton, layer, order),
        {"type": "SpineCharacterNormalStateController", "isPlayable": True,
         "NormalStates": CHARACTER_STATES}] + list(extra))

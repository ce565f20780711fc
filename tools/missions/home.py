"""The home theme's first three missions: tidying the toys (drag, then a drum gauge), the
television and its rotating shows, and sorting the laundry onto its shelves."""
from kit.machines import (character, clip, controller, drag_step, ending, go, instruction, next_step,
                          show, state, voice)
from kit.parts import (box, draggable, image, mission_call, mission_scene, obj, progress_bar,
                       rect, shape)


# --- Tidy up the toys ------------------------------------------------------------------------

TOYS = [  # id, name, position, look, placed look position inside the box
    (1, "Ball", (-6.5, 2.2), [shape("Circle", "#E74C3C", (1.6, 1.6), "MiddleLayer", 3,
                                    outline="#A93226")], (-1.5, 1.5)),
    (2, "Car", (-2.0, 3.6), [shape("RoundedRectangle", "#3498DB", (2.2, 1.2), "MiddleLayer", 3,
                                   radius=0.35, outline="#21618C")], (0.1, 1.5)),
    (3, "Teddy", (-3.5, -1.2), [shape("Ellipse", "#B9770E", (1.5, 1.9), "MiddleLayer", 3,
                                      outline="#7E5109")], (1.6, 1.5)),
]


def tidy_scene():
    toys = []
    placed = []
    for element_id, name, pos, look, inside in TOYS:
        toys.append(draggable("toy%d" % element_id, name, pos, element_id, "toyBox", look))
        placed.append(obj("in%d" % element_id, name + "InBox", pos=inside, active=False,
                          components=[dict(look[0], sortingOrder=1, sortingLayerName="MiddleLayer",
                                           size=[s * 0.7 for s in look[0]["size"]])]))
    box_object = obj("toyBox", "ToyBox", pos=(6, -3.2), components=[
        shape("RoundedRectangle", "#A0522D", (5.2, 2.8), "MiddleLayer", 2, radius=0.4,
              outline="#6E3B1F"), box((5.2, 2.8))], children=placed)
    drum = obj("drum", "Drum", pos=(0, -2.5), active=False, components=[
        shape("Ellipse", "#F1C40F", (3.4, 2.6), "MiddleLayer", 3, outline="#B7950B"),
        box((3.4, 2.6)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": 4, "isOffStadartEvent": True,
         "isPlaySoundFinishAction": False, "isPlayVoiceWrongAction": False, "actionDelay": 0.05,
         "whenPointerClick": [
             {"target": {"ref": "gauge"}, "component": "TappingControl", "op": "Tap", "arg": 4},
             mission_call("PlayAudio_Sound", "audio/sounds/click.wav")]}],
        children=[obj("drumSkin", "DrumSkin", pos=(0, 0.5), components=[
            shape("Ellipse", "#FDFEFE", (3.0, 1.0), "MiddleLayer", 4, outline="#B7950B")])])
    gauge = obj("gaugeFrame", "GaugeFrame", active=False, components=[
        rect((0.5, 0.5), (180, 180), (0, 260)), image("#FFFFFFCC", "Ellipse")],
        children=[obj("gauge", "Gauge", components=[
            rect((0.5, 0.5), (150, 150)), image("#E67E22", "Ellipse", filled=True,
                                                fill_method="Radial360", amount=0),
            {"type": "TappingControl", "m_DefaultFill": 0, "m_IncreaseFillValue": 0.1,
             "m_DecreaseFillValue": 0.25}])])
    ui = [progress_bar(3), gauge]
    return mission_scene("anim/t1_tidy.controller.json", [box_object] + toys + [drum], ui,
                 "#FCE9D2", "#D9B38C")


def tidy_controller():
    # Curves address objects below the mission by path.
    items = [(i, name, "ToyBox/" + name + "InBox") for i, name, *_ in TOYS]
    hide_toys = [show(name, False) for _, name, *_ in TOYS]
    show_placed = [show("ToyBox/" + name + "InBox", True) for _, name, *_ in TOYS]
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    states += drag_step(1, "t1_tidy_step1", items, "Step1Done")
    states += [
        state("Step1Done",
              [next_step(2), instruction("t1_tidy_step2"),
               {"type": "AnimatorStepComplete", "message": "toys"}],
              [go("Step2", ("ScenarioStep", 2), exit_time=1)],
              clip(1.0, events=[character("Happy.false")],
                   curves=hide_toys + show_placed + [show("Drum", True), show("MissionUI/ProgressBar", False),
                                                     show("MissionUI/GaugeFrame", True)])),
        # A child who stops tapping hears the instruction again (the controller's reminder).
        state("Step2", transitions=[go("Step2Done", ("CompleteAction", 1))]),
        state("Step2Done", [next_step(3), {"type": "AnimatorStepComplete", "message": "drum"}],
              [go("Final", exit_time=1)],
              clip(0.4, curves=[show("MissionUI/GaugeFrame", False)])),
    ]
    states += ending()
    return controller([1, 2, 3, 4], states)


# --- The television --------------------------------------------------------------------------

def tv_scene():
    screen_children = [
        # Show 1: a bouncing ball; show 2: the sun coming up; show 3: a fish swimming.
        obj("showBall", "ShowBall", pos=(0, 0), active=False, components=[
            shape("Circle", "#E74C3C", (1.2, 1.2), "MiddleLayer", 6)]),
        obj("showSun", "ShowSun", pos=(0, -1.2), active=False, components=[
            shape("Circle", "#F4D03F", (1.8, 1.8), "MiddleLayer", 6, outline="#F39C12")]),
        obj("showFish", "ShowFish", pos=(-2.5, 0), active=False, components=[
            shape("Ellipse", "#48C9B0", (1.8, 1.0), "MiddleLayer", 6, outline="#117A65")]),
    ]
    screen = obj("tvScreen", "Screen", pos=(0, 0.3), components=[
        shape("RoundedRectangle", "#1B2631", (7.4, 4.4), "MiddleLayer", 5, radius=0.3)],
        children=screen_children)
    television = obj("tv", "Television", pos=(2.5, 1.5), components=[
        shape("RoundedRectangle", "#5D6D7E", (8.4, 5.6), "MiddleLayer", 4, radius=0.5,
              outline="#2E4053"), {"type": "MissionHomeTelevision"}],
        children=[screen, obj("tvStand", "Stand", pos=(0, -3.4), components=[
            shape("Rectangle", "#2E4053", (3, 0.6), "MiddleLayer", 3)])])
    sofa = obj("sofa", "Sofa", pos=(-8.5, -4.2), components=[
        shape("RoundedRectangle", "#AF7AC5", (6, 2.2), "MiddleLayer", 1, radius=0.6)])
    return mission_scene("anim/t1_tv.controller.json", [television, sofa], [], "#D6EAF8", "#A9CCE3")


def tv_show(index, path, curves):
    name = "Show%d" % index
    return state(name, [next_step(2)], [go("TvEnd", exit_time=1)],
                 clip(6.0, events=[character("Happy.false", 2.0)],
                      curves=[{"path": "Television/Screen/" + path, "property": "active",
                               "curve": [[0, 1], [5.9, 1], [5.9, 0]]}] + curves))


def tv_controller():
    base = "Television/Screen/"
    bounce = {"path": base + "ShowBall", "property": "position.y",
              "curve": [[0, -1.4], [0.75, 1.2], [1.5, -1.4], [2.25, 1.2], [3, -1.4], [3.75, 1.2],
                        [4.5, -1.4], [5.25, 1.2], [6, -1.4]]}
    sunrise = {"path": base + "ShowSun", "property": "position.y", "curve": [[0, -2.0], [5, 1.0]]}
    swim = {"path": base + "ShowFish", "property": "position.x",
            "curve": [[0, -2.8], [3, 2.8], [6, -2.8]]}
    states = [
        state("Idle", transitions=[go("Watch", "isMissionStart", ("ScenarioStep", 1))]),
        state("Watch", [voice("t1_tv_step1")],
              [go("Show2", ("TVShowIndex", 2), exit_time=1), go("Show3", ("TVShowIndex", 3), exit_time=1),
               go("Show1", exit_time=1)],
              clip(2.0, events=[character("Sit")])),
        tv_show(1, "ShowBall", [bounce]),
        tv_show(2, "ShowSun", [sunrise]),
        tv_show(3, "ShowFish", [swim]),
        state("TvEnd", [voice("t1_tv_end"), {"type": "AnimatorStepComplete", "message": "show"}],
              [go("Final", exit_time=1)], clip(3.0, events=[character("Stand")])),
    ]
    states += ending()
    return controller([], states)


# --- The laundry -----------------------------------------------------------------------------

CLOTHES = [  # id, name, shelf, position, look
    (1, "Sock", "ShelfSocks", (-6.0, 3.0), [shape("RoundedRectangle", "#E74C3C", (0.9, 1.6),
                                                 "MiddleLayer", 3, radius=0.3)]),
    (2, "Shirt", "ShelfShirts", (-2.5, -1.0), [shape("RoundedRectangle", "#27AE60", (1.8, 1.6),
                                                    "MiddleLayer", 3, radius=0.3)]),
    (3, "Hat", "ShelfHats", (-5.0, -2.5), [shape("Polygon", "#8E44AD", (1.8, 1.4), "MiddleLayer", 3)]),
]
SHELVES = {"ShelfSocks": (6.5, 3.5), "ShelfShirts": (6.5, 0.5), "ShelfHats": (6.5, -2.5)}


def laundry_scene():
    items, shelves = [], []
    for element_id, name, shelf, pos, look in CLOTHES:
        if look[0]["shape"] == "Polygon":
            look[0]["points"] = [[-0.9, -0.7], [0.9, -0.7], [0, 0.7]]
        items.append(draggable("cloth%d" % element_id, name, pos, element_id, "shelf" + name, look))
    for element_id, name, shelf, _, look in CLOTHES:
        sx, sy = SHELVES[shelf]
        hint = dict(look[0], sortingOrder=1, color=look[0]["color"] + "55")
        placed = dict(look[0], sortingOrder=2)
        shelves.append(obj("shelf" + name, shelf, pos=(sx, sy), components=[
            shape("RoundedRectangle", "#F5CBA7", (5.5, 2.4), "MiddleLayer", 0, radius=0.3,
                  outline="#BA4A00"), box((5.5, 2.4))],
            children=[obj("hint" + name, "Hint", pos=(-1.6, 0.1), components=[hint]),
                      obj("placed" + name, name + "OnShelf", pos=(0.8, 0.1), active=False,
                          components=[placed])]))
    return mission_scene("anim/t1_laundry.controller.json", shelves + items, [progress_bar(3)],
                 "#E8F8F5", "#A3E4D7")


def laundry_controller():
    items = [(i, name, shelf + "/" + name + "OnShelf") for i, name, shelf, *_ in CLOTHES]
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    states += drag_step(1, "t1_laundry_step1", items, "Step1Done")
    states += [
        state("Step1Done", [next_step(2), voice("t1_laundry_done"),
                            {"type": "AnimatorStepComplete", "message": "sorted"}],
              [go("Final", exit_time=1)],
              clip(2.5, events=[character("Happy.false")],
                   curves=[show(name, False) for _, name, *_ in CLOTHES] +
                          [show(shelf + "/" + name + "OnShelf", True) for _, name, shelf, *_ in CLOTHES])),
    ]
    states += ending()
    return controller([1, 2, 3], states)


# Mission scene id: (scene, state machine, what the child does).
MISSIONS = {
    "t1_tidy": (tidy_scene, tidy_controller,
                "Tidy up: drag the toys into the box, then tap the drum until the gauge is full."),
    "t1_tv": (tv_scene, tv_controller,
              "The home television: one of three shows, a different one after each visit."),
    "t1_laundry": (laundry_scene, laundry_controller,
                   "The laundry: drag each thing onto its own shelf."),
}

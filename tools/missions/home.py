"""The home theme's first three missions: tidying the toys (drag, then a drum gauge), the
television and its rotating shows, and sorting the laundry onto its shelves."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from kit.machines import (character, clip, controller, drag_step, ending, go, instruction, next_step,
                          praise, reset_flags, show, state, voice)
from kit.parts import (backdrop, box, canvas, draggable, image, mission_audio, mission_call,
                   mission_camera, mission_characters, mission_object, obj, progress_bar, rect,
                   ref, shape)


def scene(controller_path, children, ui, background, floor, extra_roots=(), hero=(-9.8, -6.6)):
    mission_children = [backdrop(background, floor), mission_characters(hero)] + children
    mission_children.append(canvas("missionUI", "MissionUI", ui))
    roots = [mission_object(controller_path, mission_children), mission_camera(background),
             mission_audio()] + list(extra_roots)
    return {"objects": roots}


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
    return scene("anim/t1_tidy.controller.json", [box_object] + toys + [drum], ui,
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
    return scene("anim/t1_tv.controller.json", [television, sofa], [], "#D6EAF8", "#A9CCE3")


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
# A panel puzzle: the clothes wait in the basket panel on the left, the shelves on the right show
# the outline of what belongs on each. The child drags a picture (a copy follows the finger) onto
# its shelf; a wrong shelf sends the copy back and lights that picture's hint, which slides to its
# shelf three times while the hint voice plays. At the start a pointing hand shows the first move.

LAUNDRY_DIR = "pictures/missions/t1_laundry/"
CLOTHES = [  # id, name, shelf, emoji
    (1, "Sock", "ShelfSocks", "1f9e6"),
    (2, "Shirt", "ShelfShirts", "1f455"),
    (3, "Cap", "ShelfCaps", "1f9e2"),
]
BASKET_Y = {1: 230, 2: 0, 3: -230}
SHELF_Y = {"ShelfSocks": -260, "ShelfShirts": 260, "ShelfCaps": 0}  # never level with its item
DEMO_HINT = 9  # the hint index of the pointing hand


def laundry_assets():
    from emoji import render  # noqa: E402  (tools/art)
    for _, name, _, code in CLOTHES:
        render(code, LAUNDRY_DIR + name.lower() + ".png", 256)
    render("1f9fa", LAUNDRY_DIR + "basket.png", 512)
    render("1f446", LAUNDRY_DIR + "hand.png", 256)


def laundry_scene():
    item_pictures = {i: LAUNDRY_DIR + name.lower() + ".png" for i, name, _, _ in CLOTHES}
    shelves = []
    for element_id, name, shelf, _ in CLOTHES:
        shelves.append(obj("slot%d" % element_id, shelf, components=[
            rect((0.5, 0.5), (520, 220), (0, SHELF_Y[shelf])),
            image("#E9C9A3", radius=30, raycast=True, outline="#A0522D", outline_width=6)],
            children=[
                obj("board%d" % element_id, "Board", components=[
                    rect((0.5, 0), (520, 26), (0, 13)), image("#A0522D", radius=10)]),
                # The outline shows what belongs here; it goes once the thing is put away.
                obj("outline%d" % element_id, "Outline", components=[
                    rect((0.5, 0.5), (170, 170), (0, 12)),
                    image("#00000038", sprite=item_pictures[element_id])]),
                obj("placed%d" % element_id, name + "OnShelf", active=False, components=[
                    rect((0.5, 0.5), (190, 190), (0, 12)),
                    image("#FFFFFF", sprite=item_pictures[element_id])])]))
    shelf_panel = obj("shelves", "Shelves", components=[
        rect((1, 0.5), (600, 800), (-360, -40)), image("#FFF3E0", radius=40, outline="#D7A86E")],
        children=shelves)

    basket_children = [obj("basketPicture", "BasketPicture", components=[
        rect((0.5, 0.5), (480, 480), (0, -40)), image("#FFFFFF88", sprite=LAUNDRY_DIR + "basket.png")])]
    for element_id, name, shelf, _ in CLOTHES:
        # The hint is drawn under its picture, so it shows only as it slides away.
        basket_children.append(obj("hint%d" % element_id, name + "Hint", components=[
            rect((0.5, 0.5), (200, 200), (0, BASKET_Y[element_id])),
            image("#FFFFFF99", sprite=item_pictures[element_id])]))
    for element_id, name, shelf, _ in CLOTHES:
        basket_children.append(obj("cloth%d" % element_id, name, components=[
            rect((0.5, 0.5), (200, 200), (0, BASKET_Y[element_id])),
            image("#FFFFFF", sprite=item_pictures[element_id], raycast=True),
            {"type": "DragDropUITrigger", "m_UniqueElementID": element_id,
             "m_Point": ref("slot%d" % element_id), "m_ReturningTime": 0.6,
             "m_Hint": ref("hint%d" % element_id), "m_HintMovingTime": 1.2,
             "m_CountHintAction": 3,
             "m_AdditionalEventsTrigger": {"whenBeginDrag": [
                 mission_call("PlayAudio_Sound", "audio/sounds/click.wav")]}},
            {"type": "InventoryItemController", "mis_id": "t1_laundry", "item_name": name}]))
    basket = obj("basket", "Basket", components=[
        rect((0, 0.5), (520, 800), (330, -40)), image("#E3F2FD", radius=40, outline="#90CAF9")],
        children=basket_children)
    hand = obj("hand", "Hand", components=[
        rect((0, 0.5), (150, 150), (400, 120)), image("#FFFFFF", sprite=LAUNDRY_DIR + "hand.png"),
        {"type": "MoveUIElementToSpace", "m_UniqueElementID": DEMO_HINT,
         "m_Point": ref("slot1"), "hintMovingSpeed": 700}])
    return scene("anim/t1_laundry.controller.json", [], [basket, shelf_panel, progress_bar(3), hand],
                 "#E8F8F5", "#A3E4D7", hero=(-0.6, -5.2))


def hint(index, time=0.0):
    return {"time": time, "function": "ActivateHintByIndex", "int": index}


def laundry_controller():
    wait = "Step1Wait"
    states = [state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))])]
    # The instruction, while the hand shows the first move until the child acts.
    states.append(state("Step1", [instruction("t1_laundry_step1")], [go(wait, exit_time=1)],
                        clip(0.2, events=[character("Stand"), hint(DEMO_HINT)])))
    # The reactions come first: the last placed thing shows on its shelf before the step ends.
    waiting = []
    reactions = []
    for element_id, name, shelf, _ in CLOTHES:
        placed = "Placed%d" % element_id
        wrong = "Wrong%d" % element_id
        waiting.append(go(placed, "isActionAnyElement", "isCorrectAction_%d" % element_id))
        waiting.append(go(wrong, "isActionAnyElement", ("ActionElement", element_id)))
        reactions.append(state(placed, [praise(), reset_flags()], [go(wait, exit_time=1)],
                               clip(0.6, events=[hint(0), character("Happy.false")], curves=[
                                   show("MissionUI/Hand", False),
                                   show("MissionUI/Shelves/%s/Outline" % shelf, False),
                                   show("MissionUI/Basket/%sHint" % name, False),
                                   show("MissionUI/Shelves/%s/%sOnShelf" % (shelf, name), True)])))
        # A wrong shelf: the correction, then this thing's hint and the hint voice.
        reactions.append(state(wrong, [voice("t1_laundry_hint", 1.2), reset_flags()],
                               [go(wait, exit_time=1)],
                               clip(0.5, events=[hint(element_id), character("Sad.false")],
                                    curves=[show("MissionUI/Hand", False)])))
    states.append(state(wait, transitions=waiting + [go("Step1Done", ("CompleteAction", 3))]))
    states += reactions
    states += [
        state("Step1Done", [next_step(2), voice("t1_laundry_done"),
                            {"type": "AnimatorStepComplete", "message": "sorted"}],
              [go("Final", exit_time=1)],
              clip(2.5, events=[hint(0), character("Happy.false")])),
    ]
    states += ending()
    return controller([1, 2, 3], states)


def write_assets():
    laundry_assets()


# Mission scene id: (scene, state machine, what the child does).
MISSIONS = {
    "t1_tidy": (tidy_scene, tidy_controller,
                "Tidy up: drag the toys into the box, then tap the drum until the gauge is full."),
    "t1_tv": (tv_scene, tv_controller,
              "The home television: one of three shows, a different one after each visit."),
    "t1_laundry": (laundry_scene, laundry_controller,
                   "The laundry: drag each picture from the basket onto its own shelf."),
}

"""The home theme's first three missions: tidying the toys (drag, then a drum gauge), the
television and its rotating shows, and sorting the laundry onto its shelves."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from kit.machines import (character, clip, controller, drag_step, ending, go, instruction, next_step,
                          praise, reset_flags, show, state, voice)
from kit.parts import (action, box, draggable, image, mission_call, mission_scene, obj, picture,
                       progress_bar, rect, ref, shape)

# Where the chosen character stands: low enough to stay clear of the toys, high enough to show
# whole on the widest screens.
HERO = (-9.0, -5.2)


# --- Tidy up the toys ------------------------------------------------------------------------

TIDY_DIR = "pictures/missions/t1_tidy/"
TOYS = [  # id, name, position, emoji, size, placed position inside the box
    (1, "Ball", (-6.5, 2.2), "26bd", 2.0, (-1.4, 1.3)),
    (2, "Car", (-2.0, 3.4), "1f697", 2.4, (0.1, 1.4)),
    (3, "Teddy", (-3.5, -1.2), "1f9f8", 2.2, (1.5, 1.3)),
]


def tidy_assets():
    from emoji import render  # noqa: E402  (tools/art)
    # Sprites draw at 100 pixels per world unit: each picture is rendered at the size it shows.
    for _, name, _, code, size, _ in TOYS:
        render(code, TIDY_DIR + name.lower() + ".png", int(size * 100))
        render(code, TIDY_DIR + name.lower() + "_small.png", int(size * 60))
    render("1f4e6", TIDY_DIR + "box.png", 500)
    render("1f941", TIDY_DIR + "drum.png", 420)


def tidy_scene():
    toys = []
    placed = []
    for element_id, name, pos, _, size, inside in TOYS:
        look = [picture(TIDY_DIR + name.lower() + ".png", (size, size), "MiddleLayer", 3)]
        toys.append(draggable("toy%d" % element_id, name, pos, element_id, "toyBox", look,
                              radius=size * 0.45))
        placed.append(obj("in%d" % element_id, name + "InBox", pos=inside, active=False,
                          components=[picture(TIDY_DIR + name.lower() + "_small.png",
                                              (size * 0.6, size * 0.6), "MiddleLayer", 4)]))
    box_object = obj("toyBox", "ToyBox", pos=(6, -2.6), components=[
        picture(TIDY_DIR + "box.png", (5.0, 5.0), "MiddleLayer", 2), box((5.0, 4.0))],
        children=placed)
    # Generous for small hands: about two taps a second fill the gauge in five seconds, and a
    # pause lets it sink slowly rather than empty.
    drum = obj("drum", "Drum", pos=(0, -2.3), active=False, components=[
        picture(TIDY_DIR + "drum.png", (4.2, 4.2), "MiddleLayer", 3), box((4.0, 3.6)),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": 4, "isOffStadartEvent": True,
         "isPlaySoundFinishAction": False, "isPlayVoiceWrongAction": False, "actionDelay": 0.05,
         "whenPointerClick": [
             {"target": {"ref": "gauge"}, "component": "TappingControl", "op": "Tap", "arg": 4},
             mission_call("PlayAudio_Sound", "audio/sounds/click.wav")]}])
    gauge = obj("gaugeFrame", "GaugeFrame", active=False, components=[
        rect((0.5, 0.5), (200, 200), (0, 280)), image("#FFFFFFCC", "Ellipse")],
        children=[obj("gauge", "Gauge", components=[
            rect((0.5, 0.5), (170, 170)), image("#E67E22", "Ellipse", filled=True,
                                                fill_method="Radial360", amount=0),
            {"type": "TappingControl", "m_DefaultFill": 0, "m_IncreaseFillValue": 0.125,
             "m_DecreaseFillValue": 0.1}])])
    ui = [progress_bar(3), gauge]
    return mission_scene("anim/t1_tidy.controller.json", [box_object] + toys + [drum], ui,
                         "#FCE9D2", "#D9B38C", characters_at=HERO)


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
# The child switches the television on with the remote's red button, then picks one of three
# shows on the remote. The television remembers its own show and offers the next one after every
# visit: the remote's button of that show pulses, and it is the show that comes on first.

TV_DIR = "pictures/missions/t1_tv/"
SHOWS = [  # index, name, emoji
    (1, "Ball", "26bd"),
    (2, "Sun", "2600"),
    (3, "Fish", "1f41f"),
]
POWER_ID = 1
CHANNEL_ID = {1: 11, 2: 12, 3: 13}


def tv_assets():
    from emoji import render  # noqa: E402  (tools/art)
    # Sprites draw at 100 pixels per world unit: each picture is rendered at the size it shows.
    for _, name, code in SHOWS:
        render(code, TV_DIR + name.lower() + ".png", 200)
        render(code, TV_DIR + name.lower() + "_button.png", 120)
    render("1f6cb", TV_DIR + "sofa.png", 600)


def tap_button(object_id, name, pos, element_id, look, size):
    """A big button of the remote: a tap counts as the element's correct action."""
    return obj(object_id, name, pos=pos, components=list(look) + [
        box(size),
        {"type": "PointClickEventTrigger", "m_UniqueElementID": element_id,
         "isPlayVoiceWrongAction": False, "actionDelay": 0.5,
         "whenPointerClick": [mission_call("PlayAudio_Sound", "audio/sounds/click.wav")]}])


def tv_scene():
    screen_children = [obj("screenOff", "Off", components=[
        shape("RoundedRectangle", "#0B0F14", (7.4, 4.4), "MiddleLayer", 7, radius=0.3)])]
    for index, name, _ in SHOWS:
        screen_children.append(obj("show" + name, "Show" + name, active=False, components=[
            picture(TV_DIR + name.lower() + ".png", (2.0, 2.0), "MiddleLayer", 6)]))
    screen = obj("tvScreen", "Screen", pos=(0, 0.3), components=[
        shape("RoundedRectangle", "#5DADE2", (7.4, 4.4), "MiddleLayer", 5, radius=0.3)],
        children=screen_children)
    television = obj("tv", "Television", pos=(0.5, 1.8), components=[
        shape("RoundedRectangle", "#5D6D7E", (8.4, 5.6), "MiddleLayer", 4, radius=0.5,
              outline="#2E4053"), {"type": "MissionHomeTelevision"}],
        children=[screen, obj("tvStand", "Stand", pos=(0, -3.4), components=[
            shape("Rectangle", "#2E4053", (3, 0.6), "MiddleLayer", 3)])])
    # The remote: a red power button on top, one picture button per show below it.
    buttons = [tap_button("power", "PowerButton", (0, 2.8), POWER_ID, [
        shape("Circle", "#E74C3C", (1.7, 1.7), "FrontLayer", 6, outline="#922B21")], (1.8, 1.8))]
    for index, name, _ in SHOWS:
        buttons.append(tap_button("channel%d" % index, "Channel" + name, (0, 1.2 - 1.65 * index),
                                  CHANNEL_ID[index], [
            shape("RoundedRectangle", "#F4F6F7", (1.8, 1.5), "FrontLayer", 6, radius=0.3),
            picture(TV_DIR + name.lower() + "_button.png", (1.2, 1.2), "FrontLayer", 7)],
            (1.8, 1.5)))
    remote = obj("remote", "Remote", pos=(8.2, -0.2), components=[
        shape("RoundedRectangle", "#34495E", (2.5, 9.2), "FrontLayer", 5, radius=0.6)],
        children=buttons)
    sofa = obj("sofa", "Sofa", pos=(-7.2, -3.6), components=[
        picture(TV_DIR + "sofa.png", (6.0, 6.0), "MiddleLayer", 1)])
    return mission_scene("anim/t1_tv.controller.json", [television, sofa, remote], [], "#D6EAF8", "#A9CCE3",
                 characters_at=(-7.2, -5.5))


def pulse(path):
    return {"path": path, "property": "scale.x", "curve": [[0, 1], [0.4, 1.15], [0.8, 1]]}, \
        {"path": path, "property": "scale.y", "curve": [[0, 1], [0.4, 1.15], [0.8, 1]]}


def tv_show(index, name, curves):
    return state("Show%d" % index, [next_step(3)], [go("TvEnd", exit_time=1)],
                 clip(6.0, events=[character("Happy.false", 2.0)],
                      curves=[show("Television/Screen/Off", False)] +
                      [{"path": "Television/Screen/Show" + other, "property": "active",
                        "curve": [[0, 1 if other == name else 0], [5.9, 1 if other == name else 0],
                                  [5.9, 0]]} for _, other, _ in SHOWS] + curves))


def tv_controller():
    base = "Television/Screen/"
    bounce = {"path": base + "ShowBall", "property": "position.y",
              "curve": [[0, -1.2], [0.75, 1.2], [1.5, -1.2], [2.25, 1.2], [3, -1.2], [3.75, 1.2],
                        [4.5, -1.2], [5.25, 1.2], [6, -1.2]]}
    sunrise = {"path": base + "ShowSun", "property": "position.y", "curve": [[0, -1.6], [5, 0.8]]}
    swim = {"path": base + "ShowFish", "property": "position.x",
            "curve": [[0, -2.6], [3, 2.6], [6, -2.6]]}
    states = [
        state("Idle", transitions=[go("Step1", "isMissionStart", ("ScenarioStep", 1))]),
        state("Step1", [instruction("t1_tv_step1")], [go("Step1Wait", exit_time=1)],
              clip(0.5, events=[character("Sit")], curves=list(pulse("Remote/PowerButton")))),
        state("Step1Wait", transitions=[go("TvOn", "isActionAnyElement",
                                           "isCorrectAction_%d" % POWER_ID)] +
              [go("Step1Wrong", "isCorrectAction_%d" % CHANNEL_ID[i]) for i, _, _ in SHOWS],
              clip_doc=clip(0.8, curves=list(pulse("Remote/PowerButton")))),
        # A show picked while the television is off: a gentle correction, and the red button
        # pulses again.
        state("Step1Wrong", [reset_flags(), {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                                             "isPlayDefaultWrongAction": True}],
              [go("Step1Wait", exit_time=1)],
              clip(0.8, events=[character("Sad.false")], curves=list(pulse("Remote/PowerButton")))),
        # Switched on: the television's own show for today comes on, and the child may pick.
        state("TvOn", [praise(), next_step(2), instruction("t1_tv_step2", 1.0)],
              [go("Pick%d" % i, ("TVShowIndex", i), exit_time=1) for i in (2, 3)] +
              [go("Pick1", exit_time=1)],
              clip(1.0, events=[character("Happy.false")],
                   curves=[show(base + "Off", False)])),
    ]
    # The show of the day is on the screen and its button pulses; any button picks a show.
    for day, day_name, _ in SHOWS:
        picks = [go("Show%d" % index, "isCorrectAction_%d" % CHANNEL_ID[index])
                 for index, _, _ in SHOWS]
        c = clip(0.8, curves=list(pulse("Remote/Channel" + day_name)) +
                 [show(base + "Off", False), show(base + "Show" + day_name, True)])
        c["loop"] = True
        states.append(state("Pick%d" % day, transitions=picks, clip_doc=c))
    states += [tv_show(1, "Ball", [bounce]), tv_show(2, "Sun", [sunrise]),
               tv_show(3, "Fish", [swim])]
    states.append(state("TvEnd", [voice("t1_tv_end"), {"type": "AnimatorStepComplete",
                                                       "message": "show"}],
                        [go("Final", exit_time=1)], clip(3.0, events=[character("Stand")])))
    states += ending()
    return controller([POWER_ID] + list(CHANNEL_ID.values()), states)


# --- The laundry -----------------------------------------------------------------------------
# A panel puzzle: the clothes wait in the basket panel on the left, the shelves on the right show
# the outline of what belongs on each. The child drags a picture (a copy follows the finger) onto
# its shelf; a wrong shelf sends the copy back and lights that picture's hint, which slides to its
# shelf three times while the hint voice plays. At the start a pointing hand shows the first move.
# Then the washing line: a dress, jeans and a scarf wait in a panel on the left, and a line longer
# than the screen has a peg for each, with the outline of what hangs there. The camera shows one
# peg at a time and slides on to the next once its thing hangs; the others start off the screen.
# Hung up, the chosen character walks along the line and the camera follows.

LAUNDRY_DIR = "pictures/missions/t1_laundry/"
CLOTHES = [  # id, name, shelf, emoji
    (1, "Sock", "ShelfSocks", "1f9e6"),
    (2, "Shirt", "ShelfShirts", "1f455"),
    (3, "Cap", "ShelfCaps", "1f9e2"),
]
BASKET_Y = {1: 230, 2: 0, 3: -230}
SHELF_Y = {"ShelfSocks": -260, "ShelfShirts": 260, "ShelfCaps": 0}  # never level with its item
DEMO_HINT = 9  # the hint index of the pointing hand


WASHING = [  # id, name, emoji, x of its peg
    (4, "Dress", "1f457", 0.0),
    (5, "Jeans", "1f456", 15.0),
    (6, "Scarf", "1f9e3", 30.0),
]
LINE_PANEL_Y = {4: -230, 5: 230, 6: 0}  # the panel's order is not the line's
LINE_Y = 3.4             # the rope
HANG = 2.8               # the size of a hung thing
LINE_ENDS = (-12.0, 40.0)
# Every peg but the first starts off the screen, at every screen shape (half a view is at most
# 12.2 units wide): the camera has to travel.
LINE_CAMERA = (0.0, 30.0)
WALK = (-0.6, 33.0, 7.0)  # from, to, seconds: along the line past everything hung


def laundry_assets():
    from emoji import render  # noqa: E402  (tools/art)
    for _, name, _, code in CLOTHES:
        render(code, LAUNDRY_DIR + name.lower() + ".png", 256)
    for _, name, code, _ in WASHING:
        render(code, LAUNDRY_DIR + name.lower() + ".png", int(HANG * 100))
    render("1f9fa", LAUNDRY_DIR + "basket.png", 128)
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

    # The basket's own picture sits small in the panel's corner: a large see-through picture
    # would cost a frame more drawing than it is worth.
    basket_children = [obj("basketPicture", "BasketPicture", components=[
        rect((1, 1), (130, 130), (-60, -60)), image("#FFFFFF", sprite=LAUNDRY_DIR + "basket.png")])]
    for element_id, name, shelf, _ in CLOTHES:
        # The hint lies under its picture, clear (and so not drawn) until the scenario lights it;
        # then it shows as it slides away.
        basket_children.append(obj("hint%d" % element_id, name + "Hint", components=[
            rect((0.5, 0.5), (200, 200), (0, BASKET_Y[element_id])),
            image("#FFFFFF00", sprite=item_pictures[element_id])]))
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
    ui = [basket, shelf_panel, progress_bar(3), hand] + line_panel() + [
        progress_bar(len(WASHING), object_id="lineProgress", name="LineProgressBar", active=False),
        # Drawn last, so a dragged thing shows above every panel.
        obj("dragLayer", "DragLayer", components=[rect((0.5, 0.5), (10, 10))])]
    scene = mission_scene("anim/t1_laundry.controller.json", [washing_line()], ui,
                          "#E8F8F5", "#A3E4D7", characters_at=(WALK[0], -5.2),
                          backdrop_width=2 * (LINE_ENDS[1] + 16))
    for root in scene["objects"]:
        if root["id"] == "missionCamera":
            root["components"].append({"type": "ScrollWindow", "speed": 2,
                                       "bounds": list(LINE_CAMERA)})
    return scene


def line_panel():
    """The things to hang, each dragged out of its slot and snapping back when let go."""
    slots = []
    for element_id, name, _, _ in WASHING:
        slots.append(obj("lineSlot%d" % element_id, "Slot" + name, components=[
            rect((0.5, 0.5), (220, 220), (0, LINE_PANEL_Y[element_id]))], children=[
            obj("lineItem%d" % element_id, name, components=[
                rect((0.5, 0.5), (200, 200)),
                image("#FFFFFF", sprite=LAUNDRY_DIR + name.lower() + ".png", raycast=True),
                {"type": "ItemUiController", "ViewParent": ref("dragLayer"), "slot": element_id,
                 "whenBeginDrag": [mission_call("PlayAudio_Sound", "audio/sounds/click.wav")]}])]))
    return [obj("linePanel", "LinePanel", active=False, components=[
        rect((0, 0.5), (300, 800), (180, -40)), image("#E3F2FD", radius=40, outline="#90CAF9")],
        children=slots)]


def washing_line():
    """The rope between two poles, and a peg for each thing: the peg takes only its own thing
    (its outline shows which), then sends the camera on to the next peg, or after the last one
    to the camera's focus for the walk."""
    left, right = LINE_ENDS
    pole_bottom = -5.0
    parts = [obj("rope", "Rope", pos=((left + right) / 2, LINE_Y), components=[
        shape("Rectangle", "#6D4C41", (right - left, 0.1), "BackLayer", -4)])]
    for i, x in enumerate(LINE_ENDS):
        parts.append(obj("pole%d" % i, "Pole%d" % i, pos=(x, (LINE_Y + 0.4 + pole_bottom) / 2),
                         components=[shape("RoundedRectangle", "#8D6E63",
                                           (0.35, LINE_Y + 0.4 - pole_bottom), "BackLayer", -3,
                                           radius=0.12)]))
    hang_y = LINE_Y - HANG / 2 - 0.2
    for i, (element_id, name, _, x) in enumerate(WASHING):
        following = ref("peg%d" % WASHING[i + 1][0] if i + 1 < len(WASHING) else "lineFocus")
        sprite = LAUNDRY_DIR + name.lower() + ".png"
        outline = dict(picture(sprite, (HANG * 0.9, HANG * 0.9), "MiddleLayer", 2),
                       color="#00000038")
        parts.append(obj("peg%d" % element_id, "Peg" + name, pos=(x, hang_y), components=[
            box((HANG + 0.4, HANG + 0.8)),
            {"type": "ItemSlotTarget", "m_UniqueElementID": element_id,
             "placed": ref("hung%d" % element_id),
             "whenCorrect": [action("missionCamera", "ScrollWindow", "CameraSetToReward",
                                    following)],
             "whenWrong": [mission_call("PlayAudio_Sound", "audio/sounds/path_back.wav")]}],
            children=[
                obj("pin%d" % element_id, "Pin", pos=(0, LINE_Y - hang_y - 0.1), components=[
                    shape("RoundedRectangle", "#FF7043", (0.34, 0.8), "MiddleLayer", 6,
                          radius=0.12, outline="#BF360C", width=0.05)]),
                obj("lineOutline%d" % element_id, "Outline", components=[outline]),
                obj("hung%d" % element_id, name + "OnLine", active=False, components=[
                    picture(sprite, (HANG, HANG), "MiddleLayer", 4)])]))
    # What the camera watches at the end: the last peg while the praise is said, then the
    # character walking along the line (the end of the scenario moves it with the character).
    parts.append(obj("lineFocus", "CameraFocus", pos=(WASHING[-1][3], hang_y)))
    # Out of sight while the shelves are sorted.
    return obj("line", "Line", active=False, children=parts)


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
                                    curves=[show("MissionUI/Hand", False),
                                            {"path": "MissionUI/Basket/%sHint" % name,
                                             "component": "Image", "property": "color.a",
                                             "curve": [[0, 0.6], [0.01, 0.6]]}])))
    states.append(state(wait, transitions=waiting + [go("Step1Done", ("CompleteAction", 3))]))
    states += reactions
    states += [
        state("Step1Done", [next_step(2), {"type": "AnimatorStepComplete", "message": "sorted"}],
              [go("Step2", exit_time=1)],
              clip(1.2, events=[hint(0), character("Happy.false")])),
    ]
    states += line_states()
    states += ending()
    return controller([1, 2, 3] + [w[0] for w in WASHING], states)


def line_states():
    """The washing line: the instruction, a praise per thing hung (it leaves the panel), the
    spoken hint after a wrong peg, and at the end the walk along the line."""
    wait = "Step2Wait"
    states = [state("Step2", [instruction("t1_laundry_line")], [go(wait, exit_time=1)],
                    clip(0.3, curves=[
                        show("Line", True), show("MissionUI/Basket", False), show("MissionUI/Shelves", False),
                        show("MissionUI/ProgressBar", False), show("MissionUI/LinePanel", True),
                        show("MissionUI/LineProgressBar", True)]))]
    waiting, reactions = [], []
    for element_id, name, _, _ in WASHING:
        hung = "Hung%d" % element_id
        waiting.append(go(hung, "isActionAnyElement", "isCorrectAction_%d" % element_id))
        reactions.append(state(hung, [praise(), reset_flags()], [go(wait, exit_time=1)],
                               clip(0.6, events=[character("Happy.false")], curves=[
                                   show("MissionUI/LinePanel/Slot%s/%s" % (name, name), False)])))
    waiting.append(go("Step2Wrong", "isActionAnyElement"))
    reactions.append(state("Step2Wrong", [voice("t1_laundry_line_hint", 1.2), reset_flags()],
                           [go(wait, exit_time=1)], clip(0.5, events=[character("Sad.false")])))
    states.append(state(wait, transitions=waiting + [go("Step2Done",
                                                        ("CompleteAction", len(WASHING)))]))
    states += reactions
    start, end, seconds = WALK
    lead = 1.5  # the last thing hung, in view while the praise is said
    states.append(state(
        "Step2Done", [voice("t1_laundry_done", lead),
                      {"type": "AnimatorStepComplete", "message": "hung"}],
        [go("Final", exit_time=1)],
        clip(lead + seconds + 0.4, events=[{"time": 0, "function": "Instruction_Forget"},
                                           character("Walk", lead)],
             curves=[show("MissionUI/LinePanel", False),
                     {"path": "Characters", "property": "position.x",
                      "curve": [[0, start], [lead, start], [lead + seconds, end]]},
                     {"path": "Line/CameraFocus", "property": "position.x",
                      "curve": [[0, WASHING[-1][3]], [lead, WASHING[-1][3]], [lead + 0.01, start],
                                [lead + seconds, end]]}])))
    return states


def write_assets():
    tidy_assets()
    tv_assets()
    laundry_assets()


# Mission scene id: (scene, state machine, what the child does).
MISSIONS = {
    "t1_tidy": (tidy_scene, tidy_controller,
                "Tidy up: drag the toys into the box, then tap the drum until the gauge is full."),
    "t1_tv": (tv_scene, tv_controller,
              "The home television: switch it on with the remote, then pick one of three shows."),
    "t1_laundry": (laundry_scene, laundry_controller,
                   "The laundry: drag each picture from the basket onto its own shelf, then hang "
                   "the clothes on the washing line, each on its own peg."),
}

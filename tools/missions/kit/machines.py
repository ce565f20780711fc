"""State-machine documents of the home theme's missions: the shared vocabulary, and helpers for
the usual states (an instruction, a wait for the child, a praise, the end)."""

VOCABULARY = [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "DraggedElement", "type": "int"},
    {"name": "ActionElement", "type": "int"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "RandomSeed", "type": "int", "default": 1},
    {"name": "TVShowIndex", "type": "int", "default": 1},
    {"name": "MissionAbort", "type": "trigger"},
]


def parameters(element_ids):
    return VOCABULARY + [{"name": "isCorrectAction_%d" % i, "type": "bool"} for i in element_ids]


def when(*conditions):
    out = []
    for c in conditions:
        if isinstance(c, str):
            out.append({"parameter": c})
        else:
            name, value = c
            out.append({"parameter": name, "equals": value})
    return out


def go(to, *conditions, exit_time=None):
    t = {"to": to}
    if conditions:
        t["conditions"] = when(*conditions)
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def voice(key, delay=0.0):
    b = {"type": "AnimatorPlayAudio", "isPlayOnEnter": True, "voiceKey": key}
    if delay:
        b["delayPlay"] = delay
    return b


def instruction(key, delay=0.0):
    """The step's instruction: said on entering the state, and said again by the mission
    controller when the child does nothing for a while (its `reminderDelay`) until the step
    changes."""
    b = voice(key, delay)
    b["isInstruction"] = True
    return b


def praise():
    return {"type": "AnimatorPlayAudio", "isPlayOnEnter": True, "isPlayDefaultCorrectAction": True}


def reset_flags():
    """Clears the action's pulse and flags when a reaction is over; the step's count stays."""
    return {"type": "AnimatorResetParameter", "isResetAll": False, "isReset_CompleteAction": False,
            "isReset_DraggedElement": False, "isReset_RandomSeed": False}


def next_step(step):
    """Entering the end of a step clears everything and writes the next step."""
    return {"type": "AnimatorResetParameter", "activateOnExit": False, "isReset_RandomSeed": False,
            "NextScenarioStep": step}


def clip(length, events=(), curves=()):
    c = {"length": length, "loop": False}
    if events:
        c["events"] = list(events)
    if curves:
        c["curves"] = list(curves)
    return c


def character(state, time=0.0):
    return {"time": time, "function": "Spine_PlayCharacterState", "text": "All." + state}


def show(path, visible, time=0.0):
    value = 1 if visible else 0
    return {"path": path, "property": "active", "curve": [[time, value], [time + 0.01, value]]}


def state(name, behaviours=(), transitions=(), clip_doc=None):
    s = {"name": name}
    if clip_doc:
        s["clip"] = clip_doc
    if behaviours:
        s["behaviours"] = list(behaviours)
    if transitions:
        s["transitions"] = list(transitions)
    return s


def ending(final_voice_key=None, curves=()):
    """The final stage (praise and the scene sound), then completion; curves add something to
    watch while it plays."""
    behaviours = [{"type": "AnimatorMissionFinalStage"},
                  {"type": "AnimatorPlayAudio", "isPlayOnEnter": True,
                   "isPlayDefaultFinishSceneSound": True}]
    if final_voice_key:
        behaviours.append(voice(final_voice_key))
    else:
        behaviours.append(praise())
    return [
        state("Final", behaviours, [go("Complete", exit_time=1)],
              clip(3.0, events=[character("Happy.false"), character("Wave.false", 1.4)],
                   curves=curves)),
        state("Complete", [{"type": "AnimatorMissionComplete"}]),
        state("Aborted"),
    ]


def controller(element_ids, states):
    return {
        "parameters": parameters(element_ids),
        "layers": [{"name": "Base", "defaultState": "Idle", "states": states,
                    "anyState": [go("Aborted", "MissionAbort")]}],
    }


def drag_step(step, intro_key, items, done_state, count=None):
    """A step in which each item is dragged onto its place: the instruction, a wait, a praise per
    correct drop (the item then shows in its place), and a pass through a reaction for a wrong
    drop (the element asks for the correction voice itself)."""
    count = count if count is not None else len(items)
    wait = "Step%dWait" % step
    intro = state("Step%d" % step, [instruction(intro_key)], [go(wait, exit_time=1)],
                  clip(0.2, events=[character("Stand")]))
    wait_transitions = [go(done_state, ("CompleteAction", count))]
    reactions = []
    for element_id, item_path, placed_path in items:
        name = "Placed%d" % element_id
        wait_transitions.append(go(name, "isActionAnyElement", "isCorrectAction_%d" % element_id))
        reactions.append(state(name, [praise(), reset_flags()], [go(wait, exit_time=1)],
                               clip(0.6, curves=[show(item_path, False), show(placed_path, True)])))
    wait_transitions.append(go("Step%dWrong" % step, "isActionAnyElement"))
    waiting = state(wait, transitions=wait_transitions)
    wrong = state("Step%dWrong" % step, [reset_flags()], [go(wait, exit_time=1)],
                  clip(0.5, events=[character("Sad.false")]))
    return [intro, waiting] + reactions + [wrong]

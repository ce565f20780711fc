#!/usr/bin/python3
"""Writes the state machines of the start scene's screens, windows and panels to content/anim/.

  tools/scenes/make_anim.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ANIM = os.path.join(ROOT, "content", "anim")


def curve(path, prop, keys, component=None):
    c = {"path": path, "property": prop, "curve": keys}
    if component:
        c["component"] = component
    return c


def active(path, on):
    return curve(path, "active", [[0, 1 if on else 0]])


def alpha(path, keys):
    return curve(path, "alpha", keys, "CanvasGroup")


def scale(path, keys):
    return [curve(path, "scale.x", keys), curve(path, "scale.y", keys)]


def clip(length, curves, loop=False):
    c = {"length": length, "curves": curves}
    if loop:
        c["loop"] = True
    return c


def trig(name):
    return [{"parameter": name}]


def go(to, conditions=None, exit_time=None):
    t = {"to": to}
    if exit_time is not None:
        t["exitTime"] = exit_time
    if conditions:
        t["conditions"] = conditions
    return t


POP = [[0, 0.6], [0.22, 1.08], [0.35, 1]]


def open_close(children, panel=None, extra_params=(), extra_layers=()):
    """Closed, opening, opened and closing, driven by the triggers "Open" and "Close".

    `children` are the window's direct children (scripts reach them as Window/Child): they are
    switched off while closed and fade in with the window's own CanvasGroup; the object at
    `panel` ("" for the window itself) pops open and shrinks away."""
    def shown(on):
        return [active(c, on) for c in children]

    pop = scale(panel, POP) if panel is not None else []
    shrink = scale(panel, [[0, 1], [0.25, 0.7]]) if panel is not None else []
    closing = [curve(c, "active", [[0, 1], [0.25, 1], [0.25, 0]]) for c in children]
    states = [
        {"name": "Closed", "clip": clip(0.1, shown(False)),
         "transitions": [go("Opening", trig("Open"))]},
        {"name": "Opening", "clip": clip(0.35, shown(True) + [alpha("", [[0, 0], [0.2, 1]])] + pop),
         "transitions": [go("Closing", trig("Close")), go("Opened", exit_time=1)]},
        {"name": "Opened", "clip": clip(0.1, shown(True) + [alpha("", [[0, 1]])]),
         "transitions": [go("Closing", trig("Close"))]},
        {"name": "Closing", "clip": clip(0.25, closing + [alpha("", [[0, 1], [0.25, 0]])] + shrink),
         "transitions": [go("Opening", trig("Open")), go("Closed", exit_time=1)]},
    ]
    params = [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}]
    return {"parameters": params + list(extra_params),
            "layers": [{"name": "Base", "defaultState": "Closed", "states": states}] +
            list(extra_layers)}


def rate(children):
    """The rate window: open and close, and after a rating "Thanks", a happy pulse that takes the
    window away by itself."""
    m = open_close(children, panel="", extra_params=[{"name": "Thanks", "type": "trigger"}])
    states = m["layers"][0]["states"]
    thanks = {"name": "Thanks", "clip": clip(0.6, [
        curve(c, "active", [[0, 1], [0.6, 1], [0.6, 0]]) for c in children] +
        [alpha("", [[0, 1], [0.35, 1], [0.6, 0]])] +
        scale("", [[0, 1], [0.2, 1.1], [0.6, 0.8]])),
        "transitions": [go("Opening", trig("Open")), go("Closed", exit_time=1)]}
    for state in states:
        if state["name"] in ("Opening", "Opened"):
            state["transitions"].insert(0, go("Thanks", trig("Thanks")))
    states.append(thanks)
    return m


def switch_layer(name, parameter, path):
    """Shows the object at `path` (the "off" mark of a switch) while `parameter` is false."""
    return {"name": name, "defaultState": "On", "states": [
        {"name": "On", "clip": clip(0.1, [active(path, False)]),
         "transitions": [go("Off", [{"parameter": parameter, "is": False}])]},
        {"name": "Off", "clip": clip(0.1, [active(path, True)]),
         "transitions": [go("On", [{"parameter": parameter}])]}]}


def settings(children):
    roll = {"name": "Roll", "defaultState": "Still", "states": [
        {"name": "Still", "clip": clip(0.1, scale("Panel/Credits/Heading", [[0, 1]])),
         "transitions": [go("Rolling", [{"parameter": "Roll"}])]},
        {"name": "Rolling",
         "clip": clip(2, scale("Panel/Credits/Heading", [[0, 1], [1, 1.12], [2, 1]]), loop=True),
         "transitions": [go("Still", [{"parameter": "Roll", "is": False}])]}]}
    params = [{"name": "Roll", "type": "bool"},
              {"name": "MusicOn", "type": "bool", "default": True},
              {"name": "SoundOn", "type": "bool", "default": True},
              {"name": "CaptionsOn", "type": "bool", "default": False},
              {"name": "StatisticsOn", "type": "bool", "default": True}]
    layers = [switch_layer("Music", "MusicOn", "MusicButton/Off"),
              switch_layer("Sound", "SoundOn", "SoundButton/Off"),
              switch_layer("Captions", "CaptionsOn", "CaptionsButton/Off"),
              switch_layer("Statistics", "StatisticsOn", "StatisticsButton/Off"), roll]
    return open_close(children, panel="", extra_params=params, extra_layers=layers)


def title(children, cards):
    is_open = [{"parameter": "Open"}]
    closed = [{"parameter": "Open", "is": False}]
    pops = []
    for i, card in enumerate(cards):
        d = 0.06 * i
        pops += scale(card, [[0, 0.6], [d, 0.6], [d + 0.25, 1.08], [d + 0.4, 1]])
    hiding = [curve(c, "active", [[0, 1], [0.2, 1], [0.2, 0]]) for c in children]
    return {"parameters": [{"name": "Open", "type": "bool"}], "layers": [{
        "name": "Base", "defaultState": "Hidden", "states": [
            {"name": "Hidden", "clip": clip(0.1, [active(c, False) for c in children]),
             "transitions": [go("Showing", is_open)]},
            {"name": "Showing",
             "clip": clip(0.6, [active(c, True) for c in children] +
                          [alpha("", [[0, 0], [0.25, 1]])] + pops),
             "transitions": [go("Hiding", closed), go("Shown", exit_time=1)]},
            # The top panel draws its buttons once the title screen has come in.
            {"name": "Shown", "clip": clip(0.1, [active(c, True) for c in children] +
                                           [alpha("", [[0, 1]])]),
             "behaviours": [{"type": "AnimatorStateEvent", "isTriggerOnEnter": True,
                             "onStateEvent": "OnLoadTitleScreenComplete"}],
             "transitions": [go("Hiding", closed)]},
            {"name": "Hiding", "clip": clip(0.2, hiding + [alpha("", [[0, 1], [0.2, 0]])]),
             "transitions": [go("Showing", is_open), go("Hidden", exit_time=1)]}]}]}


def title_background():
    sun = curve("Sun", "anchoredPosition.y", [[0, -260], [0.8, 0]], "RectTransform")
    hills = scale("Hills", [[0, 0.9], [0.5, 1.03], [0.8, 1]])
    clouds = curve("Clouds", "anchoredPosition.x",
                   {"keys": [[0, -60], [12, 60]], "wrap": "pingPong"}, "RectTransform")
    params = [{"name": "CameraOn", "type": "bool"}, {"name": "Next", "type": "trigger"}]
    return {"parameters": params,
            "layers": [
                {"name": "Base", "defaultState": "Idle", "states": [
                    {"name": "Idle", "transitions": [go("Intro", trig("Next"))]},
                    {"name": "Intro", "clip": clip(0.8, [sun] + hills),
                     "transitions": [go("Idle", exit_time=1)]}]},
                {"name": "Clouds", "defaultState": "Still", "states": [
                    {"name": "Still", "transitions": [go("Drift", [{"parameter": "CameraOn"}])]},
                    {"name": "Drift", "clip": clip(24, [clouds], loop=True),
                     "transitions": [go("Still", [{"parameter": "CameraOn", "is": False}])]}]}]}


def loading():
    return {"parameters": [{"name": "Next", "type": "trigger"}], "layers": [{
        "name": "Base", "defaultState": "Shown", "states": [
            {"name": "Shown",
             "clip": clip(0.1, [active("Content", True), alpha("Content", [[0, 1]])]),
             "transitions": [go("Hiding", trig("Next"))]},
            {"name": "Hiding",
             "clip": clip(0.5, [curve("Content", "active", [[0, 1], [0.5, 1], [0.5, 0]]),
                                alpha("Content", [[0, 1], [0.5, 0]])]),
             "transitions": [go("Hidden", exit_time=1)]},
            {"name": "Hidden", "clip": clip(0.1, [active("Content", False)])}]}]}


def logo():
    studio = [active("StudioLogo", True), active("Splash", False),
              alpha("StudioLogo", [[0, 0], [0.5, 1], [1.7, 1], [2.2, 0]])] + \
        scale("StudioLogo", [[0, 0.8], [0.5, 1], [2.2, 1.05]])
    splash = [active("StudioLogo", False), active("Splash", True),
              alpha("Splash", [[0, 0], [0.4, 1]])] + scale("Splash/GameTitle", POP)
    pulse = scale("Splash/StartButton", {"keys": [[0, 1], [0.6, 1.08], [1.2, 1]], "wrap": "loop"})
    return {"layers": [{"name": "Base", "defaultState": "BrandLogo", "states": [
        {"name": "BrandLogo", "clip": clip(2.2, studio),
         "transitions": [go("Splash", exit_time=1)]},
        {"name": "Splash", "clip": clip(0.6, splash),
         "behaviours": [{"type": "AnimatorStateEvent", "isTriggerOnEnter": True,
                         "onStateEvent": "OnShowLogoComplete"}],
         "transitions": [go("SplashIdle", exit_time=1)]},
        {"name": "SplashIdle", "clip": clip(1.2, pulse, loop=True)}]}]}


def top_panel():
    def layout(settings_on, back_on, pop_path=None):
        c = [active("SettingsGroup", settings_on), active("BackGroup", back_on),
             active("LanguageSlot", settings_on or back_on)]
        if pop_path:
            c += scale(pop_path, [[0, 0.4], [0.2, 1.1], [0.3, 1]])
            c += scale("LanguageSlot", [[0, 0.4], [0.2, 1.1], [0.3, 1]])
        return c

    def hide(path):
        keys = [[0, 1], [0.2, 1], [0.2, 0]]
        return [curve(path, "active", keys), curve("LanguageSlot", "active", keys)] + \
            scale(path, [[0, 1], [0.2, 0.3]]) + scale("LanguageSlot", [[0, 1], [0.2, 0.3]])

    draw_s, draw_b = trig("DrawSettings"), trig("DrawBack")
    base = {"name": "Base", "defaultState": "Inactive", "states": [
        {"name": "Inactive", "clip": clip(0.1, layout(False, False)),
         "transitions": [go("Draw_Settings", draw_s), go("Draw_Back", draw_b)]},
        {"name": "Draw_Settings", "clip": clip(0.3, layout(True, False, "SettingsGroup")),
         "transitions": [go("Hide_Settings_to_Inactive", trig("Clear")), go("Draw_Back", draw_b)]},
        {"name": "Draw_Back", "clip": clip(0.3, layout(False, True, "BackGroup")),
         "transitions": [go("Hide_Back_To_Inactive", trig("Clear")), go("Draw_Settings", draw_s)]},
        {"name": "Hide_Settings_to_Inactive", "clip": clip(0.2, hide("SettingsGroup")),
         "transitions": [go("Draw_Settings", draw_s), go("Draw_Back", draw_b),
                         go("Inactive", exit_time=1)]},
        {"name": "Hide_Back_To_Inactive", "clip": clip(0.2, hide("BackGroup")),
         "transitions": [go("Draw_Settings", draw_s), go("Draw_Back", draw_b),
                         go("Inactive", exit_time=1)]}]}

    def shown_by(name, parameter, path):
        return {"name": name, "defaultState": "Off", "states": [
            {"name": "Off", "clip": clip(0.1, [active(path, False)]),
             "transitions": [go("On", [{"parameter": parameter}])]},
            {"name": "On", "clip": clip(0.1, [active(path, True)]),
             "transitions": [go("Off", [{"parameter": parameter, "is": False}])]}]}

    # The mission's "?" takes the language button's place: shown exactly when it is not.
    def hidden_by(name, parameter, path):
        return {"name": name, "defaultState": "Off", "states": [
            {"name": "Off", "clip": clip(0.1, [active(path, False)]),
             "transitions": [go("On", [{"parameter": parameter, "is": False}])]},
            {"name": "On", "clip": clip(0.1, [active(path, True)]),
             "transitions": [go("Off", [{"parameter": parameter}])]}]}

    params = [{"name": "isDrawRewardShowcase", "type": "bool"},
              {"name": "isDrawLanguage", "type": "bool"}] + \
        [{"name": n, "type": "trigger"} for n in ("DrawSettings", "DrawBack", "DrawRewardShowCase",
                                                  "Clear")]
    return {"parameters": params, "layers": [
        base, shown_by("Language", "isDrawLanguage", "LanguageSlot/LanguageButton"),
        shown_by("Rewards", "isDrawRewardShowcase", "BackGroup/RewardsButton"),
        hidden_by("Help", "isDrawLanguage", "LanguageSlot/HelpButton")]}


def write(name, comment, document):
    path = os.path.join(ANIM, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + comment + "\n")
        json.dump(document, f, indent=1)
        f.write("\n")


def mission_icon():
    bob = scale("", {"keys": [[0, 1], [0.7, 1.12], [1.4, 1]], "wrap": "loop"})
    return {"layers": [{"name": "Base", "states": [{"name": "Bob", "clip": clip(1.4, bob,
                                                                                 loop=True)}]}]}


def main():
    """The controllers that do not depend on a screen's children."""
    write("title_background.controller.json",
          "The title background: the sun rises on \"Next\", clouds drift while \"CameraOn\".",
          title_background())
    write("loading.controller.json", "The loading screen: fades away on \"Next\".", loading())
    write("logo.controller.json",
          "The studio logo, then the splash with the game's title; entering the splash announces "
          "that the logo has been shown.", logo())
    write("top_panel.controller.json",
          "The top panel: the settings layout on the title screen, the back layout elsewhere.",
          top_panel())
    write("mission_icon.controller.json", "A mission icon that bobs gently.", mission_icon())


if __name__ == "__main__":
    main()

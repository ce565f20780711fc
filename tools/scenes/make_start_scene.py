#!/usr/bin/python3
"""Writes content/scenes/start.json, the scene that is never unloaded: cameras, the application
flow, audio, language, and every screen, panel and window of the interface.

  tools/scenes/make_start_scene.py
"""
import os

import make_anim
from ui import (box, button, canvas_components, obj, picture, preset, rect, ref, shape, text,
                write, label)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CREAM, BROWN, ORANGE, SKY = "#FFF8E7", "#5D4037", "#FF9800", "#8FD3F4"
GREEN, BLUE, RED, YELLOW, PURPLE = "#66BB6A", "#42A5F5", "#EF5350", "#FFCA28", "#AB47BC"
CHARACTERS = [("Papa", "#4278DC"), ("Mama", "#E14646"), ("Masha", "#F5C828"),
              ("Misha", "#46AF50"), ("Tobbel", "#96643C")]
THEMES = [("home", "Theme01", "IMAGE_DozeDorivaziza", "#AED581"),
          ("lighthouse", "Theme02", "IMAGE_RarerorUrizodod", "#81D4FA"),
          ("winter", "Theme03", "IMAGE_ZorizaDed", "#E1F5FE")]
MIXER = "audio/mixer.json"
TWEMOJI_CREDIT = "Twemoji pictures © Twitter, Inc. and other contributors, CC-BY 4.0"


def glyph(symbol, size=48, color="#FFFFFF", name="Icon"):
    return text(name, (0, 0), (100, 100), symbol, size, color)


def group(name, children, full=True, canvas_group=True, **keys):
    comps = [rect(full=True) if full else rect()]
    if canvas_group:
        comps.append({"type": "CanvasGroup"})
    return obj(name, comps, children, **keys)


def backdrop(name, color):
    """Twice the screen each way, so it still covers the screen while its window pops open."""
    node = obj(name, [rect(full=True), shape(color)])
    node["components"][0]["sizeDelta"] = [1280, 720]
    return node


def dim():
    return backdrop("Dim", "#00000099")


def panel(size, children, color=CREAM):
    return obj("Panel", [rect((0, 0), size), shape(color, 36, outline="#FFB74D", outline_width=8)],
               children)


def animated(id, name, children, controller, components=()):
    """A screen or window whose state machine switches its direct children on and off, so
    scripts reach them as Name/Child; the controller is written next to the scene."""
    path = "screens/%s.controller.json" % name
    make_anim.write(path, "The state machine of %s in the start scene." % name,
                    controller([c["name"] for c in children]))
    comps = [rect(full=True), {"type": "CanvasGroup"},
             {"type": "Animator", "controller": "anim/" + path}] + list(components)
    return obj(name, comps, children, id=id)


CLICKABLE = {"UIButtonPreset", "UIButtonLanguage", "UIButtonRewardsOpen", "UIButtonEvent",
             "UIButtonPressed"}


def window(id, name, size, children, component=None, controller=None):
    """A popup: a dimmed screen, a panel that pops open with its pictures and texts, and the
    buttons on it as the window's own children."""
    def clickable(node):
        return node.get("direct", False) or \
            any(c.get("type") in CLICKABLE for c in node["components"])
    inner = [c for c in children if not clickable(c)]
    direct = [c for c in children if clickable(c)]
    for c in direct:
        c.pop("direct", None)
    return animated(id, name, [dim(), panel(size, inner)] + direct,
                    controller or (lambda names: make_anim.open_close(names, panel="")),
                    [component] if component else [])


def confirm(pos, key, color=GREEN, name="ConfirmButton", width=260, active=True, id=None):
    return button(name, pos, (width, 96), color, preset("Confirm"),
                  [text("Label", (0, 0), (width - 20, 80), "", 34, "#FFFFFF", key)],
                  active=active, id=id)


def back(pos, key=None, symbol="◀", width=96):
    children = [text("Label", (0, 0), (width - 16, 80), "", 34, "#FFFFFF", key)] if key else \
        [glyph(symbol, 44)]
    return button("BackButton", pos, (width, 96), RED, preset("Back"), children)


# --- the scene's objects ---------------------------------------------------------------------

def cameras():
    # The themes' cameras are tagged as the main one, so taps and scripts look through them once
    # a theme is shown; this one only clears the world behind the interface.
    # Every camera carries GlobalCamera; the input manager looks through the newest live one.
    return [obj("StartCamera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": SKY,
                                 "depth": -1}, {"type": "GlobalCamera"}], position=[0, 0, -10])]


def audio():
    def source(name, group_name, loop=False):
        return obj(name, [{"type": "AudioSource", "playOnAwake": False, "loop": loop,
                           "output": MIXER + "#" + group_name}], id="audio" + name)
    return obj("AudioController", [{
        "type": "AudioController", "sourceMusic": ref("audioMusic", "AudioSource"),
        "sourceEffect": ref("audioEffect", "AudioSource"),
        "sourceVoice": ref("audioVoice", "AudioSource"),
        "sourceSound_Action": ref("audioAction", "AudioSource"), "audioMixer": MIXER}],
        [source("Music", "Music", True), source("Voice", "Voice"), source("Effect", "Sound"),
         source("Action", "Action")], id="audio")


def game_manager():
    a = lambda id: ref(id, "Animator")  # noqa: E731
    return obj("GameManager", [{
        "type": "GameManager", "screen_Loading": a("loadingScreen"),
        "screen_Theme_Loading": a("themeLoadingScreen"),
        "screen_Title_Background": a("titleBackground"), "gm_blackscreen": ref("blackScreen"),
        "popupWindow_Rate": a("rateWindow"),
        "popupWindow_Mission_Loading": a("missionLoadingWindow"),
        "popupWindow_Mission_End": a("missionEndWindow"),
        "popupWindow_RewardShowcase": a("rewardShowcaseWindow"),
        "popupWindow_NewAward": a("newAwardWindow"),
        "popupWindow_Game_Exit": a("gameExitWindow"),
        "popupWindow_Language": a("languageWindow"),
        "popupWindow_ParentGate": a("parentGateWindow"),
        "popupWindow_Mission_Begin": a("missionBeginWindow"),
        "popupWindow_Mission_Abort": a("missionAbortWindow"),
        "supportMailAddress": "support@brightway.example",
        "storePageUrl": "https://store.example/apps/brightway"}], id="gm")


def title_background():
    hills = obj("Hills", [rect((0, -250), (1600, 420))], [
        box("HillBack", (-380, 40), (1100, 420), "#9CCC65", ellipse=True),
        box("HillFront", (420, 0), (1200, 380), "#7CB342", ellipse=True)])
    clouds = obj("Clouds", [rect((0, 200), (1280, 200))], [
        obj("Cloud1", [rect((-420, 20), (200, 80))], [
            box("Puff1", (0, 0), (200, 70), "#FFFFFF", 35), box("Puff2", (-20, 30), (100, 90),
                                                                  "#FFFFFF", ellipse=True)]),
        obj("Cloud2", [rect((330, -30), (240, 80))], [
            box("Puff1", (0, 0), (240, 74), "#FFFFFF", 37), box("Puff2", (30, 32), (120, 96),
                                                                  "#FFFFFF", ellipse=True)])])
    return obj("TitleBackground", [rect(full=True), {
        "type": "Animator", "controller": "anim/title_background.controller.json"}], [
        box("Sky", (0, 0), (0, 0), SKY, anchor=(0.5, 0.5)) | {"components": [
            rect(full=True), shape(SKY, raycast=False)]},
        box("Sun", (480, 0), (150, 150), "#FFE082", ellipse=True, anchor=(0.5, 0.75)),
        clouds, hills], id="titleBackground")


def theme_card(index, scene_id, theme_title, header_key, color):
    x = (index - 2) * 400
    y = -40
    preview = picture("pictures/themes/theme0%d_background.png" % index)
    card = button("ThemeButton%d" % index, (x, y + 10), (360, 300), "#FFFFFF",
                  {"type": "ThemeLoadController", "themeSceneID": scene_id}, [
                      obj("Preview", [rect((0, 34), (330, 186)), preview]),
                      obj("Header", [rect((0, -95), (330, 96)), picture(),
                                     {"type": "LocalizedImageComponent", "key": header_key}])],
                  radius=40)
    card["components"][1]["color"] = color
    rewards = button("RewardsButton%d" % index, (x, y - 215), (230, 90), YELLOW,
                     {"type": "UIButtonRewardsOpen", "themeTitle": theme_title,
                      "outputOpenElementsCount": ref("rewardsCount%d" % index, "Label")}, [
                         text("Star", (-70, 0), (70, 70), "★", 52, ORANGE),
                         obj("Count", [rect((30, 0), (130, 70))] +
                             label("0 / 0", 34, BROWN), id="rewardsCount%d" % index)])
    return [card, rewards]


def title_screen():
    cards = []
    for i, theme in enumerate(THEMES, 1):
        cards += theme_card(i, *theme)
    names = [c["name"] for c in cards]
    return animated("titleScreen", "TitleScreen", [
        obj("GameTitle", [rect((0, 270), (340, 170)), picture(),
                          {"type": "LocalizedImageComponent", "key": "IMAGE_Brightway"}])] + cards,
        lambda children: make_anim.title(children, names), [{"type": "UIScreenTitle"}])


def switch(name, pos, color, symbol, operation, size=150, behaviour=None):
    return button(name, pos, (size, size), color, behaviour or preset(operation), [
        glyph(symbol, 72 * size // 150),
        obj("Off", [rect((0, 0), (size, 16)), shape("#D32F2F", 8, raycast=False)],
            rotation=-45, active=False)], ellipse=True)


def captions_switch(pos, size):
    """Captions of every voice line, for children who hear little and for noisy rooms."""
    call = dict(target=ref("settingsScreen"), component="UIScreenSettings",
                op="Button_CaptionsOnOff")
    node = switch("CaptionsButton", pos, GREEN, "CC", None, size,
                  {"type": "UIButtonEvent", "OnPushButton": [call]})
    return node


def statistics_switch(pos):
    """The parents' "share statistics" switch: while it is off, no usage event leaves the game."""
    call = dict(target=ref("settingsScreen"), component="UIScreenSettings",
                op="Button_StatisticsOnOff")
    return button("StatisticsButton", pos, (330, 80), PURPLE,
                  {"type": "UIButtonEvent", "OnPushButton": [call]}, [
                      obj("Chart", [rect((-128, 0), (56, 56))], [
                          box("Bar%d" % i, (-18 + 18 * i, -14 + 7 * i), (12, 20 + 14 * i),
                              "#FFFFFF", 3) for i in range(3)]),
                      text("Label", (30, 0), (250, 70), "", 26, "#FFFFFF", "TEXT_ShareStatistics"),
                      obj("Off", [rect((-128, 0), (70, 12)),
                                  shape("#D32F2F", 6, raycast=False)], rotation=-45,
                          active=False)])


def ad_view():
    """What the shipped local ad network shows: its banner at the top (or the bottom) and its
    full-screen card, whose close button appears after a second. The card takes every tap while
    it is up; the banner lets taps through to what lies under it."""
    def banner(name, top, id):
        return obj(name, [rect((0, -52 if top else 52), (560, 84),
                               anchor=(0.5, 1 if top else 0)),
                          shape("#FFFFFF", 14, outline="#90A4AE", outline_width=4, raycast=False)], [
            text("Label", (0, 0), (520, 70), "", 30, "#607D8B", "TEXT_Advertisement")],
            id=id, active=False)
    call = dict(target=ref("adView"), component="LocalAdNetworkView", op="Button_CloseAd")
    close = button("CloseButton", (-90, -90), (110, 110), RED,
                   {"type": "UIButtonEvent", "OnPushButton": [call]}, [glyph("✕", 56)],
                   anchor=(1, 1), ellipse=True, id="adClose", active=False)
    card = obj("AdCard", [rect(full=True), shape("#455A64")], [
        box("Panel", (0, 0), (760, 420), "#ECEFF1", 40, outline="#90A4AE"),
        text("Heading", (0, 120), (700, 90), "", 64, "#455A64", "TEXT_Advertisement"),
        obj("Logo", [rect((0, -40), (300, 150)), picture(),
                     {"type": "LocalizedImageComponent", "key": "IMAGE_Brightway"}]),
        close], id="adCard", active=False)
    # Over everything a mission scene draws, its own overlay canvases included.
    view = canvas_components(90)
    view[0]["sortingLayerName"] = "Overlay"
    return obj("AdView", view + [{
        "type": "LocalAdNetworkView", "bannerTop": ref("adBannerTop"),
        "bannerBottom": ref("adBannerBottom"), "card": ref("adCard"),
        "closeButton": ref("adClose")}], [
        banner("BannerTop", True, "adBannerTop"), banner("BannerBottom", False, "adBannerBottom"),
        card], id="adView")


def captions():
    """The strip at the bottom that shows the words of the voice line that is playing."""
    strip = obj("CaptionStrip", [rect((0, 18), (1160, 96), anchor=(0.5, 0), pivot=(0.5, 0)),
                                 shape("#000000CC", 24, raycast=False)], [
        text("Caption", (0, 0), (1120, 88), "", 32, "#FFFFFF", id="captionText")],
        id="captionStrip", active=False)
    return obj("Captions", canvas_components(50) + [
        {"type": "VoiceCaptions", "strip": ref("captionStrip"),
         "captionLabel": ref("captionText", "Label")}], [strip])


def speaker_switch(pos, size=150):
    """The sound switch: a little loudspeaker drawn from shapes, with sound waves."""
    node = switch("SoundButton", pos, PURPLE, "", "SoundOnOff", size)
    node["children"][0] = obj("Icon", [rect((0, 0), (100, 100))], [
        box("Body", (-22, 0), (22, 34), "#FFFFFF", 4),
        obj("Cone", [rect((-8, 0), (34, 34)), shape("#FFFFFF", 4, raycast=False)], rotation=45),
        text("Waves", (26, 2), (50, 70), ")))", 34, "#FFFFFF")])
    return node


def language_badge(pos):
    """The current language's flag on the parents' screen; pressing it says the language's name
    over the lowered music. The flags are switched by language when the screen opens."""
    def flag(language):
        return obj(language.capitalize(), [rect((0, 0), (76, 76)),
                                           picture("pictures/localization/%s/icon.png" % language),
                                           {"type": "LocalizedElementActivate",
                                            "activateLanguage": [language.upper()]}],
                   id="badge" + language.capitalize(), active=language == "ru")
    voice = obj("Voice", [{"type": "AudioSource", "playOnAwake": False,
                           "output": MIXER + "#Voice"},
                          {"type": "LocalizedAudioComponent", "key": "language"}], id="badgeVoice")
    pressed = {"type": "UIButtonPressed",
               "OnPointerDownAction": [
                   dict(target=ref("badgeVoice"), component="AudioSource", op="Play"),
                   dict(target=ref("languageBadge"), component="MusicPalmMute", op="Mute")],
               "OnPointerUpAction": []}
    # Sound waves beside the flag: this one speaks.
    waves = text("Waves", (62, 0), (40, 60), ")))", 26, ORANGE)
    node = button("LanguageBadge", pos, (100, 100), "#FFFFFF", pressed,
                  [flag("ru"), flag("en"), voice, waves], ellipse=True, id="languageBadge")
    node["components"].append({"type": "MusicPalmMute", "mutePercent": 0.7, "fadeTime": 0,
                               "muteDuration": 1.5})
    return node


def settings_screen():
    credits = [("TEXT_Authors", 34, ORANGE), ("TEXT_Authors_GameDesign", 26, BROWN),
               ("TEXT_Authors_MilaSorokina", 24, BROWN), ("TEXT_Authors_Development", 26, BROWN),
               ("TEXT_Authors_PetrLazarev", 24, BROWN), ("TEXT_Authors_NinaOrlova", 24, BROWN),
               ("TEXT_Authors_GrphicDesign", 26, BROWN), ("TEXT_Authors_GlebMironov", 24, BROWN),
               ("TEXT_Authors_VeraKuzmina", 24, BROWN), ("TEXT_Authors_Voiceover", 26, BROWN),
               ("TEXT_Authors_ArtemBelov", 24, BROWN), ("TEXT_Authors_DinaFrolova", 24, BROWN),
               ("TEXT_Authors_Producer", 26, BROWN), ("TEXT_Authors_LevGromov", 24, BROWN),
               ("TEXT_Authors_PartnerProducer", 26, BROWN), ("TEXT_Authors_ZoyaPavlova", 24, BROWN),
               ("TEXT_Authors_PartnerMarketing", 26, BROWN),
               ("TEXT_Authors_OlegTikhonov", 24, BROWN)]
    heading, names = credits[0], credits[1:]
    # Two columns; each role stays above its people.
    lines = [text("Line%d" % i, (-120 + 240 * (i >= 8), -16 - 40 * (i % 8 if i < 8 else i - 8)),
                  (236, 40), "", size - 4, ORANGE if size > 24 else color, key, anchor=(0.5, 1))
             for i, (key, size, color) in enumerate(names)]
    credit_box = obj("Credits", [rect((230, -30), (500, 400)), shape("#FFE0B2", 24)], [
        text("Heading", (0, 230), (400, 50), "", heading[1], heading[2], heading[0]),
        obj("List", [rect((0, -10), (500, 380))], lines),
        # The licence asks for this line as it stands (content/LICENSES.md).
        text("Attribution", (0, -222), (520, 30), TWEMOJI_CREDIT, 14, "#8D6E63")])
    inner = [
        text("Title", (0, 255), (700, 70), "", 46, ORANGE, "TEXT_ForTheParents"),
        obj("Version", [rect((-340, -278), (420, 40))] + label("", 24, "#8D6E63"), id="version"),
        credit_box]
    buttons = [
        switch("MusicButton", (-470, 115), BLUE, "♫", "MusicOnOff", 126),
        speaker_switch((-340, 115), 126),
        captions_switch((-210, 115), 126),
        statistics_switch((-340, 0)),
        button("FeedbackButton", (-340, -100), (330, 88), GREEN, preset("Feedback"), [
            text("Label", (0, 0), (310, 80), "", 32, "#FFFFFF", "TEXT_ContactUs")]),
        button("RateGameButton", (-340, -200), (330, 88), ORANGE, preset("LikeTheGame"), [
            text("Label", (0, 0), (310, 80), "", 32, "#FFFFFF", "TEXT_Rate")]),
        language_badge((-110, -235))]
    return animated("settingsScreen", "SettingsScreen", [
        backdrop("Background", "#FFE0B2"), panel((1100, 600), inner)] + buttons,
        make_anim.settings,
        [{"type": "UIScreenSettings", "appversionLabel": ref("version", "Label")},
         {"type": "LocalizedElementsActivator",
          "localizedElementActivates": [ref("badgeRu", "LocalizedElementActivate"),
                                        ref("badgeEn", "LocalizedElementActivate")]}])


def bottom_panel():
    icons = []
    for i, (name, color) in enumerate(CHARACTERS):
        icons.append(obj("CharacterIcon%d" % i, [
            rect((-280 + 140 * i, 70), (110, 110), anchor=(0.5, 0)),
            picture("pictures/ui/character_%s.png" % name.lower(), raycast=True),
            {"type": "UICharacterIconController", "characterIndex": i,
             "activateImage": ref("characterIcon%d" % i, "Image"),
             "inactiveColor": "#FFFFFFAA"}], id="characterIcon%d" % i, active=False))
    return obj("BottomPanel", [rect(full=True), {
        "type": "UIControlPanelBottomController",
        "substratePanel_Theme01": ref("substrate1"), "substratePanel_Theme02": ref("substrate2"),
        "characters": [ref("characterIcon%d" % i) for i in range(5)]}], [
        box("SubstrateTheme01", (0, 70), (760, 140), "#FFF8E7CC", 60, anchor=(0.5, 0),
            id="substrate1", active=False),
        box("SubstrateTheme02", (-140, 70), (480, 140), "#E1F5FECC", 60, anchor=(0.5, 0),
            id="substrate2", active=False)] + icons, id="bottomPanel")


def top_panel():
    corner = (0, 1)
    settings_group = obj("SettingsGroup", [rect((80, -70), (120, 120), corner)], [
        button("SettingsButton", (0, 0), (104, 104), BLUE, preset("Settings"), [glyph("⚙", 64)],
               ellipse=True)], active=False)
    back_group = obj("BackGroup", [rect((80, -70), (120, 120), corner)], [
        back((0, 0), width=104),
        button("RewardsButton", (130, 0), (104, 104), YELLOW,
               {"type": "UIButtonRewardsOpen", "themeTitle": "none"},
               [glyph("★", 64, ORANGE)], ellipse=True, active=False)], active=False)
    # In a mission the language button gives way to "?": the mission's card and voice again.
    help_call = dict(target=ref("gm"), component="GameManager",
                     op="Open_PopupWindow_Mission_Begin")
    language = obj("LanguageSlot", [rect((-80, -70), (120, 120), (1, 1))], [
        button("LanguageButton", (0, 0), (104, 104), "#FFFFFF", preset("Language"), [
            obj("Flag", [rect((0, 0), (80, 80)), picture()], id="languageIcon")],
            ellipse=True, active=False),
        button("HelpButton", (0, 0), (104, 104), GREEN,
               {"type": "UIButtonEvent", "OnPushButton": [help_call]}, [glyph("?", 64)],
               ellipse=True, active=False)], active=False)
    return obj("TopPanel", [rect(full=True), {"type": "Animator",
                                              "controller": "anim/top_panel.controller.json"},
                            {"type": "UIControlPanelTopController",
                             "language": ref("languageIcon", "Image")}],
               [settings_group, back_group, language], id="topPanel")


def theme_loading_screen():
    return animated("themeLoadingScreen", "ThemeLoadingScreen", [
            obj("Background", [rect(full=True), picture(preserveAspect=False, raycast=True)],
                id="themeBackground"),
            box("HeaderPlate", (0, 0), (620, 340), "#FFFFFFCC", 40),
            obj("HeaderBack", [rect((0, 20), (512, 256)), picture(color="#FFFFFF55")],
                id="themeHeaderBack"),
            obj("HeaderFront", [rect((0, 20), (512, 256)),
                                picture(imageType="Filled", fillMethod="Horizontal",
                                        fillOrigin=0, fillAmount=0)], id="themeHeaderFront"),
            text("Loading", (0, -135), (500, 60), "", 36, BROWN, "TEXT_Loading")],
        make_anim.open_close,
        [{"type": "UIScreenThemeLoading", "themeBackground": ref("themeBackground", "Image"),
          "themeHeaderBack": ref("themeHeaderBack", "Image"),
          "themeHeaderFront": ref("themeHeaderFront", "Image")}])


def mission_loading_window():
    return window("missionLoadingWindow", "MissionLoadingWindow", (640, 420), [
        obj("HeaderBack", [rect((0, 30), (512, 256)), picture(color="#FFFFFF55")],
            id="missionHeaderBack"),
        obj("HeaderFront", [rect((0, 30), (512, 256)),
                            picture(imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                                    fillAmount=0)], id="missionHeaderFront"),
        text("Loading", (0, -155), (500, 60), "", 36, BROWN, "TEXT_Loading")],
        {"type": "UIPopupWindowMissionLoading",
         "missionHeaderBack": ref("missionHeaderBack", "Image"),
         "missionHeaderFront": ref("missionHeaderFront", "Image")})


def mission_end_window():
    # One ConfirmButton holds both faces (plain, or with the gift when a reward waits), so the
    # window's state machine switches the pair off together when it closes.
    faces = obj("ConfirmButton", [rect((0, -110), (300, 110))], [
        confirm((0, 0), "TEXT_Ok", name="NoReward", id="noRewardButton"),
        button("NewReward", (0, 0), (300, 110), ORANGE, preset("Confirm"), [
            text("Gift", (-95, 0), (90, 90), "★", 56, "#FFFFFF"),
            text("Label", (40, 0), (180, 80), "", 34, "#FFFFFF", "TEXT_Ok")],
            id="newRewardButton", active=False)])
    faces["direct"] = True
    return window("missionEndWindow", "MissionEndWindow", (620, 440), [
        text("Stars", (0, 90), (500, 160), "★★★", 120, YELLOW), faces],
        {"type": "UIPopupWindowMissionEnd", "noRewardButton": ref("noRewardButton"),
         "newRewardButton": ref("newRewardButton")})


def mission_begin_window():
    """The mission's card again, with its preview voice, from the "?" of the top panel."""
    return window("missionBeginWindow", "MissionBeginWindow", (640, 460), [
        obj("MissionName", [rect((0, 50), (512, 256)), picture()], id="missionNameImage"),
        confirm((0, -160), "TEXT_Ok")],
        {"type": "UIPopupWindowMissionBegin",
         "missionNameImage": ref("missionNameImage", "Image")})


def mission_abort_window():
    """Back in a mission asks before leaving it."""
    return window("missionAbortWindow", "MissionAbortWindow", (620, 360), [
        text("Question", (0, 80), (560, 90), "", 42, BROWN, "TEXT_FinishTheAdventure"),
        confirm((-140, -80), "TEXT_Yes", GREEN, width=220),
        back((140, -80), "TEXT_No", width=220)], {"type": "UIPopupWindowMissionAbort"})


def new_award_window():
    return window("newAwardWindow", "NewAwardWindow", (620, 500), [
        text("Title", (0, 180), (560, 70), "", 40, ORANGE, "TEXT_YouReceivedItem"),
        box("Glow", (0, 30), (250, 250), "#FFF59D", ellipse=True),
        obj("RewardIcon", [rect((0, 30), (200, 200)), picture()], id="rewardIcon"),
        confirm((0, -170), "TEXT_Ok")],
        {"type": "UIPopupWindowNewAward", "rewardIcon": ref("rewardIcon", "Image")})


def reward_showcase_window():
    cells = []
    for i in range(18):
        cells.append(obj("Cell%d" % (i + 1), [rect((0, 0), (120, 120)), shape("#FFFFFF", 24),
                                               {"type": "RewardShowcaseCell",
                                                "item": ref("cellItem%d" % (i + 1), "Image")}], [
            obj("Item", [rect((0, 0), (100, 100)), picture()], id="cellItem%d" % (i + 1)),
            obj("Mark", [rect((38, -38), (48, 48))], [obj("Image", [rect((0, 0), (48, 48)),
                                                                     picture()])])]))
    grid = {"type": "GridLayoutGroup", "cellSize": [120, 120], "spacing": [16, 16],
            "constraint": "FixedColumnCount", "constraintCount": 6, "childAlignment": "UpperCenter"}
    settings = [{"theme": t, "padding": {"left": 0, "right": 0, "top": 10, "bottom": 0},
                 "cellSize": [120, 120], "spacing": [16, 16], "startCorner": "UpperLeft",
                 "startAxis": "Horizontal", "childAligment": "UpperCenter",
                 "constraint": "FixedColumnCount"} for t in ("Theme01", "Theme02", "Theme03")]
    return window("rewardShowcaseWindow", "RewardShowcaseWindow", (960, 600), [
        text("Title", (0, 245), (600, 70), "★", 56, ORANGE),
        obj("Contents", [rect((0, -30), (840, 440)), grid], cells, id="showcaseContents"),
        back((-410, 230))],
        {"type": "UIPopupWindowRewardsShowcase", "contents": ref("showcaseContents"),
         "gridLayoutGroup": ref("showcaseContents", "GridLayoutGroup"),
         "contentSetting": settings})


def game_exit_window():
    return window("gameExitWindow", "GameExitWindow", (620, 360), [
        text("Question", (0, 80), (560, 90), "", 42, BROWN, "TEXT_ExitGameQuestion"),
        confirm((-140, -80), "TEXT_Yes", GREEN, width=220),
        back((140, -80), "TEXT_No", width=220)], {"type": "UIWindowGameExit"})


def language_window():
    def choice(name, language, flag):
        return button(name, (-130 if language == "RU" else 130, -20), (200, 150), "#FFFFFF",
                      {"type": "UIButtonLanguage", "language": language}, [
                          obj("Flag", [rect((0, 0), (160, 110)), picture(flag)])], radius=30)
    return window("languageWindow", "LanguageWindow", (620, 420), [
        text("Title", (0, 140), (560, 70), "", 42, BROWN, "TEXT_Language"),
        choice("RuButton", "RU", "pictures/localization/ru/icon.png"),
        choice("EnButton", "EN", "pictures/localization/en/icon.png"),
        back((0, -150), "TEXT_Ok", width=220)], {"type": "UIPopupWindowLanguage"})


def rate_window():
    """Five stars to choose from, and a rate button that stays grey and dead until one is lit."""
    rate = ref("rateWindow")

    def star(i):
        call = dict(target=rate, component="UIPopupWindowRate", op="SelectStar", arg=i)
        return obj("Star%d" % (i + 1), [rect((-220 + 110 * i, 10), (100, 100)),
                                         picture("pictures/ui/star.png", "#BDBDBD", raycast=True),
                                         {"type": "UIButtonEvent", "OnPushButton": [call]}],
                   id="rateStar%d" % (i + 1))
    rate_button = obj("RateButton", [
        rect((-140, -110), (220, 96)),
        shape("#BDBDBD", 30, outline="#FFFFFFCC", outline_width=5),
        {"type": "UIButtonEvent", "OnPushButton": [
            dict(target=rate, component="UIPopupWindowRate", op="Button_Rate")]}], [
        # A darker plate under the label, so the label reads while it shares the button's grey.
        obj("Plate", [rect((0, 0), (190, 70)), shape("#00000038", 24, raycast=False)]),
        text("Label", (0, 0), (200, 80), "", 34, "#FFFFFF", "TEXT_Rate", id="rateLabel")],
        id="rateButton")
    component = {"type": "UIPopupWindowRate", "btn_Rate": ref("rateButton", "Image"),
                 "lbl_Rate": ref("rateLabel", "Label"), "clr_Inactive": "#BDBDBD",
                 "clr_btn_Active": GREEN, "clr_lbl_Active": "#FFFFFF",
                 "stars": [ref("rateStar%d" % i, "Image") for i in range(1, 6)],
                 "clr_Stars_Inactive": "#BDBDBD", "clr_Stars_Active": "#FFC107"}
    return window("rateWindow", "RateWindow", (620, 400), [
        text("Question", (0, 125), (560, 90), "", 40, BROWN, "TEXT_LikeTheGame")] +
        [star(i) for i in range(5)] + [rate_button, back((140, -110), "TEXT_No", width=220)],
        component, controller=make_anim.rate)


# The parent gate's looks: a colour word, its picture (Twemoji circles) and the colour the word
# is written in, bright on the hint's dark strip.
GATE_LOOKS = [("Red", "TEXT_ParentGate_Element1", "red", "#FF5252"),
              ("Yellow", "TEXT_ParentGate_Element2", "yellow", "#FFEB3B"),
              ("Green", "TEXT_ParentGate_Element3", "green", "#69F0AE"),
              ("Blue", "TEXT_ParentGate_Element4", "blue", "#40C4FF"),
              ("Purple", "TEXT_ParentGate_Element5", "purple", "#EA80FC")]


def parent_gate_window():
    """Press and hold the element of the named colour. Not spoken: only a reader passes. The
    elements are larger than an eighth of the screen's height."""
    def element(i):
        gate = ref("parentGateWindow")
        pressed = {"type": "UIButtonPressed",
                   "OnPointerDownAction": [dict(target=gate, component="UIPopupWindowParentGate",
                                                op="OnTouchDown", arg=ref("gateElement%d" % i))],
                   "OnPointerUpAction": [dict(target=gate, component="UIPopupWindowParentGate",
                                              op="OnTouchUp")]}
        node = obj("GateElement%d" % i, [rect((-360 + 180 * (i - 1), -60), (150, 150)),
                                         picture(raycast=True), pressed], id="gateElement%d" % i)
        return node
    hint = obj("HintStrip", [rect((0, 150), (900, 120)), shape("#263238", 24)], [
        text("Hint", (0, 0), (860, 110), "", 40, "#FFFFFF", id="gateHint")])
    close = button("CloseButton", (430, 240), (96, 96), RED, preset("Back"), [glyph("✕", 44)])
    component = {"type": "UIPopupWindowParentGate", "hintLabel": ref("gateHint", "Label"),
                 "key": "TEXT_ParentGate_PushTheButton", "touchTime": 2.0,
                 "selectableElements": [{"displayName": n, "key": k,
                                         "sprite": "pictures/ui/gate/%s.png" % f, "color": c}
                                        for n, k, f, c in GATE_LOOKS],
                 "touchableElements": [{"displayName": "Element%d" % i,
                                        "HierarchyElement": ref("gateElement%d" % i, "Image")}
                                       for i in range(1, 6)]}
    return window("parentGateWindow", "ParentGateWindow", (1000, 600),
                  [hint] + [element(i) for i in range(1, 6)] + [close], component)


def loading_screen():
    studio = obj("StudioLogo", [rect((0, 0), (640, 320)), {"type": "CanvasGroup"}], [
        obj("Card", [rect((0, 0), (600, 300)), picture(),
                     {"type": "LocalizedImageComponent", "key": "IMAGE_MorrowkinLogo"}])])
    faces = [obj("Face%d" % i, [rect((-240 + 120 * i, -120), (100, 100)),
                                picture("pictures/ui/character_%s.png" % n.lower())])
             for i, (n, _) in enumerate(CHARACTERS)]
    splash = obj("Splash", [rect(full=True), {"type": "CanvasGroup"}], [
        obj("GameTitle", [rect((0, 150), (560, 280)), picture(),
                          {"type": "LocalizedImageComponent", "key": "IMAGE_Brightway"}]),
        obj("Family", [rect((0, 0), (700, 120))], faces),
        button("StartButton", (0, -250), (560, 110), GREEN, preset("StartTheGame"), [
            text("Label", (0, 0), (540, 90), "", 36, "#FFFFFF", "TEXT_BeginAdventure")])],
        active=False)
    logo = obj("Logo", [rect(full=True), {"type": "Animator",
                                          "controller": "anim/logo.controller.json"}],
               [studio, splash])
    return obj("LoadingScreen", [rect(full=True), {"type": "Animator",
                                                   "controller": "anim/loading.controller.json"}],
               [group("Content", [obj("Background", [rect(full=True), shape("#FFF3E0")]), logo])],
               id="loadingScreen")


def debug_overlay():
    def line(name, y):
        return obj(name, [rect((20, y), (420, 30), (0, 1), pivot=(0, 1))] +
                   label("", 20, "#00FF00", "UpperLeft"), id="debug" + name)
    return obj("DebugOverlay", canvas_components(100), [obj("DebugGameManager", [
        rect(full=True), {"type": "DebugLinesView"},
        {"type": "DebugGameManager", "debugModeOn": False,
                          "screenStateName": ref("debugScreenState", "Label"),
                          "applicationVersion": ref("debugVersion", "Label"),
                          "activeThemeName": ref("debugTheme", "Label"),
                          "allowInput": ref("debugInput", "Label")}], [
        obj("Backing", [rect((10, -140), (440, 136), (0, 1), pivot=(0, 1)),
                        shape("#000000AA", 12, raycast=False)]),
        line("ScreenState", -150), line("Version", -180), line("Theme", -210),
        line("Input", -240)])])


def scene():
    interface = obj("Interface", canvas_components(0), [
        title_background(), title_screen(), settings_screen(), bottom_panel(), top_panel(),
        theme_loading_screen(), mission_loading_window(), mission_end_window(),
        mission_begin_window(), mission_abort_window(),
        new_award_window(), reward_showcase_window(), game_exit_window(), language_window(),
        rate_window(), parent_gate_window(), loading_screen(),
        obj("BlackScreen", [rect(full=True), shape("#000000")], id="blackScreen")])
    return {"objects": cameras() + [game_manager(), audio(),
                                    obj("InputManager", [{"type": "InputManager"}]),
                                    obj("LocalizationManager", [{"type": "LocalizationManager"}]),
                                    obj("Analytics", [{"type": "AnalyticsEventManager"}]),
                                    interface, captions(), ad_view(), debug_overlay()]}


def main():
    write(os.path.join(ROOT, "content", "scenes", "start.json"),
          "The start scene (build index 0), never unloaded. Written by tools/scenes/"
          "make_start_scene.py.", scene())


if __name__ == "__main__":
    main()

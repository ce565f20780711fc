#pragma once
// The enumerations every subsystem shares. Values are fixed: scene data stores them as numbers.
#include <cstdint>

#include "engine/core/FieldCodec.h"

struct CoreLibrary {
  enum class ThemeTitle : std::int32_t { none = 0, Theme01 = 1, Theme02 = 2, Theme03 = 3 };

  enum class ScreenState : std::int32_t {
    none = 0,
    Loading = 1,
    Lumako = 2,
    Title = 3,
    Settings = 4,
    ThemeTitle = 5,
    ThemeRoom = 6,
    Mission = 7,
    MissionOutro = 8,
  };

  enum class AudioType : std::int32_t { Voice = 0, Music = 1, Sound = 2 };

  enum class SortingLayerSprite : std::int32_t {
    BackLayer = 0,
    MiddleLayer = 1,
    FrontLayer = 2,
    Overlay = 3,
  };

  enum class UIButtonPreset : std::int32_t {
    none = 0,
    Confirm = 1,
    Back = 2,
    StartTheGame = 3,
    Settings = 4,
    MusicOnOff = 6,
    SoundOnOff = 7,
    Feedback = 8,
    LikeTheGame = 9,
    Language = 10,
  };

  enum class ParentGateType : std::int32_t {
    Screen_ThemeLoad = 0,
    Screen_Settings = 1,
    PopupWindow_OurGames = 3,
  };

  enum class BannerPosition : std::int32_t { off = 0, Top = 1, Bottom = 2 };

  enum class SpineState : std::int32_t {
    Sitting = 0,
    StayLookAtPlayerIdle = 1,
    StayLookAtPlayerHappy = 2,
    StayLookAtPlayerSad = 3,
    StayLookAt9 = 4,
    StayLookAt10 = 5,
    StayLookAt11 = 6,
    WalkLookAt8 = 7,
    WalkLookAt9 = 8,
    WalkLookAt10 = 9,
    WalkLookAt11 = 10,
    RunLookAt9 = 11,
  };

  enum class EventGameState : std::int32_t {
    none = 0,
    OnShowLogoComplete = 1,
    OnLoadTitleScreenComplete = 2,
    OnOpenSettingsScreen = 3,
    OnCloseSettingsScreen = 4,
    OnLaunchTheme = 5,
    OnLoadingThemeComplete = 6,
    OnChangeScreenState = 7,
    OnMissionFinalStage = 8,
    OnChangeActivateCharacter = 9,
    OnShowADS = 10,
    OnShowADSComplete = 11,
    OnChangeLanguage = 12,
    OnLoadingGameDataComplete = 13,
  };

  enum class EventButtons : std::int32_t {
    none = 0,
    OnButton_Confirm = 1,
    OnButton_Cancel = 2,
    OnRateGame = 3,
    OnSelectMission = 4,
    OnLaunchMission = 5,
    OnLoadingMission = 6,
    OnLoadingMissionComplete = 7,
    OnAbortMission = 8,
    OnMissionComplete = 9,
    OnDeselectMission = 10,
    OnConfirmGetReward = 11,
    OnGameExit = 12,
  };

  enum class EventPopupWindow : std::int32_t {
    none = 0,
    OnOpen_Any_PopupWindow = 1,
    OnOpen_PopupWindow_Rate = 3,
    OnOpen_PopupWindow_Mission_Begin = 4,
    OnOpen_PopupWindow_Mission_Loading = 5,
    OnOpen_PopupWindow_Mission_Abort = 6,
    OnOpen_PopupWindow_Mission_End = 7,
    OnOpen_PopupWindow_RewardShowcase = 8,
    OnOpen_PopupWindow_NewAward = 9,
    OnOpen_PopupWindow_Game_Exit = 10,
    OnClose_Any_PopupWindow = 11,
    OnClose_PopupWindow_Rate = 13,
    OnClose_PopupWindow_Mission_Begin = 14,
    OnClose_PopupWindow_Mission_Loading = 15,
    OnClose_PopupWindow_Mission_Abort = 16,
    OnClose_PopupWindow_Mission_End = 17,
    OnClose_PopupWindow_RewardShowcase = 18,
    OnClose_PopupWindow_NewAward = 19,
    OnClose_PopupWindow_Game_Exit = 20,
  };
};

// Member names, for content written by name, the trace and the automation driver's conditions.
ENGINE_ENUM_NAMES(CoreLibrary::ThemeTitle,
                  {{"none", 0}, {"Theme01", 1}, {"Theme02", 2}, {"Theme03", 3}});
ENGINE_ENUM_NAMES(CoreLibrary::ScreenState, {{"none", 0},
                                             {"Loading", 1},
                                             {"Lumako", 2},
                                             {"Title", 3},
                                             {"Settings", 4},
                                             {"ThemeTitle", 5},
                                             {"ThemeRoom", 6},
                                             {"Mission", 7},
                                             {"MissionOutro", 8}});
ENGINE_ENUM_NAMES(CoreLibrary::AudioType, {{"Voice", 0}, {"Music", 1}, {"Sound", 2}});
ENGINE_ENUM_NAMES(CoreLibrary::SortingLayerSprite,
                  {{"BackLayer", 0}, {"MiddleLayer", 1}, {"FrontLayer", 2}, {"Overlay", 3}});
ENGINE_ENUM_NAMES(CoreLibrary::UIButtonPreset, {{"none", 0},
                                                {"Confirm", 1},
                                                {"Back", 2},
                                                {"StartTheGame", 3},
                                                {"Settings", 4},
                                                {"MusicOnOff", 6},
                                                {"SoundOnOff", 7},
                                                {"Feedback", 8},
                                                {"LikeTheGame", 9},
                                                {"Language", 10}});
ENGINE_ENUM_NAMES(CoreLibrary::ParentGateType,
                  {{"Screen_ThemeLoad", 0}, {"Screen_Settings", 1}, {"PopupWindow_OurGames", 3}});
ENGINE_ENUM_NAMES(CoreLibrary::BannerPosition, {{"off", 0}, {"Top", 1}, {"Bottom", 2}});
ENGINE_ENUM_NAMES(CoreLibrary::SpineState, {{"Sitting", 0},
                                            {"StayLookAtPlayerIdle", 1},
                                            {"StayLookAtPlayerHappy", 2},
                                            {"StayLookAtPlayerSad", 3},
                                            {"StayLookAt9", 4},
                                            {"StayLookAt10", 5},
                                            {"StayLookAt11", 6},
                                            {"WalkLookAt8", 7},
                                            {"WalkLookAt9", 8},
                                            {"WalkLookAt10", 9},
                                            {"WalkLookAt11", 10},
                                            {"RunLookAt9", 11}});
ENGINE_ENUM_NAMES(CoreLibrary::EventGameState, {{"none", 0},
                                                {"OnShowLogoComplete", 1},
                                                {"OnLoadTitleScreenComplete", 2},
                                                {"OnOpenSettingsScreen", 3},
                                                {"OnCloseSettingsScreen", 4},
                                                {"OnLaunchTheme", 5},
                                                {"OnLoadingThemeComplete", 6},
                                                {"OnChangeScreenState", 7},
                                                {"OnMissionFinalStage", 8},
                                                {"OnChangeActivateCharacter", 9},
                                                {"OnShowADS", 10},
                                                {"OnShowADSComplete", 11},
                                                {"OnChangeLanguage", 12},
                                                {"OnLoadingGameDataComplete", 13}});
ENGINE_ENUM_NAMES(CoreLibrary::EventButtons, {{"none", 0},
                                              {"OnButton_Confirm", 1},
                                              {"OnButton_Cancel", 2},
                                              {"OnRateGame", 3},
                                              {"OnSelectMission", 4},
                                              {"OnLaunchMission", 5},
                                              {"OnLoadingMission", 6},
                                              {"OnLoadingMissionComplete", 7},
                                              {"OnAbortMission", 8},
                                              {"OnMissionComplete", 9},
                                              {"OnDeselectMission", 10},
                                              {"OnConfirmGetReward", 11},
                                              {"OnGameExit", 12}});
ENGINE_ENUM_NAMES(CoreLibrary::EventPopupWindow, {{"none", 0},
                                                  {"OnOpen_Any_PopupWindow", 1},
                                                  {"OnOpen_PopupWindow_Rate", 3},
                                                  {"OnOpen_PopupWindow_Mission_Begin", 4},
                                                  {"OnOpen_PopupWindow_Mission_Loading", 5},
                                                  {"OnOpen_PopupWindow_Mission_Abort", 6},
                                                  {"OnOpen_PopupWindow_Mission_End", 7},
                                                  {"OnOpen_PopupWindow_RewardShowcase", 8},
                                                  {"OnOpen_PopupWindow_NewAward", 9},
                                                  {"OnOpen_PopupWindow_Game_Exit", 10},
                                                  {"OnClose_Any_PopupWindow", 11},
                                                  {"OnClose_PopupWindow_Rate", 13},
                                                  {"OnClose_PopupWindow_Mission_Begin", 14},
                                                  {"OnClose_PopupWindow_Mission_Loading", 15},
                                                  {"OnClose_PopupWindow_Mission_Abort", 16},
                                                  {"OnClose_PopupWindow_Mission_End", 17},
                                                  {"OnClose_PopupWindow_RewardShowcase", 18},
                                                  {"OnClose_PopupWindow_NewAward", 19},
                                                  {"OnClose_PopupWindow_Game_Exit", 20}});

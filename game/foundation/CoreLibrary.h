/*
 * Defines the shared enumerations from lists, so that a member's name and number are written in
 * one place. Each list is expanded twice: inside CoreLibrary to make the enumeration, and after it
 * to make the name table. The lists are then undefined, so both expansions must stay above the
 * #undef block and no other file can use the lists. To add a member, extend its list with a number
 * not yet taken; renumbering would change the meaning of stored scene data.
 */
#pragma once
// The enumerations every subsystem shares. Values are fixed: scene data stores them as numbers.
// Each is listed once, members with their values; the list makes both the enumeration and the
// names content, the trace and scripts use.
#include <cstdint>

#include "engine/core/FieldCodec.h"

// clang-format off
#define CORE_LIBRARY_THEME_TITLE(X) \
  X(none, 0)                        \
  X(Theme01, 1)                     \
  X(Theme02, 2)                     \
  X(Theme03, 3)
// GameManager::Button_Back branches on these: none, Loading and MissionOutro block it entirely,
// while Lumako reaches its default case and does nothing unless a popup is open.
#define CORE_LIBRARY_SCREEN_STATE(X) \
  X(none, 0)                         \
  X(Loading, 1)                      \
  X(Lumako, 2)                       \
  X(Title, 3)                        \
  X(Settings, 4)                     \
  X(ThemeTitle, 5)                   \
  X(ThemeRoom, 6)                    \
  X(Mission, 7)                      \
  X(MissionOutro, 8)
// There is no none member here, so a zero value means Voice rather than "not set".
#define CORE_LIBRARY_AUDIO_TYPE(X) \
  X(Voice, 0)                      \
  X(Music, 1)                      \
  X(Sound, 2)
// The numbers rise from back to front, with Overlay highest.
#define CORE_LIBRARY_SORTING_LAYER_SPRITE(X) \
  X(BackLayer, 0)                            \
  X(MiddleLayer, 1)                          \
  X(FrontLayer, 2)                           \
  X(Overlay, 3)
// The number 5 is not used. Keep the gap, because closing it would shift MusicOnOff and the
// members after it away from their stored numbers.
#define CORE_LIBRARY_UI_BUTTON_PRESET(X) \
  X(none, 0)                             \
  X(Confirm, 1)                          \
  X(Back, 2)                             \
  X(StartTheGame, 3)                     \
  X(Settings, 4)                         \
  X(MusicOnOff, 6)                       \
  X(SoundOnOff, 7)                       \
  X(Feedback, 8)                         \
  X(LikeTheGame, 9)                      \
  X(Language, 10)
#define CORE_LIBRARY_PARENT_GATE_TYPE(X) \
  X(Screen_ThemeLoad, 0)                 \
  X(Screen_Settings, 1)                  \
  X(PopupWindow_OurGames, 3)
// Zero is off, so a zeroed value means no banner.
#define CORE_LIBRARY_BANNER_POSITION(X) \
  X(off, 0)                             \
  X(Top, 1)                             \
  X(Bottom, 2)
// The digits in the names are not the values: WalkLookAt9 is stored as 8 and StayLookAt9 as 4.
// Zero is a real pose, Sitting, as there is no none member.
#define CORE_LIBRARY_SPINE_STATE(X) \
  X(Sitting, 0)                     \
  X(StayLookAtPlayerIdle, 1)        \
  X(StayLookAtPlayerHappy, 2)       \
  X(StayLookAtPlayerSad, 3)         \
  X(StayLookAt9, 4)                 \
  X(StayLookAt10, 5)                \
  X(StayLookAt11, 6)                \
  X(WalkLookAt8, 7)                 \
  X(WalkLookAt9, 8)                 \
  X(WalkLookAt10, 9)                \
  X(WalkLookAt11, 10)               \
  X(RunLookAt9, 11)
// These values are separate from ScreenState even where the words are alike: OnChangeScreenState
// is 7 here, while 7 there is Mission.
#define CORE_LIBRARY_EVENT_GAME_STATE(X) \
  X(none, 0)                             \
  X(OnShowLogoComplete, 1)               \
  X(OnLoadTitleScreenComplete, 2)        \
  X(OnOpenSettingsScreen, 3)             \
  X(OnCloseSettingsScreen, 4)            \
  X(OnLaunchTheme, 5)                    \
  X(OnLoadingThemeComplete, 6)           \
  X(OnChangeScreenState, 7)              \
  X(OnMissionFinalStage, 8)              \
  X(OnChangeActivateCharacter, 9)        \
  X(OnShowADS, 10)                       \
  X(OnShowADSComplete, 11)               \
  X(OnChangeLanguage, 12)                \
  X(OnLoadingGameDataComplete, 13)
// GameManager raises OnRateGame and OnGameExit when the matching window is confirmed, and
// OnAbortMission when going back from a mission.
#define CORE_LIBRARY_EVENT_BUTTONS(X) \
  X(none, 0)                          \
  X(OnButton_Confirm, 1)              \
  X(OnButton_Cancel, 2)               \
  X(OnRateGame, 3)                    \
  X(OnSelectMission, 4)               \
  X(OnLaunchMission, 5)               \
  X(OnLoadingMission, 6)              \
  X(OnLoadingMissionComplete, 7)      \
  X(OnAbortMission, 8)                \
  X(OnMissionComplete, 9)             \
  X(OnDeselectMission, 10)            \
  X(OnConfirmGetReward, 11)           \
  X(OnGameExit, 12)
// Each close event is its open event plus 10: Rate opens as 3 and closes as 13, Game_Exit as 10
// and 20. The numbers 2 and 12 are unused, and a new pair should keep the same distance. The popup
// code in GameManager raises only the two Any events, so a listener learns which window it was
// from GetOpenedPopupWindowName.
#define CORE_LIBRARY_EVENT_POPUP_WINDOW(X)   \
  X(none, 0)                                 \
  X(OnOpen_Any_PopupWindow, 1)               \
  X(OnOpen_PopupWindow_Rate, 3)              \
  X(OnOpen_PopupWindow_Mission_Begin, 4)     \
  X(OnOpen_PopupWindow_Mission_Loading, 5)   \
  X(OnOpen_PopupWindow_Mission_Abort, 6)     \
  X(OnOpen_PopupWindow_Mission_End, 7)       \
  X(OnOpen_PopupWindow_RewardShowcase, 8)    \
  X(OnOpen_PopupWindow_NewAward, 9)          \
  X(OnOpen_PopupWindow_Game_Exit, 10)        \
  X(OnClose_Any_PopupWindow, 11)             \
  X(OnClose_PopupWindow_Rate, 13)            \
  X(OnClose_PopupWindow_Mission_Begin, 14)   \
  X(OnClose_PopupWindow_Mission_Loading, 15) \
  X(OnClose_PopupWindow_Mission_Abort, 16)   \
  X(OnClose_PopupWindow_Mission_End, 17)     \
  X(OnClose_PopupWindow_RewardShowcase, 18)  \
  X(OnClose_PopupWindow_NewAward, 19)        \
  X(OnClose_PopupWindow_Game_Exit, 20)
// clang-format on

struct CoreLibrary {
  // Being scoped, this type does not clash with ScreenState::ThemeTitle, and the repeated none
  // members stay apart. The fixed 32-bit base keeps the stored size the same on all platforms.
  enum class ThemeTitle : std::int32_t { CORE_LIBRARY_THEME_TITLE(ENGINE_ENUM_MEMBER) };

  enum class ScreenState : std::int32_t { CORE_LIBRARY_SCREEN_STATE(ENGINE_ENUM_MEMBER) };

  enum class AudioType : std::int32_t { CORE_LIBRARY_AUDIO_TYPE(ENGINE_ENUM_MEMBER) };

  enum class SortingLayerSprite : std::int32_t {
    CORE_LIBRARY_SORTING_LAYER_SPRITE(ENGINE_ENUM_MEMBER)
  };

  enum class UIButtonPreset : std::int32_t { CORE_LIBRARY_UI_BUTTON_PRESET(ENGINE_ENUM_MEMBER) };

  // Zero is a real action, Screen_ThemeLoad, so a zeroed value does not mean "no gate".
  enum class ParentGateType : std::int32_t { CORE_LIBRARY_PARENT_GATE_TYPE(ENGINE_ENUM_MEMBER) };

  enum class BannerPosition : std::int32_t { CORE_LIBRARY_BANNER_POSITION(ENGINE_ENUM_MEMBER) };

  enum class SpineState : std::int32_t { CORE_LIBRARY_SPINE_STATE(ENGINE_ENUM_MEMBER) };

  enum class EventGameState : std::int32_t { CORE_LIBRARY_EVENT_GAME_STATE(ENGINE_ENUM_MEMBER) };

  enum class EventButtons : std::int32_t { CORE_LIBRARY_EVENT_BUTTONS(ENGINE_ENUM_MEMBER) };

  enum class EventPopupWindow : std::int32_t {
    CORE_LIBRARY_EVENT_POPUP_WINDOW(ENGINE_ENUM_MEMBER)
  };
};

// These lines stand outside the struct and therefore use qualified type names. An enumeration
// added above needs its own line here to get names; GameManager, for one, logs the parent gate
// type through EngineToName's counterpart, engine::EnumToName.
ENGINE_ENUM_NAMES_OF(CoreLibrary::ThemeTitle, CORE_LIBRARY_THEME_TITLE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::ScreenState, CORE_LIBRARY_SCREEN_STATE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::AudioType, CORE_LIBRARY_AUDIO_TYPE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::SortingLayerSprite, CORE_LIBRARY_SORTING_LAYER_SPRITE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::UIButtonPreset, CORE_LIBRARY_UI_BUTTON_PRESET);
ENGINE_ENUM_NAMES_OF(CoreLibrary::ParentGateType, CORE_LIBRARY_PARENT_GATE_TYPE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::BannerPosition, CORE_LIBRARY_BANNER_POSITION);
ENGINE_ENUM_NAMES_OF(CoreLibrary::SpineState, CORE_LIBRARY_SPINE_STATE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::EventGameState, CORE_LIBRARY_EVENT_GAME_STATE);
ENGINE_ENUM_NAMES_OF(CoreLibrary::EventButtons, CORE_LIBRARY_EVENT_BUTTONS);
ENGINE_ENUM_NAMES_OF(CoreLibrary::EventPopupWindow, CORE_LIBRARY_EVENT_POPUP_WINDOW);

#undef CORE_LIBRARY_THEME_TITLE
#undef CORE_LIBRARY_SCREEN_STATE
#undef CORE_LIBRARY_AUDIO_TYPE
#undef CORE_LIBRARY_SORTING_LAYER_SPRITE
#undef CORE_LIBRARY_UI_BUTTON_PRESET
#undef CORE_LIBRARY_PARENT_GATE_TYPE
#undef CORE_LIBRARY_BANNER_POSITION
#undef CORE_LIBRARY_SPINE_STATE
#undef CORE_LIBRARY_EVENT_GAME_STATE
#undef CORE_LIBRARY_EVENT_BUTTONS
#undef CORE_LIBRARY_EVENT_POPUP_WINDOW

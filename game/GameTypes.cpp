/*
 * Fills the process-wide type registry with the game's own types, one call per type, pairing each
 * C++ class with a string name. The list runs from the game-wide managers through localization,
 * mission, character and interface types, and ends by handing the same registry to the mini-games'
 * own registration function. Nothing is returned or remembered here, so the only result is what
 * the registry then holds. Each registration is a template call on a concrete class, which is why
 * the header of each class group is included above.
 */
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioController.h"
#include "game/audio/MusicPalmMute.h"
#include "game/characters/CharacterFigures.h"
#include "game/characters/MissionCharacterVariants.h"
#include "game/characters/SpineCharacterAdditionalStateController.h"
#include "game/characters/SpineCharacterFlippedStateController.h"
#include "game/characters/SpineControlCharacter.h"
#include "game/characters/room/MainRoomController.h"
#include "game/characters/room/MissionLoadController.h"
#include "game/characters/room/RewardItemController.h"
#include "game/characters/room/RoomGuide.h"
#include "game/characters/room/ThemeComponents.h"
#include "game/core/DebugGameManager.h"
#include "game/core/DebugLinesView.h"
#include "game/core/GameManager.h"
#include "game/foundation/InputManager.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/components/LocalizedAudioComponent.h"
#include "game/localization/components/LocalizedElementsActivator.h"
#include "game/localization/components/LocalizedImageComponent.h"
#include "game/localization/components/LocalizedTextComponent.h"
#include "game/minigames/MiniGameTypes.h"
#include "game/mission/AnimatorStateEvent.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/MissionAudioSourceController.h"
#include "game/mission/MissionStandIn.h"
#include "game/mission/behaviours/AudioBehaviours.h"
#include "game/mission/behaviours/ParameterBehaviours.h"
#include "game/mission/behaviours/RendererBehaviours.h"
#include "game/mission/behaviours/ScenarioBehaviours.h"
#include "game/mission/behaviours/SceneManagerBehaviours.h"
#include "game/mission/support/CameraComponents.h"
#include "game/mission/support/MissionHomeTelevision.h"
#include "game/mission/support/ProgressBarFilling.h"
#include "game/mission/triggers/AreaDetector.h"
#include "game/mission/triggers/Collider2dResize.h"
#include "game/mission/triggers/DragDropEventTrigger.h"
#include "game/mission/triggers/DragDropUITrigger.h"
#include "game/mission/triggers/DynamicColliders.h"
#include "game/mission/triggers/OnDropTrigger.h"
#include "game/mission/triggers/PlayerInputController.h"
#include "game/mission/triggers/PointClickEventTrigger.h"
#include "game/mission/triggers/ResetDragDropPosition.h"
#include "game/mission/triggers/ScreenTriggers.h"
#include "game/mission/triggers/SelfDestruct.h"
#include "game/mission/triggers/TappingControl.h"
#include "game/mission/triggers/VerticalSwipeZone.h"
#include "game/services/AnalyticsEventManager.h"
#include "game/services/LocalAdNetworkView.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "game/ui/panels/UICharacterIconController.h"
#include "game/ui/panels/UIControlPanelBottomController.h"
#include "game/ui/panels/UIControlPanelTopController.h"
#include "game/ui/panels/VoiceCaptions.h"
#include "game/ui/popups/RewardShowcaseCell.h"
#include "game/ui/popups/UIPopupWindowADS.h"
#include "game/ui/popups/UIPopupWindowLanguage.h"
#include "game/ui/popups/UIPopupWindowMissionBegin.h"
#include "game/ui/popups/UIPopupWindowMissionEnd.h"
#include "game/ui/popups/UIPopupWindowMissionLoading.h"
#include "game/ui/popups/UIPopupWindowNewAward.h"
#include "game/ui/popups/UIPopupWindowParentGate.h"
#include "game/ui/popups/UIPopupWindowRate.h"
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"
#include "game/ui/popups/UIWindowGameExit.h"
#include "game/ui/screens/UIScreenSettings.h"
#include "game/ui/screens/UIScreenThemeLoading.h"
#include "game/ui/screens/UIScreenTitle.h"

// A new type needs two edits: its header among the includes, and a line here. A class that is
// missing from this list still compiles, so the omission shows up only when something looks its
// name up in the registry.
void RegisterGameTypes() {
  // The reference matters: every line below has to reach the shared registry, and a plain auto
  // would ask for a separate copy instead.
  auto& r = engine::TypeRegistry::Global();
  // The string is the bare class name with the namespace dropped, so Main::GameManager becomes
  // "GameManager". Two classes of the same name in different namespaces would therefore ask for
  // the same entry. The string is a literal and not derived from the type, so renaming the class
  // leaves it as it was.
  r.Register<Main::GameManager>("GameManager");
  r.Register<GameFoundation::RuntimeUpdate>("RuntimeUpdate");
  r.Register<Tools::DebugGameManager>("DebugGameManager");
  r.Register<Tools::DebugLinesView>("DebugLinesView");
  r.Register<GameFoundation::InputManager>("InputManager");
  // GlobalCamera has no header of its own name in the include list; its declaration arrives
  // through another of the included headers, so removing an include that looks unrelated can break
  // this line.
  r.Register<GameFoundation::GlobalCamera>("GlobalCamera");
  // Sounds asked for through PlayGameSound and MusicPalmMute reach this component by its single
  // instance, and both do nothing while there is none.
  r.Register<AudioController>("AudioController");
  r.Register<AnalyticsEventManager>("AnalyticsEventManager");
  r.Register<LocalAdNetworkView>("LocalAdNetworkView");
  // Looks the audio controller up when its Mute operation runs, not at registration, so its place
  // in this list relative to AudioController does not matter to it.
  r.Register<MusicPalmMute>("MusicPalmMute");
  r.Register<Localization::LocalizationManager>("LocalizationManager");
  r.Register<Localization::Components::LocalizedTextComponent>("LocalizedTextComponent");
  r.Register<Localization::Components::LocalizedImageComponent>("LocalizedImageComponent");
  r.Register<Localization::Components::LocalizedAudioComponent>("LocalizedAudioComponent");
  // This and the next line are two separate classes whose names differ only slightly,
  // LocalizedElementActivate and LocalizedElementsActivator; neither entry stands in for the
  // other.
  r.Register<Localization::Components::LocalizedElementActivate>("LocalizedElementActivate");
  r.Register<Localization::Components::LocalizedElementsActivator>("LocalizedElementsActivator");
  // Mission scenario framework.
  r.Register<MissionAnimatorController>("MissionAnimatorController");
  r.Register<MissionStandIn>("MissionStandIn");
  r.Register<MissionAudioSourceController>("MissionAudioSourceController");
  r.Register<AnimatorBannerControl>("AnimatorBannerControl");
  r.Register<AnimatorExitState>("AnimatorExitState");
  r.Register<AnimatorMissionComplete>("AnimatorMissionComplete");
  r.Register<AnimatorMissionFinalStage>("AnimatorMissionFinalStage");
  r.Register<AnimatorPlayAudio>("AnimatorPlayAudio");
  r.Register<AnimatorPlayMusicByKey>("AnimatorPlayMusicByKey");
  r.Register<AnimatorRendererFlash>("AnimatorRendererFlash");
  r.Register<AnimatorResetParameter>("AnimatorResetParameter");
  r.Register<AnimatorSnowmanActivate>("AnimatorSnowmanActivate");
  r.Register<AnimatorSpecificAction>("AnimatorSpecificAction");
  r.Register<AnimatorStateEvent>("AnimatorStateEvent");
  r.Register<AnimatorStepComplete>("AnimatorStepComplete");
  // A different class from AnimatorSpecificAction above, despite the shared ending, so both need
  // an entry.
  r.Register<PlaySpecificAction>("PlaySpecificAction");
  r.Register<ReturnCameraControl>("ReturnCameraControl");
  r.Register<AreaDetector>("AreaDetector");
  r.Register<AreaDetectorSound>("AreaDetectorSound");
  r.Register<BackButtonEventTrigger>("BackButtonEventTrigger");
  r.Register<CameraAdaptation>("CameraAdaptation");
  r.Register<CameraScrolling>("CameraScrolling");
  r.Register<ChangeScreenThemeTrigger>("ChangeScreenThemeTrigger");
  r.Register<Collider2dResize>("Collider2dResize");
  r.Register<DragDropEventTrigger>("DragDropEventTrigger");
  r.Register<DragDropUITrigger>("DragDropUITrigger");
  r.Register<DynamicColliders>("DynamicColliders");
  r.Register<MissionHomeTelevision>("MissionHomeTelevision");
  r.Register<OnDropTrigger>("OnDropTrigger");
  r.Register<PlayerInputController>("PlayerInputController");
  r.Register<PointClickEventTrigger>("PointClickEventTrigger");
  r.Register<ProgressBarFilling>("ProgressBarFilling");
  r.Register<RemoteMissionSelect>("RemoteMissionSelect");
  r.Register<ResetDragDropPosition>("ResetDragDropPosition");
  r.Register<SelfDestruct>("SelfDestruct");
  r.Register<TappingControl>("TappingControl");
  r.Register<VerticalSwipeZone>("VerticalSwipeZone");
  // Characters.
  r.Register<SpineCharacterStateController>("SpineCharacterStateController");
  // Derives from SpineCharacterStateController and is in turn the base of the next two
  // controllers. Each class in the chain gets its own entry, because a registration names one
  // exact type and a base's entry does not create its subclasses.
  r.Register<SpineCharacterNormalStateController>("SpineCharacterNormalStateController");
  // Adds a second state table, FlippedStates, to what the normal controller has; a figure that
  // uses it must be entered under this name, as the normal controller has no such table.
  r.Register<SpineCharacterFlippedStateController>("SpineCharacterFlippedStateController");
  r.Register<SpineCharacterAdditionalStateController>("SpineCharacterAdditionalStateController");
  r.Register<ActivateMainCharacters>("ActivateMainCharacters");
  // Works with SpineSlotEquip, registered further down: it holds a list of handles to those
  // components, one per character skeleton, so the two types are used together.
  r.Register<CharacterDressing>("CharacterDressing");
  // The string repeats the class name letter for letter, including "Titile". Changing the spelling
  // here alone would enter the class under another name, and lookups by the present one would no
  // longer match.
  r.Register<CharacterOnTitileScreen>("CharacterOnTitileScreen");
  r.Register<CharacterSuits>("CharacterSuits");
  r.Register<CharacterTitleScreenAnimation>("CharacterTitleScreenAnimation");
  r.Register<MainRoomController>("MainRoomController");
  r.Register<MissionLoadController>("MissionLoadController");
  r.Register<NewMissionLabel>("NewMissionLabel");
  r.Register<RewardItemController>("RewardItemController");
  r.Register<RoomGuide>("RoomGuide");
  r.Register<SpineAutoFlipXByDirection>("SpineAutoFlipXByDirection");
  r.Register<SpineControlCharacter>("SpineControlCharacter");
  r.Register<SpineSlotEquip>("SpineSlotEquip");
  r.Register<SwitchCharactersOnScene>("SwitchCharactersOnScene");
  r.Register<WalkingPanelController>("WalkingPanelController");
  // Interface.
  r.Register<UIButton>("UIButton");
  r.Register<UIButtonEvent>("UIButtonEvent");
  // UIButtonPreset and the three button types after it share the included button headers instead
  // of having one each.
  r.Register<UIButtonPreset>("UIButtonPreset");
  r.Register<UIButtonLanguage>("UIButtonLanguage");
  r.Register<UIButtonRewardsOpen>("UIButtonRewardsOpen");
  r.Register<UIButtonPressed>("UIButtonPressed");
  r.Register<UICharacterIconController>("UICharacterIconController");
  r.Register<UIControlPanelBottomController>("UIControlPanelBottomController");
  r.Register<UIControlPanelTopController>("UIControlPanelTopController");
  r.Register<ThemeLoadController>("ThemeLoadController");
  r.Register<UIScreenTitle>("UIScreenTitle");
  r.Register<UIScreenSettings>("UIScreenSettings");
  r.Register<UIScreenThemeLoading>("UIScreenThemeLoading");
  r.Register<UIPopupWindowMissionLoading>("UIPopupWindowMissionLoading");
  r.Register<UIPopupWindowMissionEnd>("UIPopupWindowMissionEnd");
  r.Register<UIPopupWindowMissionBegin>("UIPopupWindowMissionBegin");
  // Declared alongside other types too: there is no include named after this window, unlike the
  // mission begin, end and loading windows around it.
  r.Register<UIPopupWindowMissionAbort>("UIPopupWindowMissionAbort");
  r.Register<UIPopupWindowNewAward>("UIPopupWindowNewAward");
  r.Register<UIPopupWindowParentGate>("UIPopupWindowParentGate");
  r.Register<UIPopupWindowRate>("UIPopupWindowRate");
  r.Register<UIPopupWindowLanguage>("UIPopupWindowLanguage");
  r.Register<UIPopupWindowADS>("UIPopupWindowADS");
  r.Register<UIWindowGameExit>("UIWindowGameExit");
  r.Register<VoiceCaptions>("VoiceCaptions");
  r.Register<UIPopupWindowRewardsShowcase>("UIPopupWindowRewardsShowcase");
  r.Register<RewardShowcaseCell>("RewardShowcaseCell");
  // Passes the registry by the same name used above, so the mini-game types join the same set.
  // They are listed in that function, which is the place to add another one.
  RegisterMiniGameTypes(r);
}

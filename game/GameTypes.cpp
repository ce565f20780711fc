#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioController.h"
#include "game/characters/SpineCharacterAdditionalStateController.h"
#include "game/characters/SpineCharacterFlippedStateController.h"
#include "game/core/GameManager.h"
#include "game/foundation/DebugGameManager.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/components/LocalizedAudioComponent.h"
#include "game/localization/components/LocalizedElementsActivator.h"
#include "game/localization/components/LocalizedImageComponent.h"
#include "game/localization/components/LocalizedTextComponent.h"
#include "game/mission/AnimatorStateEvent.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/MissionAudioSourceController.h"
#include "game/mission/behaviours/AudioBehaviours.h"
#include "game/mission/behaviours/ParameterBehaviours.h"
#include "game/mission/behaviours/ScenarioBehaviours.h"
#include "game/mission/behaviours/SceneManagerBehaviours.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/buttons/UIButtonEvent.h"
#include "game/ui/panels/UICharacterIconController.h"
#include "game/ui/panels/UIControlPanelBottomController.h"
#include "game/ui/panels/UIControlPanelTopController.h"
#include "game/ui/popups/UIPopupWindowMissionBegin.h"
#include "game/ui/popups/UIPopupWindowMissionEnd.h"
#include "game/ui/popups/UIPopupWindowMissionLoading.h"
#include "game/ui/popups/UIPopupWindowNewAward.h"
#include "game/ui/popups/UIPopupWindowRewardsShowcase.h"
#include "game/ui/screens/UIScreenSettings.h"
#include "game/ui/screens/UIScreenThemeLoading.h"
#include "game/ui/screens/UIScreenTitle.h"

void RegisterGameTypes() {
  auto& r = engine::TypeRegistry::Global();
  r.Register<Main::GameManager>("GameManager");
  r.Register<GameFoundation::RuntimeUpdate>("RuntimeUpdate");
  r.Register<Tools::DebugGameManager>("DebugGameManager");
  r.Register<AudioController>("AudioController");
  r.Register<Localization::LocalizationManager>("LocalizationManager");
  r.Register<Localization::Components::LocalizedTextComponent>("LocalizedTextComponent");
  r.Register<Localization::Components::LocalizedImageComponent>("LocalizedImageComponent");
  r.Register<Localization::Components::LocalizedAudioComponent>("LocalizedAudioComponent");
  r.Register<Localization::Components::LocalizedElementActivate>("LocalizedElementActivate");
  r.Register<Localization::Components::LocalizedElementsActivator>("LocalizedElementsActivator");
  // Mission scenario framework.
  r.Register<MissionAnimatorController>("MissionAnimatorController");
  r.Register<MissionAudioSourceController>("MissionAudioSourceController");
  r.Register<AnimatorBannerControl>("AnimatorBannerControl");
  r.Register<AnimatorExitState>("AnimatorExitState");
  r.Register<AnimatorMissionComplete>("AnimatorMissionComplete");
  r.Register<AnimatorMissionFinalStage>("AnimatorMissionFinalStage");
  r.Register<AnimatorPlayAudio>("AnimatorPlayAudio");
  r.Register<AnimatorPlayMusicByKey>("AnimatorPlayMusicByKey");
  r.Register<AnimatorResetParameter>("AnimatorResetParameter");
  r.Register<AnimatorSnowmanActivate>("AnimatorSnowmanActivate");
  r.Register<AnimatorSpecificAction>("AnimatorSpecificAction");
  r.Register<AnimatorStateEvent>("AnimatorStateEvent");
  r.Register<AnimatorStepComplete>("AnimatorStepComplete");
  r.Register<PlaySpecificAction>("PlaySpecificAction");
  r.Register<ReturnCameraControl>("ReturnCameraControl");
  // Characters.
  r.Register<SpineCharacterStateController>("SpineCharacterStateController");
  r.Register<SpineCharacterNormalStateController>("SpineCharacterNormalStateController");
  r.Register<SpineCharacterFlippedStateController>("SpineCharacterFlippedStateController");
  r.Register<SpineCharacterAdditionalStateController>("SpineCharacterAdditionalStateController");
  // Interface.
  r.Register<UIButton>("UIButton");
  r.Register<UIButtonEvent>("UIButtonEvent");
  r.Register<UIButtonPreset>("UIButtonPreset");
  r.Register<UIButtonLanguage>("UIButtonLanguage");
  r.Register<UIButtonRewardsOpen>("UIButtonRewardsOpen");
  r.Register<UIButtonPressed>("UIButtonPressed");
  r.Register<UICharacterIconController>("UICharacterIconController");
  r.Register<UIControlPanelBottomController>("UIControlPanelBottomController");
  r.Register<UIControlPanelTopController>("UIControlPanelTopController");
  r.Register<UIScreenTitle>("UIScreenTitle");
  r.Register<UIScreenSettings>("UIScreenSettings");
  r.Register<UIScreenThemeLoading>("UIScreenThemeLoading");
  r.Register<UIPopupWindowMissionLoading>("UIPopupWindowMissionLoading");
  r.Register<UIPopupWindowMissionEnd>("UIPopupWindowMissionEnd");
  r.Register<UIPopupWindowMissionBegin>("UIPopupWindowMissionBegin");
  r.Register<UIPopupWindowMissionAbort>("UIPopupWindowMissionAbort");
  r.Register<UIPopupWindowNewAward>("UIPopupWindowNewAward");
  r.Register<UIPopupWindowRewardsShowcase>("UIPopupWindowRewardsShowcase");
}

/*
 * Enters the fishing components in the engine's type registry, each under a string equal to its
 * class name. Register is a template over the component class, so the component headers are
 * included here, while FishingTypes.h gets by with a forward declaration of the registry.
 * RescuePulling has no include of its own: it comes in through MovingToPapa.h and PullOutPapa.h.
 */
#include "game/minigames/fishing/FishingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/fishing/FishSpawner.h"
#include "game/minigames/fishing/FishSwimming.h"
#include "game/minigames/fishing/FishingFloat.h"
#include "game/minigames/fishing/FishingHoldArea.h"
#include "game/minigames/fishing/FishingLineController.h"
#include "game/minigames/fishing/FishingLineToPapa.h"
#include "game/minigames/fishing/FishingManager.h"
#include "game/minigames/fishing/FishingPoleController.h"
#include "game/minigames/fishing/HookCatchFish.h"
#include "game/minigames/fishing/InputTouchSender.h"
#include "game/minigames/fishing/MovingToPapa.h"
#include "game/minigames/fishing/PullOutPapa.h"
#include "game/minigames/fishing/SpineAnimationControl.h"
#include "game/minigames/fishing/TouchScreenInput.h"

// A new component of this family takes a line here and its header above. RescuePulling is entered
// before MovingToPapa and PullOutPapa, whose Describe methods name it as their base.
void RegisterFishingTypes(engine::TypeRegistry& registry) {
  registry.Register<FishingPoleController>("FishingPoleController");
  registry.Register<FishSpawner>("FishSpawner");
  registry.Register<FishSwimming>("FishSwimming");
  registry.Register<HookCatchFish>("HookCatchFish");
  registry.Register<FishingHoldArea>("FishingHoldArea");
  registry.Register<FishingFloat>("FishingFloat");
  registry.Register<FishingManager>("FishingManager");
  registry.Register<SpineAnimationControl>("SpineAnimationControl");
  registry.Register<TouchScreenInput>("TouchScreenInput");
  registry.Register<InputTouchSender>("InputTouchSender");
  registry.Register<FishingLineController>("FishingLineController");
  registry.Register<FishingLineToPapa>("FishingLineToPapa");
  registry.Register<RescuePulling>("RescuePulling");
  registry.Register<MovingToPapa>("MovingToPapa");
  registry.Register<PullOutPapa>("PullOutPapa");
}

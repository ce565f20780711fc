/*
 * Ties the airport games' classes to the string names they are registered under, in three groups:
 * packing, check-in and screening. Each group holds the components of its game and the state
 * behaviours that drive them.
 */
#include "game/minigames/airport/AirportTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/airport/Behaviours.h"
#include "game/minigames/airport/BeltController.h"
#include "game/minigames/airport/LuggageMachine.h"
#include "game/minigames/airport/LuggagePlace.h"
#include "game/minigames/airport/PapaSpineAnimationController.h"
#include "game/minigames/airport/PlaceOnBelt.h"
#include "game/minigames/airport/RollingMachine.h"
#include "game/minigames/airport/SecurityMachine.h"
#include "game/minigames/airport/Suitcase.h"
#include "game/minigames/airport/SuitcaseDragDropElement.h"
#include "game/minigames/airport/SuitcaseScreened.h"
#include "game/minigames/airport/UIProgress.h"

// Each name is spelled exactly like its class. The name is a separate string, so renaming a class
// leaves it unchanged and data that refers to the old name keeps working.
void RegisterAirportTypes(engine::TypeRegistry& r) {
  using namespace Master::Theme02::Mission05;
  // Packing.
  r.Register<RollingMachine>("RollingMachine");
  r.Register<Suitcase>("Suitcase");
  r.Register<LuggagePlace>("LuggagePlace");
  r.Register<UIProgress>("UIProgress");
  r.Register<PapaSpineAnimationController>("PapaSpineAnimationController");
  // The four packing behaviours: three call RollingMachine, the last one
  // PapaSpineAnimationController.
  r.Register<SuitcaseRollingStartGameEvent>("SuitcaseRollingStartGameEvent");
  r.Register<RollSuitcaseStepEvent>("RollSuitcaseStepEvent");
  r.Register<SuitcasePackedEvent>("SuitcasePackedEvent");
  r.Register<PapaTakeSuitcaseEvent>("PapaTakeSuitcaseEvent");
  // Check-in.
  r.Register<LuggageMachine>("LuggageMachine");
  r.Register<PlaceOnBelt>("PlaceOnBelt");
  r.Register<SuitcaseDragDropElement>("SuitcaseDragDropElement");
  // Its state's exit calls LuggageMachine::StartGame, so it belongs with the check-in components.
  r.Register<LuggageMachineStartGameEvent>("LuggageMachineStartGameEvent");
  // Screening.
  r.Register<SecurityMachine>("SecurityMachine");
  r.Register<SuitcaseScreened>("SuitcaseScreened");
  r.Register<BeltController>("BeltController");
  r.Register<SecurityMachineStartGameEvent>("SecurityMachineStartGameEvent");
}

/*
 * Registers the on-board games' components and state behaviours under fixed string names. Each
 * type is paired with its name by hand, so renaming a C++ class does not change the name it is
 * registered under.
 */
#include "game/minigames/airplane/AirplaneTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/airplane/Airplane.h"
#include "game/minigames/airplane/AirplaneBeforeFlySound.h"
#include "game/minigames/airplane/Behaviours.h"
#include "game/minigames/airplane/BeltSelect.h"
#include "game/minigames/airplane/DisplayFlyTime.h"
#include "game/minigames/airplane/FlyController.h"
#include "game/minigames/airplane/PapaHeadSpineAnimation.h"
#include "game/minigames/airplane/PapaSpineSlotsController.h"
#include "game/minigames/airplane/Paperplane.h"
#include "game/minigames/airplane/PaperplaneThrowingCharacter.h"
#include "game/minigames/airplane/PaperplaneUIColor.h"
#include "game/minigames/airplane/PaperplanesManager.h"
#include "game/minigames/airplane/SeatSelect.h"
#include "game/minigames/airplane/SetSelectController.h"
#include "game/minigames/airplane/SpineSlotEquip.h"

void RegisterAirplaneTypes(engine::TypeRegistry& r) {
  using namespace Master::Theme02::Mission05;
  // Seats and belts.
  r.Register<SeatSelect>("SeatSelect");
  r.Register<SetSelectController>("SetSelectController");
  r.Register<BeltSelect>("BeltSelect");
  // A state behaviour, registered by the same call as the components around it; its exit calls
  // SeatSelect::Activate.
  r.Register<SeatAllowEvent>("SeatAllowEvent");
  // Paper planes.
  r.Register<PaperplanesManager>("PaperplanesManager");
  r.Register<Paperplane>("Paperplane");
  r.Register<PaperplaneUIColor>("PaperplaneUIColor");
  r.Register<PaperplaneThrowingCharacter>("PaperplaneThrowingCharacter");
  // This behaviour and the next call PaperplanesManager's StartGame and StopGame when their states
  // are left.
  r.Register<PaperplaneGameStartEvent>("PaperplaneGameStartEvent");
  r.Register<PaperplaneGameCompleteEvent>("PaperplaneGameCompleteEvent");
  // The flight.
  r.Register<FlyController>("FlyController");
  r.Register<Airplane>("Airplane");
  r.Register<DisplayFlyTime>("DisplayFlyTime");
  r.Register<AirplaneBeforeFlySound>("AirplaneBeforeFlySound");
  r.Register<PapaHeadSpineAnimation>("PapaHeadSpineAnimation");
  // This behaviour starts the flight through FlyController; the next one drives
  // AirplaneBeforeFlySound.
  r.Register<AirplaneStartGameEvent>("AirplaneStartGameEvent");
  r.Register<AirplaneBeforeFlySoundEvent>("AirplaneBeforeFlySoundEvent");
  // Figures' attachments.
  r.Register<PapaSpineSlotsController>("PapaSpineSlotsController");
  // The one name here with a prefix. The string is written out separately from the C++ type, so a
  // change to the namespace does not carry over to it.
  r.Register<Theme02Mission04::SpineSlotEquip>("Theme02Mission04.SpineSlotEquip");
}

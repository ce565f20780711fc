#pragma once
// Shows a child who has just arrived on a theme screen what to do: a moment after the screen
// opens it says the guide line and a pointing hand flies from the chosen character to the
// nearest mission not played yet, twice. It does so again whenever the child has done nothing
// for a while (no press, no window open, no voice speaking); a press puts the hand away.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/CoreLibrary.h"
#include "game/foundation/IdleTimer.h"

class MissionLoadController;

// A figure of the screen standing for one of the playable characters (a title screen has no
// walking family).
struct RoomGuideFigure {
  int character = 0;
  engine::Handle<engine::GameObject> figure;
  static void Describe(engine::StructBuilder<RoomGuideFigure>& b) {
    b.Field("character", &RoomGuideFigure::character).Field("figure", &RoomGuideFigure::figure);
  }
};

class RoomGuide : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RoomGuide>& b);

  // Settings.
  CoreLibrary::ScreenState workingScreen = CoreLibrary::ScreenState::ThemeRoom;
  std::string voiceKey = "room_guide";
  engine::Handle<engine::GameObject> hand;  // its origin is the fingertip
  // Starts from the room's chosen character when the room's characters are on this screen.
  bool useRoomCharacter = true;
  std::vector<RoomGuideFigure> figures;
  engine::Vec2 startOffset{0, 2};  // from a character's feet to where the hand sets off
  float firstDelay = 1.5f;
  float repeatDelay = 12;
  float flightTime = 1.2f;
  int flightCount = 2;

  // Where a mission icon is, and whether its mission has been played.
  struct Candidate {
    engine::Vec2 position;
    bool played = false;
  };
  // The index of the nearest unplayed candidate to `from`; the nearest of all when every one
  // has been played; none without candidates.
  static std::optional<size_t> ChooseMission(engine::Vec2 from,
                                             const std::vector<Candidate>& candidates);

  // Says the line and sends the hand now (what the idle wait does when it runs out).
  void Guide();
  // Puts the hand away and stops its flights.
  void PutHandAway();
  bool handFlying() const { return flightsLeft_ > 0; }
  // The mission icon the hand flies to; null when it is away.
  MissionLoadController* destination() const { return destination_.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void OnScreenState();
  bool OnWorkingScreen() const;
  bool Busy() const;
  engine::Vec2 StartPoint() const;
  std::vector<MissionLoadController*> Icons() const;
  void PlaceHand(float progress);

  GameFoundation::IdleTimer idle_;
  bool wasOnScreen_ = false;
  engine::Handle<MissionLoadController> destination_;
  engine::Vec2 from_;
  float flightClock_ = 0;
  int flightsLeft_ = 0;
  EventSubscriptions subscriptions_;
};

#pragma once
// The home television of a mission: it tells the scenario which of three shows to play and moves
// on to the next show after every completed mission, remembered on the device.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"

class MissionHomeTelevision : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MissionHomeTelevision>& b);
  static constexpr int ShowCount = 3;
  int missionHomeTelevisionIndex() const { return _missionHomeTelevisionIndex; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SendIndex();
  void Advance();
  int _missionHomeTelevisionIndex = 1;
  EventSubscriptions subscriptions_;
};

#pragma once
// A mission icon of a theme screen: a tap in its working screen selects the mission.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/configs/CatalogueRecords.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/CoreLibrary.h"

class MissionLoadController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MissionLoadController>& b);

  std::string missionSceneID;
  CoreLibrary::ScreenState workingScreen = CoreLibrary::ScreenState::ThemeRoom;
  Configs::MissionDataSettings* missionData() const { return missionData_; }

  // A tap on the icon, from the pointer or passed on by a remote; ignored outside the working
  // screen.
  void Tap();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void ApplyScreenState();
  bool InWorkingScreen() const;

  Configs::MissionDataSettings* missionData_ = nullptr;
  engine::Handle<engine::Collider2D> hitTest_;
  EventSubscriptions subscriptions_;
};

// Marks a mission that has never been played: its children show exactly then. It looks when
// enabled on the title screen (a theme scene loads from there) and keeps what it shows otherwise.
class NewMissionLabel : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NewMissionLabel>& b);
  std::string inspectedMissionSceneID;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the label's children exactly when the mission has never been launched.
  void Refresh();

 private:
  EventSubscriptions subscriptions_;
};

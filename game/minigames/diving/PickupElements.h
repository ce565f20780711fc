#pragma once
// Something on the sea floor the diver picks up by swimming to it, unless a crab sits on it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ContactHandler2D.h"

class PickupElements : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<PickupElements>& b);
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* CrabTag = "divingCrab";

  int m_UniqueElementID = 0;  // 0: a wrong element
  bool isIncreaseCompleteAction = true;
  bool isPlaySoundFinishAction = true;
  bool isPlayVoiceFinishAction = false;
  std::string wrongElementActivateClip;

  bool isPlayerHere() const { return isPlayerHere_; }
  bool hasCrab() const { return static_cast<bool>(crab_); }

  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void PickUp();
  std::string correctActionName_;
  engine::Handle<engine::GameObject> crab_;
  bool isPlayerHere_ = false;
};

#pragma once
// One bush of the berry game. Its first child holds the two things it can show: a berry (first
// grandchild) and another thing (second grandchild). Opening draws which one it shows and plays
// its "Open" state; a press fires its "Click" trigger and, for a berry, counts it as picked;
// for anything else it asks for the wrong-action voice.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

class BushElement : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BushElement>& b);

  std::string animator_state_open = "Open";
  std::string animator_trigger_Click = "Click";
  std::string missionanimator_CompleteAction = "CompleteAction";
  std::string missionanimator_isActionAnyElement = "isActionAnyElement";

  bool isCorrect() const { return isCorrect_; }
  engine::SpriteRenderer* parentCorrect() const { return parentCorrect_.Get(); }
  engine::SpriteRenderer* parentWrong() const { return parentWrong_.Get(); }

  void Open();
  // Called when the bush's state machine leaves its open state.
  void Close();
  void Press();

  void OnStart() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void FindParts();
  engine::Animator* StateMachine();
  static void Show(engine::SpriteRenderer* sprite, bool visible);

  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::SpriteRenderer> parentCorrect_;
  engine::Handle<engine::SpriteRenderer> parentWrong_;
  bool isCorrect_ = false;
  bool partsFound_ = false;
  // The berry of the last opening has been picked: it cannot be picked twice.
  bool picked_ = false;
};

#pragma once
// A draggable element of a mission: the child drags it onto its target (or one of several) and
// the trigger reports the outcome in the shared parameter vocabulary. A correct drop glides the
// element onto the target; a wrong drop asks for a correction voice and glides it back. A tap
// may complete it instead of a drag.
#include <string>
#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/triggers/AdditionalEventsTrigger.h"
#include "game/mission/triggers/OnDropTrigger.h"

class DragDropEventTrigger : public engine::Component, public engine::ContactHandler2D {
 public:
  static void Describe(engine::TypeBuilder<DragDropEventTrigger>& b);

  // Settings.
  int m_UniqueElementID = 0;
  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::GameObject> m_Point;
  std::vector<engine::Handle<engine::GameObject>> m_Targets;
  float m_MovingTime = 1;
  float m_SmoothMotionDistance = 0.1f;
  bool isAllowClickAction = false;
  engine::Handle<engine::GameObject> m_ClickableObject;
  AdditionalEventsTrigger m_AdditionalEventsTrigger;
  bool localSpace = false;

  // Makes newTarget the single target.
  void ReAttachTarget(engine::GameObject* newTarget);
  // Glides to target's position and forgets the drop zone.
  void ResetToStartPosition(engine::GameObject* target);

  bool isInDropedZone() const { return isInDropedZone_; }
  bool isBeginDrag() const { return isBeginDrag_; }
  bool isEndDrag() const { return isEndDrag_; }
  int contactCount() const { return contact_count_; }
  engine::Vec3 initialPoint() const { return initialPoint_; }

  void OnCreate() override;
  void OnStart() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  bool CheckReadiness();
  void BeginDrag();
  void DragTo(engine::Vec2 screenPosition);
  void EndDrag();
  void Click();
  void CorrectAction();
  void LiftSprites();
  void RestoreSprites();
  void StartGlide(engine::Vec3 destination);
  engine::Routine Glide(engine::Vec3 destination);

  engine::Vec3 initialPoint_;
  engine::Handle<engine::Collider2D> targetCollider2D_;
  std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderer_;
  std::vector<std::string> defaultSortingLayerName_;
  std::vector<int> defaultSortingOrder_;
  engine::Handle<engine::SpriteRenderer> clickableSprite_;
  engine::Handle<OnDropTrigger> onDropTrigger_;
  engine::Vec3 lastContactPosition_;
  int contact_count_ = 0;
  bool isInDropedZone_ = false;
  bool isBeginDrag_ = false;
  bool isEndDrag_ = false;
  engine::RoutineHandle glide_;
};

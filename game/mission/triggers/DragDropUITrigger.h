#pragma once
// A picture on an interface panel that the child drags onto its one slot. While dragged, the
// picture stays put and hidden and a copy follows the finger on top of the panel; dropped on its
// slot it counts as correct and stays hidden (it has been placed), dropped anywhere else it
// counts as wrong and the copy glides back and takes the picture's size before the picture shows
// again. A hint figure, when set, slides from its place to the slot a few times whenever the
// mission lights this element's hint (ActivateHintByIndex with its identifier).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/mission/triggers/AdditionalEventsTrigger.h"

namespace engine {
class Canvas;
}

class DragDropUITrigger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DragDropUITrigger>& b);

  // Settings.
  int m_UniqueElementID = 0;
  engine::Handle<engine::UiImage> selfImage;   // the picture; its own image when unset
  engine::Handle<engine::GameObject> m_Point;  // the slot; its scale is the copy's and the hint's
  float m_ReturningTime = 1;
  engine::Handle<engine::GameObject> m_Hint;
  float m_HintMovingTime = 1;
  int m_CountHintAction = 3;
  AdditionalEventsTrigger m_AdditionalEventsTrigger;

  // Starts a hint run when this element's hint is the mission's current one.
  void ActivateHint();

  bool isHintActive() const { return isHintActive_; }
  int hintActionCounter() const { return hintActionCounter_; }
  // The copy following the finger or gliding back; null when neither.
  engine::GameObject* draggingElement() const { return m_DragginElement.Get(); }
  bool placed() const { return placed_; }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  bool CheckReadiness();
  void BeginDrag(engine::PointerEventData& data);
  void PlaceCopy(engine::Vec2 screenPosition);
  void EndDrag(engine::PointerEventData& data);
  bool IsOnSlot(const engine::GameObject* hit) const;
  void DropCopy();
  engine::Routine ReturnGlide();
  engine::Routine HintRun();

  engine::Vec2 selfStartPosition_;
  engine::Vec2 selfStartSize_{1, 1};
  engine::Vec2 hintStartPosition_;
  engine::Vec2 hintStartSize_{1, 1};
  bool isHintActive_ = false;
  int hintActionCounter_ = 0;
  float hintVelocity_ = 0;
  float returningVelocity_ = 0;
  bool placed_ = false;
  engine::Handle<engine::GameObject> m_DragginElement;
  engine::Handle<engine::Canvas> m_DragginPlanes;
  engine::Event<>::Id hintListener_ = 0;
  bool listening_ = false;
  engine::RoutineHandle glide_;
  engine::RoutineHandle hint_;
};

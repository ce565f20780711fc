#pragma once
// The input area's components, usable from scene documents.
#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Sets the event system's drag threshold (pixels) while it is enabled.
class EventSystemSettings : public Component {
 public:
  static void Describe(TypeBuilder<EventSystemSettings>& b);
  void OnEnable() override;
  void OnDisable() override;
  float dragThreshold() const { return m_dragThreshold; }
  void SetDragThreshold(float pixels);

 private:
  float m_dragThreshold = 10;
  float previous_ = -1;  // the threshold before this component applied its own
};

// Runs action lists when its object (or an object below it without handlers of its own) is
// pressed, released or clicked.
class PointerActions : public Component {
 public:
  static void Describe(TypeBuilder<PointerActions>& b);
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(PointerEventKind kind, PointerEventData& data) override;
  ActionList& onDown() { return m_onDown; }
  ActionList& onUp() { return m_onUp; }
  ActionList& onClick() { return m_onClick; }

 private:
  ActionList m_onDown;
  ActionList m_onUp;
  ActionList m_onClick;
};

void RegisterInputTypes();

}  // namespace engine

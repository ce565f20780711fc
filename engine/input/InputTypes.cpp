/*
 * Two components that scene documents can use for input, with their field descriptions and
 * registration. One lends its drag threshold to the shared event system from enable to disable and
 * then puts the earlier value back. The other turns down, up and click events into action list
 * runs, and takes part in dispatch only for lists that hold something.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/InputSystem.h"

namespace engine {

void EventSystemSettings::Describe(TypeBuilder<EventSystemSettings>& b) {
  b.Field("dragThreshold", &EventSystemSettings::m_dragThreshold)
      .Op("SetDragThreshold", &EventSystemSettings::SetDragThreshold);
}

void EventSystemSettings::OnEnable() {
  InputSystem* input = InputSystem::Of(engine());
  if (!input) return;
  // Saved before the component's own value is applied, since OnDisable restores from it.
  previous_ = input->eventSystem().dragThreshold();
  input->eventSystem().SetDragThreshold(m_dragThreshold);
}

void EventSystemSettings::OnDisable() {
  InputSystem* input = InputSystem::Of(engine());
  // A negative previous_ means nothing was saved, as when OnEnable found no input system; the
  // event system's threshold is then left alone.
  if (input && previous_ >= 0) input->eventSystem().SetDragThreshold(previous_);
  previous_ = -1;
}

void EventSystemSettings::SetDragThreshold(float pixels) {
  m_dragThreshold = pixels;
  // While inactive only the field changes; the next OnEnable applies it.
  if (!isActiveAndEnabled()) return;
  if (InputSystem* input = InputSystem::Of(engine())) input->eventSystem().SetDragThreshold(pixels);
}

void PointerActions::Describe(TypeBuilder<PointerActions>& b) {
  b.Field("onDown", &PointerActions::m_onDown)
      .Field("onUp", &PointerActions::m_onUp)
      .Field("onClick", &PointerActions::m_onClick);
}

// An empty list declines its event, which lets the search continue to the parent. With only
// onClick filled, a press on this object can still be handled by an ancestor.
bool PointerActions::HandlesPointer(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Down:
      return !m_onDown.empty();
    case PointerEventKind::Up:
      return !m_onUp.empty();
    case PointerEventKind::Click:
      return !m_onClick.empty();
    default:
      return false;
  }
}

void PointerActions::OnPointer(PointerEventKind kind, PointerEventData& /*data*/) {
  switch (kind) {
    case PointerEventKind::Down:
      m_onDown.Invoke();
      break;
    case PointerEventKind::Up:
      m_onUp.Invoke();
      break;
    case PointerEventKind::Click:
      m_onClick.Invoke();
      break;
    default:
      break;
  }
}

void RegisterInputTypes() {
  auto& r = TypeRegistry::Global();
  r.Register<EventSystemSettings>("EventSystemSettings");
  r.Register<PointerActions>("PointerActions");
}

}  // namespace engine

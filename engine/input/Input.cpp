/*
 * Static reads that look up the current engine's input system on every call and forward to its
 * pointer tracker or event system. Nothing is cached here, so a read shows what the last input
 * step left behind. Without an engine or an input system each read falls back to false, zero or an
 * empty value.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem* System() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? InputSystem::Of(*engine) : nullptr;
}
}  // namespace

int Input::touchCount() {
  auto* s = System();
  return s ? s->pointers().touchCount() : 0;
}

Touch Input::GetTouch(int index) {
  auto* s = System();
  // Checked here because the tracker's own GetTouch only asserts the range and then indexes
  // unchecked.
  if (!s || index < 0 || index >= s->pointers().touchCount()) return {};
  return s->pointers().GetTouch(index);
}

bool Input::GetMouseButton(int button) {
  auto* s = System();
  return s && button == 0 && s->pointers().primaryHeld();
}

bool Input::GetMouseButtonDown(int button) {
  auto* s = System();
  return s && button == 0 && s->pointers().primaryDown();
}

bool Input::GetMouseButtonUp(int button) {
  auto* s = System();
  return s && button == 0 && s->pointers().primaryUp();
}

Vec2 Input::mousePosition() {
  auto* s = System();
  // The tracker keeps the last primary position after that pointer has gone, so this does not jump
  // back when a finger lifts.
  return s ? s->pointers().primaryPosition() : Vec2{};
}

bool Input::backKeyPressed() {
  auto* s = System();
  return s && s->pointers().backKeyPressed();
}

bool Input::IsPointerOverInterfaceElement(int pointerId) {
  auto* s = System();
  return s && s->eventSystem().IsPointerOverInterfaceElement(pointerId);
}

bool Input::IsPointerOverInterfaceElement() {
  auto* s = System();
  return s && s->eventSystem().IsPointerOverInterfaceElement(s->pointers().primaryId());
}

}  // namespace engine

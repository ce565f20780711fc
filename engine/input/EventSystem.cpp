/*
 * Turns raw pointer states into enter, exit, press, click, drag and drop events on scene objects.
 * Process runs one Step per pointer, which finds the object beneath and then handles hover, press,
 * drag and release in that order; pointers missing from the list are canceled afterwards. A Record
 * per pointer id carries the state between frames. Targets are chosen at press time and held as
 * handles, because event handlers may destroy objects; they are resolved again before use.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/PointerDispatch.h"

namespace engine {

namespace {
bool IsSelfOrBelow(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().IsChildOf(root.transform());
}

// Lists the object first and its root last; null gives an empty chain. Handles let Hover keep the
// chain until the next frame even if objects in it are destroyed.
std::vector<Handle<GameObject>> SelfAndAncestors(GameObject* object) {
  std::vector<Handle<GameObject>> chain;
  for (GameObject* o = object; o;) {
    chain.emplace_back(o);
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return chain;
}

bool Contains(const std::vector<Handle<GameObject>>& list, const GameObject* object) {
  return std::any_of(list.begin(), list.end(), [&](auto& h) { return h.Get() == object; });
}
}  // namespace

void EventSystem::AddHitProvider(std::unique_ptr<PointerHitProvider> provider) {
  providers_.push_back(std::move(provider));
}

// Asks the providers in the order they were added and returns the first live hit outside the
// ignored subtree, so an earlier provider covers all later ones. A miss still carries the screen
// position.
PointerHit EventSystem::HitTest(Vec2 screenPosition, const GameObject* ignore) const {
  std::vector<PointerHit> hits;
  for (auto& provider : providers_) {
    hits.clear();
    provider->HitTest(screenPosition, hits);
    for (PointerHit& hit : hits) {
      GameObject* o = hit.gameObject.Get();
      if (!o || (ignore && IsSelfOrBelow(*o, *ignore))) continue;
      return hit;
    }
  }
  PointerHit none;
  none.screenPosition = screenPosition;
  return none;
}

// Infinite, NaN and negative values keep the old threshold. With 0, a drag starts at the first
// movement.
void EventSystem::SetDragThreshold(float pixels) {
  if (!std::isfinite(pixels) || pixels < 0) {
    Log::Warning("Drag threshold must be a number of pixels of at least 0, got " +
                 std::to_string(pixels) + "; keeping " + std::to_string(dragThreshold_));
    return;
  }
  dragThreshold_ = pixels;
}

void EventSystem::Process(const std::vector<PointerState>& pointers) {
  std::set<int> seen;
  for (const PointerState& p : pointers) {
    seen.insert(p.id);
    // Creates the record when an id first appears. It stays after the pointer is gone, so the
    // click count can continue when the same id presses again.
    Record& r = records_[p.id];
    r.data.pointerId = p.id;
    Step(r, p);
  }
  // A pointer that went away without a release (or ended last frame) leaves nothing behind.
  for (auto& [id, r] : records_) {
    if (seen.count(id)) continue;
    if (r.pressed || !r.data.hovered.empty()) Forget(r);
    r.data.currentHit = PointerHit{};
    r.data.eventCamera.Reset();
  }
}

void EventSystem::Step(Record& r, const PointerState& p) {
  PointerEventData& d = r.data;
  d.position = p.position;
  d.delta = p.delta;
  d.currentHit = p.left ? PointerHit{} : HitTest(p.position);
  d.eventCamera = d.currentHit.camera;

  bool hovering = p.touching() || (p.device == PointerDevice::Mouse && !p.left);
  Hover(r, hovering ? d.currentHit.eventTarget() : nullptr);
  if (p.began) {
    // Must come before Press, which overwrites the old targets. Canceling gives the old target its
    // up event but no click.
    if (r.pressed) Release(r, true);  // a press we never saw end
    Press(r);
  }
  // Dragging comes before release so that movement in the final frame counts: a quick flick past
  // the threshold ends as a drag, not a click.
  if (r.pressed && d.moving()) Drag(r);
  // A tap that begins and ends within one frame passes through both Press and Release in the same
  // Step.
  if (p.released || p.canceled) Release(r, p.canceled);
  // A finger off the screen hovers nothing; the mouse stays where it is.
  if (p.device == PointerDevice::Touch && !p.pressed) Hover(r, nullptr);
}

// Compares the old and new ancestor chains and notifies only the difference. Moving from A/B/C to
// A/B/D sends exit to C and enter to D, while A and B hear nothing.
void EventSystem::Hover(Record& r, GameObject* target) {
  PointerEventData& d = r.data;
  std::vector<Handle<GameObject>> chain = SelfAndAncestors(target);
  std::vector<Handle<GameObject>> old = std::move(d.hovered);
  // Stored before any event goes out, so handlers already see the new hover state.
  d.hovered = chain;
  d.hoverTarget = target;
  // Objects the pointer left get exit, innermost first; then the ones it entered get enter.
  for (auto& h : old)
    if (GameObject* o = h.Get(); o && !Contains(chain, o))
      ExecutePointerEvent(o, PointerEventKind::Exit, d);
  for (auto& h : chain)
    if (GameObject* o = h.Get(); o && !Contains(old, o))
      ExecutePointerEvent(o, PointerEventKind::Enter, d);
}

void EventSystem::Press(Record& r) {
  PointerEventData& d = r.data;
  GameObject* under = d.currentHit.eventTarget();
  d.pressPosition = d.position;
  d.pressHit = d.currentHit;
  d.pressCamera = d.currentHit.camera;
  d.pressObject = under;
  d.dragging = false;
  d.clickable = true;

  GameObject* down = FindPointerHandler(under, PointerEventKind::Down);
  r.clickTarget = FindPointerHandler(under, PointerEventKind::Click);
  // Fixed at press time, so the up event reaches this object wherever the pointer is released.
  r.upTarget = FindPointerHandler(under, PointerEventKind::Up);
  // Falls back to the click handler when nothing takes the down event, so repeated clicks on it
  // can still be counted.
  d.pressTarget = down ? Handle<GameObject>(down) : r.clickTarget;
  d.dragTarget = FindDragHandler(under);

  // Unscaled time keeps multi-clicks working while the game is paused or slowed.
  float now = engine_.time().unscaledTime();
  // The interval runs from one press to the next, so three quick presses on one target count 1, 2,
  // 3. Pressing where there is no target keeps the count at 1.
  bool again = d.pressTarget.Get() && d.pressTarget == r.lastPressTarget &&
               now - d.clickTime < kMultiClickInterval;
  d.clickCount = again ? d.clickCount + 1 : 1;
  d.clickTime = now;
  r.lastPressTarget = d.pressTarget;
  r.pressed = true;

  if (down) ExecutePointerEvent(down, PointerEventKind::Down, d);
  if (GameObject* drag = d.dragTarget.Get())
    ExecutePointerEvent(drag, PointerEventKind::InitializeDrag, d);
}

void EventSystem::Drag(Record& r) {
  PointerEventData& d = r.data;
  GameObject* drag = d.dragTarget.Get();
  if (!drag) return;
  if (!d.dragging) {
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100, which
    // is not below 100, so the drag starts. Once started, moving back does not end it.
    if ((d.position - d.pressPosition).SqrLength() < dragThreshold_ * dragThreshold_) return;
    d.dragging = true;
    d.clickable = false;
    ExecutePointerEvent(drag, PointerEventKind::BeginDrag, d);
    // A pressed control inside something dragged lets go when the drag takes over.
    GameObject* up = r.upTarget.Get();
    if (up && up != drag) {
      // Cleared before the event so that Release does not send a second up.
      r.upTarget.Reset();
      ExecutePointerEvent(up, PointerEventKind::Up, d);
    }
  }
  // Resolved again because the handlers just called may have destroyed the object. The first drag
  // event follows its begin event in the same frame.
  if (GameObject* o = d.dragTarget.Get()) ExecutePointerEvent(o, PointerEventKind::Drag, d);
}

void EventSystem::Release(Record& r, bool canceled) {
  if (!r.pressed) return;
  PointerEventData& d = r.data;
  // Cleared before any event, so a nested release of this record returns at once.
  r.pressed = false;
  GameObject* under = d.currentHit.eventTarget();

  if (GameObject* up = r.upTarget.Get()) ExecutePointerEvent(up, PointerEventKind::Up, d);
  // A click needs the object now under the pointer to lead to the same click handler as at the
  // press, so sliding off a button before letting go does not click it.
  GameObject* click = r.clickTarget.Get();
  if (!canceled && d.clickable && click &&
      FindPointerHandler(under, PointerEventKind::Click) == click)
    ExecutePointerEvent(click, PointerEventKind::Click, d);
  if (d.dragging) {
    if (!canceled) {
      // The dragged thing usually sits under the finger; the drop is for what lies beneath it.
      PointerHit below = HitTest(d.position, d.dragTarget.Get());
      if (GameObject* drop = FindPointerHandler(below.eventTarget(), PointerEventKind::Drop))
        ExecutePointerEvent(drop, PointerEventKind::Drop, d);
    }
    // Sent after the drop and also on cancel, so a drag that began gets its end as long as its
    // target is alive.
    if (GameObject* drag = d.dragTarget.Get())
      ExecutePointerEvent(drag, PointerEventKind::EndDrag, d);
  }

  // Reset only after the events, whose handlers may read these values. Click count, click time and
  // the last press target stay for the next Press to compare.
  d.dragging = false;
  d.clickable = false;
  d.pressTarget.Reset();
  d.pressObject.Reset();
  d.dragTarget.Reset();
  r.clickTarget.Reset();
  r.upTarget.Reset();
}

// Releasing first means the up and end-drag events arrive before the exit events.
void EventSystem::Forget(Record& r) {
  Release(r, true);
  Hover(r, nullptr);
}

bool EventSystem::IsPointerOverInterfaceElement(int pointerId) const {
  auto it = records_.find(pointerId);
  return it != records_.end() && it->second.data.currentHit.hit() &&
         it->second.data.currentHit.interfaceElement;
}

// Null for an id never seen. For a pointer that went away the record is still there, with its
// current hit emptied by Process.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = records_.find(pointerId);
  return it == records_.end() ? nullptr : &it->second.data;
}

}  // namespace engine

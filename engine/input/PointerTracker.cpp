/*
 * Keeps one state per pointer, sorted by id, and advances it a frame at a time. Advance first
 * retires what ended in the previous frame, then applies the new events, then derives the deltas,
 * the touch list and the primary pointer. A pointer makes at most one press or release step per
 * frame, so code that polls once a frame cannot miss a quick tap. Events that would break this are
 * handed back, and the caller must pass them in first next time.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace engine {

// The order gives the press and the end precedence over movement: a finger that moved and lifted
// in one frame reports Ended, with its movement still in delta.
TouchPhase PointerState::phase() const {
  if (began) return TouchPhase::Began;
  if (released) return TouchPhase::Ended;
  if (canceled) return TouchPhase::Canceled;
  return delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

std::vector<InputEvent> PointerTracker::Advance(const std::vector<InputEvent>& events) {
  // Must come before the events: it clears the began and released flags that would otherwise make
  // Apply refuse this frame's events.
  Retire();
  backKey_ = false;

  std::vector<InputEvent> waiting;
  // Once one event of a pointer waits, its later ones wait too, which keeps their order. For Down
  // 1, Move 1, Up 1, Down 2, both presses apply now, while the move and the release of 1 are
  // returned and both apply in the next frame.
  std::set<int> blocked;
  bool backKeyWaits = false;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::BackKey) {
      // One back press is reported per frame, so three presses in one batch take three frames.
      if (backKey_ || backKeyWaits) {
        backKeyWaits = true;
        waiting.push_back(e);
      } else {
        backKey_ = true;
      }
      continue;
    }
    if (blocked.count(e.pointerId) || !Apply(e)) {
      blocked.insert(e.pointerId);
      waiting.push_back(e);
    }
  }

  touches_.clear();
  for (PointerState& p : pointers_) {
    p.delta = p.position - p.previousPosition;
    // A new touch reports no movement, even when a mouse hovered to the spot and was pressed in
    // the same frame.
    if (p.touching()) touches_.push_back({p.id, p.phase(), p.position, p.began ? Vec2{} : p.delta});
  }
  ChoosePrimary();
  return waiting;
}

void PointerTracker::ChoosePrimary() {
  // The primary pointer is kept while its record exists, so its release can still be read in the
  // frame it ends.
  if (!Find(primaryId_)) primaryId_ = -1;
  if (primaryId_ < 0) {
    // Fingers that went down in this same frame do not count as held. If 1 and 2 land together, 1
    // becomes primary by id order. If 1 later lifts while 2 stays down, 2 is not promoted, and a
    // finger 3 landing meanwhile is not chosen either.
    bool othersHeld = std::any_of(pointers_.begin(), pointers_.end(),
                                  [](const PointerState& p) { return p.pressed && !p.began; });
    for (const PointerState& p : pointers_)
      if (p.device == PointerDevice::Mouse || (p.began && !othersHeld)) {
        primaryId_ = p.id;
        break;
      }
  }
  if (const PointerState* p = Find(primaryId_)) primaryPosition_ = p->position;
}

void PointerTracker::Retire() {
  // Ended touches survive until here so that the frame they ended in can see them. A released
  // mouse stays, because it goes on hovering.
  std::erase_if(pointers_, [](const PointerState& p) {
    return p.left || (p.device == PointerDevice::Touch && (p.released || p.canceled));
  });
  for (PointerState& p : pointers_) {
    p.began = p.released = p.canceled = false;
    p.previousPosition = p.position;
  }
}

// False leaves the pointer untouched and asks for the event again next frame; true means it was
// applied or dropped as stale.
bool PointerTracker::Apply(const InputEvent& e) {
  PointerState* p = FindMutable(e.pointerId);
  bool endedNow = p && (p->released || p->canceled || p->left);
  switch (e.action) {
    case PointerAction::Down:
      // A repeated press of a held pointer only moves it.
      if (endedNow || (p && p->began)) return false;
      if (!p) p = &Create(e.pointerId, e.device, e.position);
      // A pointer already held from an earlier frame skips this, so no second began is reported.
      if (!p->pressed) {
        p->device = e.device;
        p->pressed = p->began = true;
      }
      p->position = e.position;
      return true;
    case PointerAction::Move:
      // A pointer stays where it went down for its first frame, so the press is tested there.
      if (endedNow || (p && p->began)) return false;
      // Only the mouse exists without a press; a move of an unknown finger is stale.
      if (!p && e.device == PointerDevice::Mouse) p = &Create(e.pointerId, e.device, e.position);
      if (p) p->position = e.position;
      return true;
    case PointerAction::Up:
    case PointerAction::Cancel:
      if (!p || !p->pressed) return true;  // nothing held: a stale release
      // The press must be visible for a whole frame before it can end. By the next frame Retire
      // has cleared began and the same event goes through.
      if (p->began) return false;
      p->pressed = false;
      (e.action == PointerAction::Up ? p->released : p->canceled) = true;
      p->position = e.position;
      return true;
    case PointerAction::Leave:
      // A held button keeps the mouse captured; its release still arrives.
      if (p && !p->pressed) p->left = true;
      return true;
  }
  return true;
}

// Inserts at the sorted place, which is what keeps pointers and touches ordered by id. The
// insertion can move the other records, so references taken earlier are no longer valid.
PointerState& PointerTracker::Create(int id, PointerDevice device, Vec2 position) {
  auto at = std::lower_bound(pointers_.begin(), pointers_.end(), id,
                             [](const PointerState& p, int value) { return p.id < value; });
  PointerState p;
  p.id = id;
  p.device = device;
  // Both start equal so that the first delta does not measure from the origin.
  p.position = p.previousPosition = position;
  return *pointers_.insert(at, p);
}

const PointerState* PointerTracker::Find(int id) const {
  for (const PointerState& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

PointerState* PointerTracker::FindMutable(int id) {
  return const_cast<PointerState*>(static_cast<const PointerTracker*>(this)->Find(id));
}

const Touch& PointerTracker::GetTouch(int index) const {
  assert(index >= 0 && index < touchCount() && "touch index out of range");
  return touches_[static_cast<size_t>(index)];
}

bool PointerTracker::primaryHeld() const {
  const PointerState* p = Find(primaryId_);
  return p && p->pressed;
}

bool PointerTracker::primaryDown() const {
  const PointerState* p = Find(primaryId_);
  return p && p->began;
}

// True for a cancel too, so code waiting for the button to come up is not left hanging.
bool PointerTracker::primaryUp() const {
  const PointerState* p = Find(primaryId_);
  return p && (p->released || p->canceled);
}

// Changes no state itself: the presses end only when these events are passed to Advance. Each
// cancel carries the pointer's current position, so it adds no movement.
std::vector<InputEvent> PointerTracker::CancelEvents() const {
  std::vector<InputEvent> out;
  for (const PointerState& p : pointers_)
    if (p.pressed)
      out.push_back(InputEvent::Pointer(PointerAction::Cancel, p.id, p.position, p.device));
  return out;
}

}  // namespace engine

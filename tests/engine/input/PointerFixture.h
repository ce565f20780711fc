#pragma once
// Shared pieces of the input tests: a component that records the pointer events it takes, a hit
// provider made of screen rectangles, and a fixture with an input system in a fresh engine.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/PointerDispatch.h"
#include "engine/input/PointerHitProvider.h"
#include "tests/support/EngineFixture.h"

namespace input_test {

using engine::PointerEventKind;
using K = engine::PointerEventKind;

// Records "Object:Kind" for each kind it takes into a shared list.
class PointerLog : public engine::Component {
 public:
  PointerLog(std::vector<std::string>& out, std::set<PointerEventKind> kinds)
      : out_(out), kinds_(std::move(kinds)) {}
  bool HandlesPointer(PointerEventKind kind) const override { return kinds_.count(kind) > 0; }
  void OnPointer(PointerEventKind kind, engine::PointerEventData& data) override {
    std::string kindName = engine::PointerEventKindName(kind);
    // "OnPointer(Click)" -> "Click"
    out_.push_back(name() + ":" + kindName.substr(10, kindName.size() - 11));
    last = data;
    if (throwOn == kind) throw std::runtime_error("handler failed");
  }
  engine::PointerEventData last;
  std::optional<PointerEventKind> throwOn;

 private:
  std::vector<std::string>& out_;
  std::set<PointerEventKind> kinds_;
};

inline const std::set<PointerEventKind> kEveryKind = {
    K::Enter,          K::Exit,      K::Down, K::Up,      K::Click,
    K::InitializeDrag, K::BeginDrag, K::Drag, K::EndDrag, K::Drop};
inline const std::set<PointerEventKind> kPressKinds = {K::Down, K::Up, K::Click};
inline const std::set<PointerEventKind> kDragKinds = {K::BeginDrag, K::Drag, K::EndDrag};

// Screen rectangles stacked in the order added: the last added lies on top.
class RectHitProvider : public engine::PointerHitProvider {
 public:
  explicit RectHitProvider(bool interface) : interface_(interface) {}
  void Add(engine::GameObject* object, engine::Vec2 min, engine::Vec2 max) {
    rects_.push_back({object, min, max});
  }
  void HitTest(engine::Vec2 p, std::vector<engine::PointerHit>& out) override {
    for (auto it = rects_.rbegin(); it != rects_.rend(); ++it) {
      engine::GameObject* o = it->object.Get();
      if (!o || !o->activeInHierarchy()) continue;
      if (p.x < it->min.x || p.x > it->max.x || p.y < it->min.y || p.y > it->max.y) continue;
      engine::PointerHit hit;
      hit.gameObject = o;
      hit.screenPosition = p;
      hit.worldPosition = engine::Vec3(p, 0);
      hit.interfaceElement = interface_;
      out.push_back(hit);
    }
  }

 private:
  struct Entry {
    engine::Handle<engine::GameObject> object;
    engine::Vec2 min, max;
  };
  bool interface_;
  std::vector<Entry> rects_;
};

class PointerTest : public testing_support::EngineTest {
 protected:
  PointerTest() : input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    auto ui = std::make_unique<RectHitProvider>(true);
    auto scene = std::make_unique<RectHitProvider>(false);
    ui_ = ui.get();
    scene_hits_ = scene.get();
    input_.eventSystem().ClearHitProviders();
    input_.eventSystem().AddHitProvider(std::move(ui));
    input_.eventSystem().AddHitProvider(std::move(scene));
  }

  // An object with a recording component, covering a screen rectangle of the scene.
  engine::GameObject* SceneBox(const std::string& name, engine::Vec2 min, engine::Vec2 max,
                               std::set<PointerEventKind> kinds = kEveryKind,
                               engine::GameObject* parent = nullptr) {
    engine::GameObject* o = Object(name, kinds, parent);
    scene_hits_->Add(o, min, max);
    return o;
  }
  engine::GameObject* Object(const std::string& name, std::set<PointerEventKind> kinds,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject* o =
        engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    if (!kinds.empty()) o->AddComponent<PointerLog>(events_, std::move(kinds));
    return o;
  }
  engine::InputQueue& queue() { return input_.queue(); }
  void Frame(int count = 1) { engine_.RunFrames(count); }
  // The events recorded since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events_);
    return out;
  }

  engine::InputSystem& input_;
  RectHitProvider* ui_ = nullptr;
  RectHitProvider* scene_hits_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

}  // namespace input_test

/*
 * Drives the frame and ends the life of objects and components. RunFrame calls systems, components
 * and routines in a fixed order, walking lists that MarkLive fills as components go live. Leaving
 * a list only nulls the slot, so the indices stay valid during a walk, and the gaps close late in
 * the frame. Destruction is queued, then carried out by FlushDestroyed after the last component
 * callback of the frame. The running engine is a global that the constructor sets and the
 * destructor restores.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

std::shared_ptr<Prefab> LoadPrefab(AssetStore& store, const std::string& path) {
  auto doc = store.Load<JsonDocument>(path);
  if (!doc) return nullptr;
  if (!doc->root.is_object() || !doc->root.contains("object")) {
    Log::Error(path + " at /: a template needs an \"object\"");
    return nullptr;
  }
  return std::make_shared<Prefab>(Prefab{path, doc->root});
}
}  // namespace

// Engines can nest: previous_ keeps the engine that was current, and the destructor puts it back,
// so they must be destroyed in reverse order of creation. The globals are set before the
// SceneManager is built.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      clock_(options_.deterministic ? std::unique_ptr<FrameClock>(new VirtualFrameClock())
                                    : std::unique_ptr<FrameClock>(new RealFrameClock())),
      assets_(options_.contentDir),
      routines_(time_),
      previous_(g_current) {
  g_current = this;
  AssetStore::SetCurrent(&assets_);
  if (!AssetStore::HasLoader(typeid(Prefab))) AssetStore::RegisterLoader<Prefab>(LoadPrefab);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Objects go first: their destroy callbacks still talk to the systems.
  for (Scene* scene : scenes_->loadedScenes()) scenes_->DestroyScene(*scene);
  FlushDestroyed();
  scenes_.reset();
  systems_.clear();
  g_current = previous_;
  AssetStore::SetCurrent(previous_ ? &previous_->assets_ : nullptr);
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::SetFrameClock(std::unique_ptr<FrameClock> clock) {
  if (clock) clock_ = std::move(clock);
}

void Engine::ReportCallbackError(const Component& c, const char* callback, const char* what) {
  const GameObject* owner = &c.gameObject();
  Log::Error(
      std::string(c.typeName()) + "." + callback + " on " + owner->FullPath() + " failed: " + what,
      owner);
}

// Only keeps the lists; the caller has already set live_ and runs OnEnable or OnDisable itself. A
// component switched off and on again within a frame gets a new slot at the end.
void Engine::MarkLive(Component& c, bool live) {
  static_assert(Component::kFrameListCount == 3, "one list of the engine per per-frame callback");
  if (live) {
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    for (int k = 0; k < Component::kFrameListCount; ++k) {
      if (c.unused_ & (1u << k) || c.frameIndex_[k] >= 0) continue;
      c.frameIndex_[k] = static_cast<int>(frameLists_[k].size());
      frameLists_[k].push_back(&c);
    }
    // May queue the same component twice if it is toggled before its start; RunPendingStarts drops
    // the second entry by started_.
    if (!c.started_) pendingStart_.emplace_back(&c);
  } else if (c.liveIndex_ >= 0) {
    live_[c.liveIndex_] = nullptr;
    c.liveIndex_ = -1;
    for (int k = 0; k < Component::kFrameListCount; ++k) {
      if (c.frameIndex_[k] < 0) continue;
      frameLists_[k][static_cast<size_t>(c.frameIndex_[k])] = nullptr;
      c.frameIndex_[k] = -1;
    }
  }
}

size_t Engine::liveComponentCount() const {
  return std::count_if(live_.begin(), live_.end(), [](Component* c) { return c != nullptr; });
}

void Engine::RunPendingStarts() {
  // OnStart can make more components live, which queue here again, so batches are taken until none
  // is left. Moving the batch out keeps the loop valid while the queue grows.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Component* c = h.Get();
      // A component switched off before its start is dropped here, and MarkLive queues it again
      // when it next goes live.
      if (!c || c->started_ || !c->live_ || c->IsDestroying()) continue;
      // Set first, so an OnStart that throws is not tried again.
      c->started_ = true;
      Guard(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

void Engine::ForEachLive(int list, void (Component::*callback)(), const char* name) {
  std::vector<Component*>& components = frameLists_[list];
  // Fixed before the walk: components added by a callback wait for the next pass. The list may
  // reallocate meanwhile, so elements are reached by index.
  size_t count = components.size();
  // Components a few places ahead are loaded while this one runs, and their objects (with the
  // transform) a little later, once the component itself has arrived.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) PrefetchTwoLines(components[i + kAhead]);
    if (i + kAhead / 2 < count)
      if (const Component* next = components[i + kAhead / 2]) PrefetchTwoLines(next->owner_);
    Component* c = components[i];
    if (!c || !c->started_ || c->IsDestroying()) continue;
    Guard(*c, name, [&] { (c->*callback)(); });
    // Components are freed only at the end of the frame, so c is still there.
    if (c->unused_ & (1u << list) && c->frameIndex_[list] == static_cast<int>(i)) {
      // The default callback has set its unused_ bit, so the component leaves this list for good;
      // MarkLive checks the same bit. The index test spares a component that has already left this
      // slot or moved to another.
      components[i] = nullptr;
      c->frameIndex_[list] = -1;
    }
  }
}

// Closes the gaps that components leaving a list left in it. Only the ones that move are
// renumbered, so a frame in which none left touches no component at all.
template <class IndexOf>
void Engine::CloseGaps(std::vector<Component*>& list, IndexOf indexOf) {
  // For example, [A, null, B, C] becomes [A, B, C]: B gets index 1 and C index 2, while A is not
  // written to.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c) continue;
    if (kept != i) {
      list[kept] = c;
      indexOf(*c) = static_cast<int>(kept);
    }
    ++kept;
  }
  list.resize(kept);
}

void Engine::RunFrame() {
  time_.BeginFrame(clock_->NextFrameDuration());
  scenes_->Update();
  // Systems are walked by index: an area may add its system from inside another one's hook.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

  int steps = 0;
  // A pause or a zero time scale stops only the physics steps here; updates, routines and drawing
  // still run below.
  if (!time_.paused() && time_.timeScale() > 0) {
    if (clock_->deterministic()) {
      steps = 1;
    } else {
      physicsAccumulator_ += time_.deltaTime();
      // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over to the
      // next frame.
      while (physicsAccumulator_ >= time_.fixedDeltaTime() && steps < 5) {
        physicsAccumulator_ -= time_.fixedDeltaTime();
        ++steps;
      }
      if (steps == 5) physicsAccumulator_ = 0;  // a long stall is not caught up
    }
  }
  for (int step = 0; step < steps; ++step) {
    RunPendingStarts();
    ForEachLive(Component::kPhysicsStepList, &Component::OnPhysicsStep, "OnPhysicsStep");
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(time_.fixedDeltaTime());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterPhysicsStep();
  }

  // Needed again after the steps: physics callbacks may have made components live, and a frame can
  // have no step at all.
  RunPendingStarts();
  ForEachLive(Component::kUpdateList, &Component::OnUpdate, "OnUpdate");
  routines_.Step();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate();
  ForEachLive(Component::kLateUpdateList, &Component::OnLateUpdate, "OnLateUpdate");
  FlushDestroyed();
  // Must follow FlushDestroyed, which nulls more slots, and must not run during a ForEachLive
  // walk, whose indices it would shift.
  CloseGaps(live_, [](Component& c) -> int& { return c.liveIndex_; });
  for (int k = 0; k < Component::kFrameListCount; ++k)
    CloseGaps(frameLists_[k], [k](Component& c) -> int& { return c.frameIndex_[k]; });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnDraw();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Engine::SetApplicationPaused(bool paused) {
  if (time_.paused() == paused) return;
  time_.SetPaused(paused);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationPause(paused);
  size_t count = live_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = live_[i]; c && !c->IsDestroying())
      Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::QueueDestroy(GameObject& object) {
  if (object.destroying_) return;
  // Marked at once, but OnDisable, OnDestroy and the freeing wait for FlushDestroyed.
  object.MarkDestroying();
  pendingDestroyObjects_.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
  if (component.IsDestroying()) return;
  component.destroying_ = true;
  component.gameObject().ComponentsChanged();
  pendingDestroyComponents_.emplace_back(&component);
}

void Engine::FlushDestroyed() {
  // Callbacks may queue more, hence the loop. If a parent and its child are both queued,
  // destroying the parent frees the child, whose handle then gives null and is skipped.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    auto components = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& h : components)
      if (Component* c = h.Get()) DestroyComponentNow(*c);
    auto objects = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& h : objects)
      if (GameObject* o = h.Get()) DestroyNow(*o);
  }
}

void Engine::DestroyComponentNow(Component& c) {
  if (c.live_) {
    // Cleared before OnDisable, so a SetEnabled call inside it finds nothing to change and cannot
    // run OnDisable twice.
    c.live_ = false;
    MarkLive(c, false);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
  routines_.StopAllOf(c);
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  auto& list = c.owner_->components_;
  // Looked up only after the callbacks, which may have changed the list. The erase frees c, so
  // nothing may touch it afterwards.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  c.owner_->ComponentsChanged();
  if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject& object) {
  // Grows while it is walked, so parents come before their children.
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
  // By index: a callback may add components to an object that is going away.
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->live_) {
        c->live_ = false;
        MarkLive(*c, false);
        Guard(*c, "OnDisable", [&] { c->OnDisable(); });
      }
    }
  // A second pass, so that every OnDisable from the first has run before the first OnDestroy, with
  // the whole subtree still allocated.
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      routines_.StopAllOf(*c);
      if (c->created_ && !c->destroyed_) {
        c->destroyed_ = true;
        Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
      }
    }
  // Ownership is taken out of the parent or scene first, so the object is already unlinked when it
  // is freed.
  std::unique_ptr<GameObject> owned;
  ++GameObject::treeVersion_;
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
  } else if (Scene* scene = object.scene_) {
    owned = scene->TakeRoot(&object);
  }
  // Frees the object and, through children_, its descendants; `object` dangles from here on.
  owned.reset();
}

}  // namespace engine

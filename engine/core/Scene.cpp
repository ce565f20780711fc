/*
 * Keeps a scene's root objects and its lookup by document id. Taking a root out leaves a null
 * slot, and roots() erases such slots before the list is walked or inserted into; TakeRoot
 * searches the raw list and steps over them. Name lookups walk the object tree, while id lookups
 * use the map.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, std::string path, int buildIndex)
    : engine_(engine),
      name_(std::move(name)),
      path_(std::move(path)),
      buildIndex_(buildIndex),
      life_(std::make_shared<char>(0)) {}

// Roots go first, while ids_ and life_ still exist; member destruction alone would end those two
// before the roots.
Scene::~Scene() { roots_.clear(); }

std::vector<std::unique_ptr<GameObject>>& Scene::roots() const {
  if (holes_ > 0) {
    std::erase(roots_, nullptr);
    holes_ = 0;
  }
  return roots_;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots().size());
  for (auto& r : roots()) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindById(const std::string& id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second.Get();
}

void Scene::RegisterId(const std::string& id, GameObject* object) {
  // A repeated id replaces the earlier entry.
  if (!id.empty()) ids_[id] = Handle<GameObject>(object);
}

namespace {
GameObject* FindDepthFirst(GameObject& o, std::string_view name) {
  if (o.name() == name) return &o;
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (auto* f = FindDepthFirst(o.transform().GetChild(i)->gameObject(), name)) return f;
  return nullptr;
}
}  // namespace

GameObject* Scene::FindByName(std::string_view name) const {
  for (auto& r : roots())
    if (auto* f = FindDepthFirst(*r, name)) return f;
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  object->scene_ = this;
  object->parent_ = nullptr;
  auto& list = roots();
  // The holes are closed by now, so index counts real roots; a negative or too large one appends.
  if (index < 0 || index >= static_cast<int>(list.size()))
    list.push_back(std::move(object));
  else
    list.insert(list.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  // The search starts after the root taken last: a teardown takes them in order, so each is
  // found at once.
  size_t n = roots_.size();
  for (size_t k = 0; k < n; ++k) {
    // The search wraps round, so a stale hint costs only time: with 4 slots and hint 3 the order
    // is 3, 0, 1, 2.
    size_t i = (takeHint_ + k) % n;
    if (roots_[i].get() != object) continue;
    auto owned = std::move(roots_[i]);
    ++holes_;
    takeHint_ = i + 1;
    owned->scene_ = nullptr;
    return owned;
  }
  return nullptr;
}

}  // namespace engine

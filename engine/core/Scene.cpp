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

Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindById(const std::string& id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second.Get();
}

void Scene::RegisterId(const std::string& id, GameObject* object) {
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
  for (auto& r : roots_)
    if (auto* f = FindDepthFirst(*r, name)) return f;
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
  object->scene_ = this;
  object->parent_ = nullptr;
  if (index < 0 || index >= static_cast<int>(roots_.size()))
    roots_.push_back(std::move(object));
  else
    roots_.insert(roots_.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

}  // namespace engine

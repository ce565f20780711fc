#pragma once
// A scene object: name, tag, layer, its own active flag, a transform with ordered children, and
// components. Objects are owned by their parent (or their scene when they are roots).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
class Engine;

class alignas(64) GameObject {
 public:
  // Creates an object at the root of the engine's active scene, or below parent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Marks an object (and its children) for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // First active object with this name in any loaded scene.
  static GameObject* Find(std::string_view name);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;
  Engine& engine() const;
  // "Root/Child/This", for messages.
  std::string FullPath() const;
  bool IsDestroying() const { return destroying_; }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // By registered type name; logs and returns null for an unknown type.
  Component* AddComponent(std::string_view typeName);
  Component* AttachComponent(std::unique_ptr<Component> component) {
    return Attach(std::move(component));
  }

  // Answers are remembered per type until the components change: components look each other
  // up every frame, and a scan per lookup made a frame quadratic in components per object.
  template <class T>
  T* GetComponent() const {
    const void* type = &kLookupKey<T>;
    for (auto& [cachedType, found] : lookups_)
      if (cachedType == type) return static_cast<T*>(found);
    T* result = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
        result = t;
        break;
      }
    lookups_.emplace_back(type, result);
    return result;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  Component* GetComponentByTypeName(std::string_view typeName) const;
  // Self first, then children depth first in order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then the parent chain.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  const std::shared_ptr<void>& lifetime() const { return life_; }
  // Bumped whenever an object joins or leaves a parent, moves among its siblings, is switched
  // on or off or is marked for destruction; lets caches of a branch's shape skip the walk while
  // nothing changed.
  static unsigned treeVersion() { return treeVersion_; }
  Handle<GameObject> handle() { return Handle<GameObject>(this); }

  // Kept across scene changes (moved to the engine's persistent scene).
  void DontDestroyOnLoad();

  // The authored document node this object came from, used to clone it at run time.
  struct Source;
  const std::shared_ptr<const Source>& source() const { return source_; }
  void SetSource(std::shared_ptr<const Source> source) { source_ = std::move(source); }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;
  friend class SceneLoader;
  friend class SceneManager;
  GameObject(std::string name, Scene* scene);

  Component* Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void MarkDestroying();
  // Forgets remembered lookups: a component was added, removed or marked for destruction.
  void ComponentsChanged() const {
    lookups_.clear();
    ++Component::stateVersion_;
  }

  // What every frame reads or writes per object comes first, so that the per-frame passes over
  // thousands of objects touch two cache lines of each rather than the whole object.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  Transform transform_{*this};
  // Then what only setup, lookups and messages read.
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
  // One address per type names it in the answers: comparing type_info may compare strings.
  template <class T>
  static constexpr char kLookupKey = 0;
  mutable std::vector<std::pair<const void*, void*>> lookups_;  // GetComponent answers
  static inline unsigned treeVersion_ = 0;
  std::shared_ptr<void> life_;
  std::shared_ptr<const Source> source_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

inline bool Component::IsDestroying() const {
  return destroyed_ || destroying_ || (owner_ && owner_->IsDestroying());
}

}  // namespace engine

#pragma once
// Weak references between objects and components. A handle reads as empty once its target has
// been destroyed (an unloaded scene destroys all its objects), so nothing keeps a raw pointer
// across frames.
#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // Any engine object exposes lifetime(): a token that dies with it.
  Handle(T* target) : ptr_(target) {
    if (target) life_ = target->lifetime();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : ptr_(other.Get()), life_(other.token()) {
    if (!ptr_) life_.reset();
  }

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing an empty handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // Two handles are equal when they name the same live target (or are both empty).
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  const std::weak_ptr<void>& token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine

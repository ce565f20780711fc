#pragma once
// The foundation's scheduler: plain objects that run every frame or every physics step register
// here, and one hidden object kept across scene loads steps them. Delayed actions ride on it.
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace GameFoundation {

class IRunSystem {
 public:
  virtual ~IRunSystem() = default;
  virtual void Run() = 0;
};

class IFixedRunSystem {
 public:
  virtual ~IFixedRunSystem() = default;
  virtual void FixedRun() = 0;
};

// An ordered list stepped by index, where systems may add or remove themselves (or others)
// during a pass: added ones run later in the same pass, removed ones before their turn do not
// run, and removing the current one never skips the next.
template <class System>
class RunList {
 public:
  bool Add(System* s) {
    for (auto* x : items_)
      if (x == s) return false;
    items_.push_back(s);
    return true;
  }
  bool Remove(System* s) {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == s) {
        items_.erase(items_.begin() + static_cast<long>(i));
        if (passing_ && static_cast<long>(i) <= cursor_) --cursor_;
        return true;
      }
    return false;
  }
  template <class Fn>
  void RemoveIf(Fn&& pred) {
    for (size_t i = items_.size(); i-- > 0;)
      if (pred(items_[i])) Remove(items_[i]);
  }
  template <class Fn>
  void Pass(Fn&& call) {
    passing_ = true;
    for (cursor_ = 0; cursor_ < static_cast<long>(items_.size()); ++cursor_) call(items_[cursor_]);
    passing_ = false;
  }
  size_t size() const { return items_.size(); }
  bool Contains(const System* s) const {
    for (auto* x : items_)
      if (x == s) return true;
    return false;
  }
  void Clear() { items_.clear(); }

 private:
  std::vector<System*> items_;
  long cursor_ = 0;
  bool passing_ = false;
};

class RuntimeUpdate : public engine::Component {
 public:
  static void Initialize();
  static void AddRunSystem(IRunSystem* runSystem);
  static void RemoveRunSystem(IRunSystem* runSystem);
  static void AddFixedRunSystem(IFixedRunSystem* fixedRunSystem);
  static void RemoveFixedRunSystem(IFixedRunSystem* fixedUpdateSystem);
  template <class T>
  static void RemoveAllFixedRunSystems() {
    if (fixedRunSystems().size() == 0) return;
    fixedRunSystems().RemoveIf([](IFixedRunSystem* s) { return typeid(*s) == typeid(T); });
    _activeFixedRunSystemCount = static_cast<int>(fixedRunSystems().size());
  }
  // Runs the action once after `delay` seconds of game time; at once for 0 or less.
  static void DelayedAction(float delay, std::function<void()> action);
  // Registers a system the scheduler keeps alive until it is removed (a one-shot process that
  // removes itself when done); it is freed after the pass it was removed in.
  static IRunSystem* Adopt(std::unique_ptr<IRunSystem> runSystem);

  static int activeRunSystemCount() { return _activeRunSystemCount; }
  static int activeFixedRunSystemCount() { return _activeFixedRunSystemCount; }
  static bool IsRunSystemRegistered(const IRunSystem* s) { return runSystems().Contains(s); }
  // Tests start from an empty scheduler.
  static void ResetForTests();

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;

  class DelayProcess : public IRunSystem {
   public:
    DelayProcess(std::function<void()> callback, float dueTime)
        : _callback(std::move(callback)), _delay(dueTime) {}
    void Run() override;

   private:
    std::function<void()> _callback;
    float _delay;
  };

 private:
  static RunList<IRunSystem>& runSystems();
  static RunList<IFixedRunSystem>& fixedRunSystems();
  static inline engine::Handle<RuntimeUpdate> _instance;
  static inline int _activeRunSystemCount = 0;
  static inline int _activeFixedRunSystemCount = 0;
};

}  // namespace GameFoundation

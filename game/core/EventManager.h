#pragma once
// The process-wide event bus: three families, each keyed by one enumeration. Events carry no
// payload; listeners read what they need from the sender's single instance. Dispatch is
// synchronous, in registration order, over the list as it stood when the dispatch began.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "game/core/CoreLibrary.h"

// A receiver and one of its operations. Two listeners are equal when they name the same receiver
// and the same operation, so callers may build a fresh one to stop listening.
class EventListener {
 public:
  // A member operation of an engine object (a component): skipped once its object is destroyed.
  template <class T>
  static EventListener Of(T* receiver, void (T::*operation)()) {
    EventListener l;
    l.receiver_ = receiver;
    l.type_ = std::type_index(typeid(T));
    static_assert(sizeof(operation) <= sizeof(l.operation_));
    std::memcpy(l.operation_.data(), &operation, sizeof(operation));
    if constexpr (requires { receiver->lifetime(); }) {
      l.life_ = receiver->lifetime();
      l.tracksLife_ = true;
    }
    l.call_ = [receiver, operation] { (receiver->*operation)(); };
    return l;
  }
  // A static operation: always called.
  static EventListener Of(void (*operation)());

  bool operator==(const EventListener& o) const {
    return receiver_ == o.receiver_ && type_ == o.type_ && operation_ == o.operation_;
  }
  bool receiverGone() const { return tracksLife_ && life_.expired(); }
  void operator()() const { call_(); }

 private:
  const void* receiver_ = nullptr;
  std::type_index type_ = typeid(void);
  std::array<unsigned char, 16> operation_{};
  std::weak_ptr<void> life_;
  bool tracksLife_ = false;
  std::function<void()> call_;
};

template <class Key>
class EventFamily {
 public:
  static void StartListening(Key eventName, const EventListener& listener) {
    if (!map_) map_.emplace();
    (*map_)[eventName].push_back(listener);
  }
  static void StopListening(Key eventName, const EventListener& listener) {
    if (!map_) return;
    auto it = map_->find(eventName);
    if (it == map_->end()) return;
    std::erase(it->second, listener);
  }
  // Errors raised by a listener are not caught here: they leave the dispatch.
  static void TriggerEvent(Key eventName) {
    // Observed first, also when nobody listens: the trace reads in the order of raising, an
    // event before whatever its listeners go on to raise.
    if (observer_) observer_(eventName);
    if (!map_) return;
    auto it = map_->find(eventName);
    if (it == map_->end()) return;
    const std::vector<EventListener> snapshot = it->second;
    for (const EventListener& l : snapshot) {
      if (l.receiverGone()) continue;
      // A listener removed by an earlier one in this dispatch is still called: the dispatch
      // works on the list as it stood when it began.
      l();
    }
  }
  // The trace and tests watch every raise of the family.
  static void SetObserver(std::function<void(Key)> observer) { observer_ = std::move(observer); }
  static bool hasMap() { return map_.has_value(); }
  static size_t ListenerCount(Key eventName) {
    if (!map_) return 0;
    auto it = map_->find(eventName);
    return it == map_->end() ? 0 : it->second.size();
  }
  // Tests start from a bus that has never been used.
  static void ResetForTests() {
    map_.reset();
    observer_ = nullptr;
  }

 private:
  static inline std::optional<std::map<Key, std::vector<EventListener>>> map_;
  static inline std::function<void(Key)> observer_;
};

class EventManager {
 public:
  using EventsGameState = EventFamily<CoreLibrary::EventGameState>;
  using EventsButtons = EventFamily<CoreLibrary::EventButtons>;
  using EventsPopupWindow = EventFamily<CoreLibrary::EventPopupWindow>;
};

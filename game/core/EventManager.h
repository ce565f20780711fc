#pragma once
// The process-wide event bus: three families, each keyed by one enumeration. Events carry no
// payload; listeners read what they need from the sender's single instance. Dispatch is
// synchronous, in registration order, over the list as it stood when the dispatch began.
//
// Components subscribe through an EventSubscriptions table (see EventSubscriptions.h): it
// removes what it added when cleared or destroyed, so no component writes a StopListening of its
// own. StartListening and StopListening remain for callers that hold no table.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/foundation/CoreLibrary.h"

// A receiver and one of its operations. Two listeners are equal when they name the same receiver
// and the same operation, so callers may build a fresh one to stop listening.
class EventListener {
 public:
  // A member operation of an engine object (a component): skipped once its object is destroyed.
  template <class T>
  static EventListener Of(T* receiver, void (T::*operation)()) {
    EventListener l;
    l.target_ = std::make_shared<MemberTarget<T>>(receiver, operation);
    if constexpr (requires { receiver->lifetime(); }) {
      l.life_ = receiver->lifetime();
      l.tracksLife_ = true;
    }
    return l;
  }
  // A static operation: always called.
  static EventListener Of(void (*operation)());

  bool operator==(const EventListener& o) const {
    return target_ && o.target_ && target_->Same(*o.target_);
  }
  bool receiverGone() const { return tracksLife_ && life_.expired(); }
  void operator()() const { target_->Call(); }

 private:
  // What is called, and how it compares with another listener's: member pointers of different
  // classes never compare equal, so the comparison asks the other side for its own type.
  struct Target {
    virtual ~Target() = default;
    virtual void Call() const = 0;
    virtual bool Same(const Target& other) const = 0;
  };
  template <class T>
  struct MemberTarget final : Target {
    MemberTarget(T* r, void (T::*op)()) : receiver(r), operation(op) {}
    void Call() const override { (receiver->*operation)(); }
    bool Same(const Target& other) const override {
      auto* o = dynamic_cast<const MemberTarget*>(&other);
      return o && o->receiver == receiver && o->operation == operation;
    }
    T* receiver;
    void (T::*operation)();
  };
  struct FunctionTarget final : Target {
    explicit FunctionTarget(void (*op)()) : operation(op) {}
    void Call() const override { operation(); }
    bool Same(const Target& other) const override {
      auto* o = dynamic_cast<const FunctionTarget*>(&other);
      return o && o->operation == operation;
    }
    void (*operation)();
  };

  std::shared_ptr<const Target> target_;
  std::weak_ptr<void> life_;
  bool tracksLife_ = false;
};

// One listener's place on the bus (or on a class-wide listener list): removes exactly that
// registration when reset or destroyed.
class EventConnection {
 public:
  // Removes registration `id` from `list` (a family's key, or a listener list's address).
  using Remove = void (*)(std::uintptr_t list, std::uint64_t id);

  EventConnection() = default;
  EventConnection(Remove remove, std::uintptr_t list, std::uint64_t id)
      : remove_(remove), list_(list), id_(id) {}
  EventConnection(const EventConnection&) = delete;
  EventConnection& operator=(const EventConnection&) = delete;
  EventConnection(EventConnection&& o) noexcept { *this = std::move(o); }
  EventConnection& operator=(EventConnection&& o) noexcept {
    if (this != &o) {
      Reset();
      remove_ = std::exchange(o.remove_, nullptr);
      list_ = o.list_;
      id_ = o.id_;
    }
    return *this;
  }
  ~EventConnection() { Reset(); }

  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove(list_, id_);
  }
  bool connected() const { return remove_ != nullptr; }

 private:
  Remove remove_ = nullptr;
  std::uintptr_t list_ = 0;
  std::uint64_t id_ = 0;
};

template <class Key>
class EventFamily {
 public:
  static void StartListening(Key eventName, const EventListener& listener) {
    Add(eventName, listener);
  }
  // Removes every registration equal to the listener.
  static void StopListening(Key eventName, const EventListener& listener) {
    if (!map_) return;
    auto it = map_->find(eventName);
    if (it == map_->end()) return;
    std::erase_if(it->second, [&](const Entry& e) { return e.listener == listener; });
  }
  // Listens until the returned connection is reset or destroyed.
  [[nodiscard]] static EventConnection Connect(Key eventName, const EventListener& listener) {
    return EventConnection(&RemoveById, static_cast<std::uintptr_t>(eventName),
                           Add(eventName, listener));
  }
  // Errors raised by a listener are not caught here: they leave the dispatch.
  static void TriggerEvent(Key eventName) {
    // Observed first, also when nobody listens: the trace reads in the order of raising, an
    // event before whatever its listeners go on to raise.
    if (observer_) observer_(eventName);
    if (!map_) return;
    auto it = map_->find(eventName);
    if (it == map_->end()) return;
    const std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot) {
      if (e.listener.receiverGone()) continue;
      // A listener removed by an earlier one in this dispatch is still called: the dispatch
      // works on the list as it stood when it began.
      e.listener();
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
  struct Entry {
    EventListener listener;
    std::uint64_t id;
  };
  static std::uint64_t Add(Key eventName, const EventListener& listener) {
    if (!map_) map_.emplace();
    const std::uint64_t id = ++lastId_;
    (*map_)[eventName].push_back({listener, id});
    return id;
  }
  static void RemoveById(std::uintptr_t key, std::uint64_t id) {
    if (!map_) return;
    auto it = map_->find(static_cast<Key>(key));
    if (it == map_->end()) return;
    std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
  }

  static inline std::optional<std::map<Key, std::vector<Entry>>> map_;
  static inline std::function<void(Key)> observer_;
  // Ids stay unique across ResetForTests, so an old connection never removes a new listener.
  static inline std::uint64_t lastId_ = 0;
};

class EventManager {
 public:
  using EventsGameState = EventFamily<CoreLibrary::EventGameState>;
  using EventsButtons = EventFamily<CoreLibrary::EventButtons>;
  using EventsPopupWindow = EventFamily<CoreLibrary::EventPopupWindow>;
};

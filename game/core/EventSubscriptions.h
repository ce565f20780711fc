#pragma once
// The one way a component listens to the bus (and to class-wide listener lists): it fills a table
// in OnEnable and clears it in OnDisable; whatever the table holds is removed when it is cleared
// or destroyed, so a disabled or destroyed component is never left registered. The event's
// enumeration picks the family:
//
//   void Panel::OnEnable() {
//     subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeLanguage, this, &Panel::Redraw)
//         .Listen(CoreLibrary::EventButtons::OnAbortMission, this, &Panel::Close);
//   }
//   void Panel::OnDisable() { subscriptions_.Clear(); }
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/EventManager.h"

class EventSubscriptions {
 public:
  template <class Key, class R, class T>
  EventSubscriptions& Listen(Key eventName, R* receiver, void (T::*operation)()) {
    connections_.push_back(
        EventFamily<Key>::Connect(eventName, EventListener::Of<T>(receiver, operation)));
    return *this;
  }
  template <class Key>
  EventSubscriptions& Listen(Key eventName, void (*operation)()) {
    connections_.push_back(EventFamily<Key>::Connect(eventName, EventListener::Of(operation)));
    return *this;
  }
  // A class-wide listener list of the engine's kind (one that lives as long as the program, such
  // as a component class's static event), for events that carry a payload.
  template <class... Args>
  EventSubscriptions& Listen(engine::Event<Args...>& list,
                             typename engine::Event<Args...>::Listener listener) {
    const auto id = static_cast<std::uint64_t>(list.Add(std::move(listener)));
    connections_.emplace_back(
        [](std::uintptr_t address, std::uint64_t added) {
          auto* event = reinterpret_cast<engine::Event<Args...>*>(address);
          event->Remove(static_cast<typename engine::Event<Args...>::Id>(added));
        },
        reinterpret_cast<std::uintptr_t>(&list), id);
    return *this;
  }
  void Clear() { connections_.clear(); }
  bool empty() const { return connections_.empty(); }

 private:
  std::vector<EventConnection> connections_;
};

#pragma once
// A listener list: add returns an id for remove; listeners added or removed while it is being
// raised take effect from the next raise, and a removed listener is never called afterwards.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id Add(Listener listener) {
    Id id = ++nextId_;
    listeners_.push_back({id, std::move(listener), true});
    return id;
  }
  void Remove(Id id) {
    for (auto& l : listeners_)
      if (l.id == id) l.live = false;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& l : listeners_) l.live = false;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) { Raise(nullptr, args...); }
  // Like Invoke, but a listener that throws is reported through onError and the others still
  // run.
  void InvokeGuarded(const std::function<void(const char* what)>& onError, Args... args) {
    Raise(&onError, args...);
  }
  size_t size() const {
    size_t n = 0;
    for (auto& l : listeners_) n += l.live;
    return n;
  }
  bool empty() const { return size() == 0; }

 private:
  void Raise(const std::function<void(const char*)>* onError, Args... args) {
    struct Depth {
      Event& event;
      explicit Depth(Event& e) : event(e) { ++event.depth_; }
      ~Depth() {
        if (--event.depth_ == 0) event.Compact();
      }
    } depth(*this);
    size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!listeners_[i].live) continue;
      auto fn = listeners_[i].fn;  // a listener may add others and move the vector
      if (!onError) {
        fn(args...);
        continue;
      }
      try {
        fn(args...);
      } catch (const std::exception& e) {
        (*onError)(e.what());
      } catch (...) {
        (*onError)("unknown error");
      }
    }
  }
  struct Entry {
    Id id;
    Listener fn;
    bool live;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.live; });
  }
  std::vector<Entry> listeners_;
  Id nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine

#pragma once
// Asks the processor to start loading memory that a loop reads a few steps later. The per-frame
// passes walk thousands of separately allocated objects; waiting for each in turn made a frame
// slower per object as a scene grew past what the caches hold.
#include <cstddef>
#include <vector>

namespace engine {

inline void PrefetchForRead(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address, 0, 3);
#else
  (void)address;
#endif
}

// The first two cache lines at an address: what the passes read of a component or an object.
inline void PrefetchTwoLines(const void* address) {
  if (!address) return;
  PrefetchForRead(address);
  PrefetchForRead(static_cast<const char*>(address) + 64);
}

// Visits every component of a list (no null entries), loading the ones a few places on, and
// their objects, while it works: a pass that reads a little of thousands of separately
// allocated components waits mostly for memory otherwise. alsoLoad names one more thing the
// visit reads of a component (its body in the physics library, say), loaded with its object.
template <class T, class Visit, class AlsoLoad>
void ForEachLoadingAhead(const std::vector<T*>& list, Visit visit, AlsoLoad alsoLoad) {
  constexpr size_t kAhead = 8;
  size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) PrefetchTwoLines(list[i + kAhead]);
    if (i + kAhead / 2 < count) {
      T& next = *list[i + kAhead / 2];
      PrefetchTwoLines(&next.gameObject());
      PrefetchTwoLines(alsoLoad(next));
    }
    visit(*list[i]);
  }
}

template <class T, class Visit>
void ForEachLoadingAhead(const std::vector<T*>& list, Visit visit) {
  ForEachLoadingAhead(list, visit, [](T&) -> const void* { return nullptr; });
}

}  // namespace engine

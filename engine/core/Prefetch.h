#pragma once
// Asks the processor to start loading memory that a loop reads a few steps later. The per-frame
// passes walk thousands of separately allocated objects; waiting for each in turn made a frame
// slower per object as a scene grew past what the caches hold.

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
  PrefetchForRead(address);
  PrefetchForRead(static_cast<const char*>(address) + 64);
}

}  // namespace engine

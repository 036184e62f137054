#pragma once
// Starts fetching an address into the cache ahead of its use; null is ignored, and an address is
// never read, so a stale one is harmless.

namespace Engine {

inline void Prefetch(const void* address) {
  if (!address) return;
  __builtin_prefetch(address);
  // A loop that only fetches ahead has no effect the compiler must keep: this makes it one.
  asm volatile("" : : "r"(address));
}

}  // namespace Engine

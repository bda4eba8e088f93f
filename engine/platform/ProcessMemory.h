#pragma once
// The process's memory as the system sees it: the resident set now and at its
// peak (the kernel's counters), and the bytes the heap allocator has handed
// out and not taken back. Zero where the system does not say.

#include <cstddef>

namespace engine {

struct ProcessMemory {
  std::size_t residentBytes = 0;
  std::size_t peakResidentBytes = 0;
  std::size_t heapInUseBytes = 0;

  static ProcessMemory Read();

  // Maps every block of kLargeBlockBytes or more on its own, so that freeing it gives it back to the system.
  // By default glibc raises that threshold after the first large block is freed, and later blocks the size of
  // a picture or a screen then come from the heap, where they stay resident once freed. Call once at start,
  // while the process has one thread; no effect where the allocator is not glibc's.
  static constexpr std::size_t kLargeBlockBytes = 256 * 1024;
  static void GiveLargeBlocksBack();
};

}  // namespace engine

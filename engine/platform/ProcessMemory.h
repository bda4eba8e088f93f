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
};

}  // namespace engine

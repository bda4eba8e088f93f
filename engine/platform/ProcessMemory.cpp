#include "engine/platform/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace engine {

ProcessMemory ProcessMemory::Read() {
  ProcessMemory memory;
  // Lines such as "VmHWM:     253840 kB".
  std::ifstream status("/proc/self/status");
  std::string key;
  std::size_t kilobytes = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kilobytes) memory.residentBytes = kilobytes * 1024;
    if (key == "VmHWM:" && status >> kilobytes) memory.peakResidentBytes = kilobytes * 1024;
  }
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  memory.heapInUseBytes = info.uordblks + info.hblkhd;
#endif
  return memory;
}

void ProcessMemory::GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  // A threshold set by hand is kept: glibc no longer moves it (nor the trim threshold) on its own.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
#endif
}

}  // namespace engine

// The process's memory as the report reads it, and large blocks given back to the system once freed: a
// freed screen-sized block leaves the resident set even after an earlier large block was freed (the point
// where glibc's own rule would keep the next ones in the heap).

#include "engine/platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kScreen = 1080 * 1920 * 4;  // one 32-bit picture of a phone's screen
constexpr std::size_t kMB = 1024 * 1024;

// A block written through, so that every page of it is resident. The volatile pointer keeps the compiler
// from leaving out an allocation that is only written and freed.
void* Touched(std::size_t bytes) {
  void* volatile block = std::malloc(bytes);
  if (block) std::memset(block, 0x5a, bytes);
  return block;
}

TEST(ProcessMemoryTest, ReadsTheResidentSetAndItsPeak) {
  const auto memory = engine::ProcessMemory::Read();
  EXPECT_GT(memory.residentBytes, 0u);
  EXPECT_GE(memory.peakResidentBytes, memory.residentBytes);
  EXPECT_GT(memory.heapInUseBytes, 0u);
}

TEST(ProcessMemoryTest, AFreedLargeBlockLeavesTheResidentSet) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only glibc's allocator is tuned";
#endif
  engine::ProcessMemory::GiveLargeBlocksBack();
  std::free(Touched(kScreen));  // glibc by default raises its threshold after this free
  const std::size_t before = engine::ProcessMemory::Read().residentBytes;
  void* block = Touched(kScreen);
  ASSERT_NE(block, nullptr);
  EXPECT_GE(engine::ProcessMemory::Read().residentBytes, before + kScreen - kMB);
  std::free(block);
  EXPECT_LT(engine::ProcessMemory::Read().residentBytes, before + kMB);
}

}  // namespace

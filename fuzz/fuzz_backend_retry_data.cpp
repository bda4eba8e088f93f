// Feeds arbitrary text to the operations backend's RetryData reader.

#include <cstddef>
#include <cstdint>

#include "fuzz/ReaderFuzzCheck.h"
#include "services/backend/BackendJson.h"

using Orvane::Framework::Update::BackendJson;

// Hands the fuzzer's bytes to CheckReader with ReadRetryData as reader and Write as writer. A
// failed check aborts in there, so reaching the return means they held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  catmerge_fuzz::CheckReader(
      data, size,
      [](std::string_view text, std::string& error) { return BackendJson::ReadRetryData(text, error); },
      [](const auto& record) { return BackendJson::Write(record); });
  return 0;
}

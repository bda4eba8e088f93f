// Feeds arbitrary text to the player record's reader. Besides not crashing:
// an unread text says why, and a record that reads is written to a text that
// reads back into the same record (so every save loads again) and writes the
// same text again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/save/PlayerDataJson.h"
#include "fuzz/ReaderFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto record = PlayerDataJson::Read(text, error);
  if (!record) {
    if (error.empty()) catmerge_fuzz::Fail("an unreadable record gave no reason", text);
    return 0;
  }
  std::string writeError;
  const auto written = PlayerDataJson::Write(*record, writeError);
  // A record can hold what no save may write (text that is not UTF-8 read from \u escapes is refused).
  if (!written) return 0;
  std::string again;
  const auto reread = PlayerDataJson::Read(*written, again);
  if (!reread) catmerge_fuzz::Fail("a written record does not read back", *written + " / " + again);
  std::string secondError;
  const auto rewritten = PlayerDataJson::Write(*reread, secondError);
  if (!rewritten || *rewritten != *written)
    catmerge_fuzz::Fail("a written record reads back different", *written);
  return 0;
}

#pragma once
// What every backend reply target checks besides "does not crash": a reply
// that reads is written back to a text that reads again into the same
// record, so a stored copy always survives the next launch; and an unread
// reply says why.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace catmerge_fuzz {

// Stops the run (libFuzzer keeps the input) with a line saying what broke.
[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Read: std::optional<Record>(std::string_view, std::string& error).
template <class Read, class Write>
void CheckReader(const unsigned char* data, std::size_t size, Read read, Write write) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto record = read(text, error);
  if (!record) {
    if (error.empty()) Fail("an unreadable reply gave no reason", text);
    return;
  }
  const std::string written = write(*record);
  std::string again;
  const auto reread = read(written, again);
  if (!reread) Fail("a written record does not read back", written + " / " + again);
  if (!(*reread == *record)) Fail("a written record reads back different", written);
  if (write(*reread) != written) Fail("writing is not stable", written);
}

}  // namespace catmerge_fuzz

// Feeds arbitrary lines to the automation script parser; a line either
// parses or says why not.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ReaderFuzzCheck.h"
#include "game/automation/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    const ScriptLine parsed = ScriptParser::ParseLine(line);
    if (parsed.kind == ScriptLine::Kind::Error && parsed.error.empty())
      catmerge_fuzz::Fail("a refused line gave no reason", line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return 0;
}

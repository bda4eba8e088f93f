// Feeds arbitrary text to the scene-object template parser (the interface
// and field templates of the bundles).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/template/TemplateParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine::TemplateParser::Parse(text, "fuzz");
  return 0;
}

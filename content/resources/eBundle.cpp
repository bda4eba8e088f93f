/*
 * Maps bundle members to names and back through one array in which a member's value is its
 * position, so the array must follow the enumeration's order.
 */
#include "content/resources/eBundle.h"

#include <array>

namespace {

// Indexed by the member's value.
constexpr std::array<std::string_view, kBundleCount> kNames = {
    "None",           "bgm_stage1", "bgm_stage2",  "level", "sound",    "table",   "ui",
    "platform",       "connector",  "box",         "cat",   "cat1",     "cat1_ui", "catsprite",
    "catdecoration",  "itemsprite", "particle",    "plate", "material", "shader",  "background",
    "platformeditor", "element",    "achievement", "photo", "font",     "other",
};

}  // namespace

std::string_view ToName(eBundle bundle) {
  const auto index = static_cast<int>(bundle);
  // Checked before indexing: a cast value such as -1 or 27 gives an empty name instead of reading
  // outside the array.
  if (index < 0 || index >= kBundleCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::optional<eBundle> BundleFromName(std::string_view name) {
  // Starts at 0, so "None" is found too.
  for (int i = 0; i < kBundleCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<eBundle>(i);
  }
  return std::nullopt;
}

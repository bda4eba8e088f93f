/*
 * Converts languages to and from their stored names by searching one small table, so a new
 * language needs an entry here to be both written and read back.
 */
#include "framework/prefs/eLanguage.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<eLanguage, std::string_view>, 4> kNames = {{
    {eLanguage::EN, "EN"},
    {eLanguage::ZH_TW, "ZH_TW"},
    {eLanguage::ZH_CH, "ZH_CH"},
    {eLanguage::JA, "JA"},
}};

}  // namespace

std::string_view ToName(eLanguage language) {
  for (const auto& [member, name] : kNames) {
    if (member == language) return name;
  }
  return {};
}

std::optional<eLanguage> ParseLanguage(std::string_view name) {
  for (const auto& [member, memberName] : kNames) {
    if (memberName == name) return member;
  }
  return std::nullopt;
}

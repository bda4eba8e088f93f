/*
 * Converts connectors to their names and decimal text to connectors; one name table decides for
 * both which numbers belong to the enumeration.
 */
#include "content/tables/eConnector.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// A member missing here would be treated as outside the enumeration by both functions.
constexpr std::array<std::pair<eConnector, std::string_view>, 20> kNames = {{
    {eConnector::None, "None"},           {eConnector::Pillar_1, "Pillar_1"},
    {eConnector::Pillar_2, "Pillar_2"},   {eConnector::Pillar_3, "Pillar_3"},
    {eConnector::Pillar_4, "Pillar_4"},   {eConnector::Pillar_5, "Pillar_5"},
    {eConnector::Pillar_6, "Pillar_6"},   {eConnector::Pillar_7, "Pillar_7"},
    {eConnector::Pillar_8, "Pillar_8"},   {eConnector::Pillar_9, "Pillar_9"},
    {eConnector::Pillar_10, "Pillar_10"}, {eConnector::Pillar_11, "Pillar_11"},
    {eConnector::Pillar_12, "Pillar_12"}, {eConnector::Pillar_13, "Pillar_13"},
    {eConnector::Pillar_14, "Pillar_14"}, {eConnector::Pillar_15, "Pillar_15"},
    {eConnector::Pillar_16, "Pillar_16"}, {eConnector::Pillar_17, "Pillar_17"},
    {eConnector::StairL, "StairL"},       {eConnector::StairR, "StairR"},
}};

}  // namespace

std::string_view ToName(eConnector connector) {
  for (const auto& [member, name] : kNames) {
    if (member == connector) return name;
  }
  return {};
}

std::optional<eConnector> ParseConnectorNumber(std::string_view text) {
  int number = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must use up the whole text: "3x" stops at the x and is refused, as are "" and " 3".
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  const auto connector = static_cast<eConnector>(number);
  // The cast accepts any int, so the name lookup filters out the gap: "18" gives nothing, "21"
  // gives StairL.
  if (ToName(connector).empty()) return std::nullopt;
  return connector;
}

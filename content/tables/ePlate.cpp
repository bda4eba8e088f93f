/*
 * Maps plates to their names and names back to plates by scanning one shared table, so the two
 * directions agree.
 */
#include "content/tables/ePlate.h"

#include <array>
#include <utility>

namespace {

// A new plate needs an entry here and a larger array size; without the entry its name would not
// parse.
constexpr std::array<std::pair<ePlate, std::string_view>, 10> kNames = {{
    {ePlate::Air, "Air"},
    {ePlate::Circle, "Circle"},
    {ePlate::Square, "Square"},
    {ePlate::Fan, "Fan"},
    {ePlate::Hammock, "Hammock"},
    {ePlate::Cage_Square, "Cage_Square"},
    {ePlate::Cage_Circle, "Cage_Circle"},
    {ePlate::Pipe, "Pipe"},
    {ePlate::Nest, "Nest"},
    {ePlate::Swing, "Swing"},
}};

}  // namespace

std::string_view ToName(ePlate plate) {
  for (const auto& [member, name] : kNames) {
    if (member == plate) return name;
  }
  return {};
}

std::optional<ePlate> ParsePlate(std::string_view name) {
  for (const auto& [member, memberName] : kNames) {
    if (memberName == name) return member;
  }
  return std::nullopt;
}

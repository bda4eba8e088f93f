/*
 * Turns an aspect class into its name by searching a fixed table from the top; a value without a
 * row yields an empty view.
 */
#include "content/screen/eDPI.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<eDPI, std::string_view>, 6> kNames = {{
    {eDPI::DPI_4_3, "DPI_4_3"},
    {eDPI::DPI_16_10, "DPI_16_10"},
    {eDPI::DPI_16_9, "DPI_16_9"},
    {eDPI::DPI_18_9, "DPI_18_9"},
    {eDPI::DPI_195_90, "DPI_195_90"},
    {eDPI::DPI_21_9, "DPI_21_9"},
}};

}  // namespace

std::string_view ToName(eDPI dpi) {
  for (const auto& [member, name] : kNames) {
    if (member == dpi) return name;
  }
  return {};
}

/*
 * Turns the compile-time popup list into run-time values and names.
 */
#include "content/ui/eUI.h"

#include "content/ui/aUIAttribute.h"

std::array<eUI, eUICount> AlleUI() {
  std::array<eUI, eUICount> all{};
  // The cast yields only real members because aUIAttribute.h asserts gapless values.
  for (int i = 0; i < eUICount; ++i) all[static_cast<std::size_t>(i)] = static_cast<eUI>(i);
  return all;
}

std::string_view ToName(eUI ui) { return aUIAttribute::Row(ui).member; }

/*
 * Turns an item's level and total count into slider values and a text, which ApplyTo then puts on
 * the widgets. The total is cut down to the progress inside the level with two tables indexed by
 * level.
 */
#include "game/progress/ItemCountDisplay.h"

#include <array>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

constexpr int kMaxLevel = 5;
// For levels 1 to 4: the count at which the level was reached and the draws the next level needs.
constexpr std::array<std::int64_t, kMaxLevel> kLevelStart = {0, 1, 3, 8, 28};
// Start plus need gives the next level's start, as in 3 + 5 = 8 for level 2, so the two tables
// must change together.
constexpr std::array<std::int64_t, kMaxLevel> kLevelNeed = {1, 2, 5, 20, 100};
constexpr float kFullSlider = 100;

}  // namespace

ItemCountDisplay ItemCountDisplay::Of(int level, std::int64_t count) {
  ItemCountDisplay display;
  // Handled before the lookup, because the tables end at index 4.
  if (level == kMaxLevel) {
    display.maxValue = kFullSlider;
    display.value = kFullSlider;
    display.text = "Max";
    return display;
  }
  if (level < 0 || level > kMaxLevel) {
    OVLog::WarnFormat("ItemCountDisplay: level {0} is no item level, shown as level 0", level);
    level = 0;
  }
  const auto index = static_cast<std::size_t>(level);
  // A count of 10 at level 3 gives 10 - 8 = 2, shown as "2/20". The level is the caller's and is
  // not worked out from the count.
  const std::int64_t progress = count - kLevelStart[index];
  display.maxValue = static_cast<float>(kLevelNeed[index]);
  display.value = static_cast<float>(progress);
  display.text = OVLog::Format("{0}/{1}", progress, kLevelNeed[index]);
  return display;
}

void ItemCountDisplay::ApplyTo(engine::UI::Slider* slider, engine::UI::Text* label) const {
  if (slider) {
    // The range is set before the value that belongs to it.
    slider->SetMaxValue(maxValue);
    slider->SetValueWithoutNotify(value);
  }
  if (label) label->SetText(text);
}

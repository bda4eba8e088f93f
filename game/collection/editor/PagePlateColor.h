#pragma once
// The colour page: one button per colour of the colour table, in table
// order, with the items 13010, 13020, ... in that order.

#include <string>
#include <vector>

#include "game/collection/editor/CountingPage.h"

class PagePlateColor : public CountingPage {
 public:
  // The colour ids in table order and the item of each.
  static std::vector<std::string> ColorIds();
  static std::string ItemOfColor(std::size_t index) { return std::to_string(13010 + 10 * index); }

  std::string background_spriteName() const override { return "patterns_2"; }
  bool ActiveTip() const override;
  std::string PageName() const override { return "color"; }

 protected:
  void Initialize() override;
  std::string KeyOfPlatform(const Platform& platform) const override;
  std::string KeyOfItem(const std::string& itemId) const override;
  void Apply(const std::string& itemId) override;
};

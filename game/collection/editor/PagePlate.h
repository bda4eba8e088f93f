#pragma once
// The plate page: one button per plate kind, Circle to Swing (items
// "12010" to "12090").

#include <array>
#include <string>

#include "content/tables/ePlate.h"
#include "game/collection/editor/CountingPage.h"

class PagePlate : public CountingPage {
 public:
  struct PlateItem {
    ePlate plate;
    const char* item;
  };
  // Plate kind -> its item, in list order.
  static constexpr std::array<PlateItem, 9> plates = {{
      {ePlate::Circle, "12010"},
      {ePlate::Square, "12020"},
      {ePlate::Fan, "12030"},
      {ePlate::Hammock, "12040"},
      {ePlate::Cage_Square, "12050"},
      {ePlate::Cage_Circle, "12060"},
      {ePlate::Pipe, "12070"},
      {ePlate::Nest, "12080"},
      {ePlate::Swing, "12090"},
  }};
  // The plate an item stands for (Air for an item that is no plate).
  static ePlate PlateOfItem(const std::string& itemId);

  std::string background_spriteName() const override { return "patterns_1"; }
  std::string PageName() const override { return "plate"; }

 protected:
  void Initialize() override;
  std::string KeyOfPlatform(const Platform& platform) const override;
  std::string KeyOfItem(const std::string& itemId) const override;
  void Apply(const std::string& itemId) override;
};

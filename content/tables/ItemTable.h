#pragma once
// Every item of the game: currencies, power-ups, plates, colours, backgrounds
// and cat parts. `Only` marks one-off items; `Feature` names what an item is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/ItemData.h"
#include "content/tables/TableBase.h"

class ItemTable : public TableBase<ItemData> {
 public:
  ItemTable() = default;
  explicit ItemTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::string LocalName(const std::string& id) const { return Field(id, &ItemData::LocalName); }
  int Stage(const std::string& id) const { return Field(id, &ItemData::Stage); }
  std::uint8_t Rank(const std::string& id) const { return Field(id, &ItemData::Rank); }
  std::string Feature(const std::string& id) const { return Field(id, &ItemData::Feature); }
  // True only for a one-off item (the field equals 1).
  bool Only(const std::string& id) const { return Field(id, &ItemData::Only) == 1; }

  // Ids of the one-off items (`Only` equals 1), in file order.
  std::vector<std::string> OnlyItemList() const;
  // Ids of the items whose `Feature` contains "CatParts", in file order.
  std::vector<std::string> CatPartsItemList() const;
};

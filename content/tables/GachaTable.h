#pragma once
// The entries of all gacha pools, each with its pool number and weight.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/GachaData.h"
#include "content/tables/TableBase.h"

class GachaTable : public TableBase<GachaData> {
 public:
  GachaTable() = default;
  explicit GachaTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::uint8_t Pool(const std::string& id) const { return Field(id, &GachaData::Pool); }
  std::string ItemID(const std::string& id) const { return Field(id, &GachaData::ItemID); }
  int Probability(const std::string& id) const { return Field(id, &GachaData::Probability); }

  // Ids of the entries of the pool, in file order.
  std::vector<std::string> PoolGacha(int pool) const;
};

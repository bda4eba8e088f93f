/*
 * Gives read access by id to the machine rows held by the base class. Each accessor passes the id
 * and a member pointer to Field, so the class adds no state of its own. The five pools are
 * numbered pairs of pool and percent, and a caller has to read both accessors of the same number
 * to get values that belong together.
 */
#pragma once
// The gacha machines: what a draw costs, how many items it gives and from which
// pools, with the share of each pool.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/tables/GachaMachineData.h"
#include "content/tables/TableBase.h"

class GachaMachineTable : public TableBase<GachaMachineData> {
 public:
  GachaMachineTable() = default;
  // Explicit, so that a piece of text cannot turn into a table by implicit conversion.
  explicit GachaMachineTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::string LocalName(const std::string& id) const { return Field(id, &GachaMachineData::LocalName); }
  std::string Icon(const std::string& id) const { return Field(id, &GachaMachineData::Icon); }
  std::string CostItem(const std::string& id) const { return Field(id, &GachaMachineData::CostItem); }
  // The amount of the item named by CostItem; the two are read separately and belong together.
  int CostItemValue(const std::string& id) const { return Field(id, &GachaMachineData::CostItemValue); }
  int Times(const std::string& id) const { return Field(id, &GachaMachineData::Times); }
  // 0 comes back for an absent id and also for a row that leaves the pool out, so the result alone
  // does not tell the two apart.
  std::uint8_t Gacha1Pool(const std::string& id) const { return Field(id, &GachaMachineData::Gacha1Pool); }
  // The percent is returned as stored, without scaling or a check against the other four.
  int Gacha1PoolPercent(const std::string& id) const {
    return Field(id, &GachaMachineData::Gacha1PoolPercent);
  }
  std::uint8_t Gacha2Pool(const std::string& id) const { return Field(id, &GachaMachineData::Gacha2Pool); }
  int Gacha2PoolPercent(const std::string& id) const {
    return Field(id, &GachaMachineData::Gacha2PoolPercent);
  }
  std::uint8_t Gacha3Pool(const std::string& id) const { return Field(id, &GachaMachineData::Gacha3Pool); }
  int Gacha3PoolPercent(const std::string& id) const {
    return Field(id, &GachaMachineData::Gacha3PoolPercent);
  }
  std::uint8_t Gacha4Pool(const std::string& id) const { return Field(id, &GachaMachineData::Gacha4Pool); }
  int Gacha4PoolPercent(const std::string& id) const {
    return Field(id, &GachaMachineData::Gacha4PoolPercent);
  }
  std::uint8_t Gacha5Pool(const std::string& id) const { return Field(id, &GachaMachineData::Gacha5Pool); }
  int Gacha5PoolPercent(const std::string& id) const {
    return Field(id, &GachaMachineData::Gacha5PoolPercent);
  }
  std::string BonusGachaID(const std::string& id) const { return Field(id, &GachaMachineData::BonusGachaID); }
};

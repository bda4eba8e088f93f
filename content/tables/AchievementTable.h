#pragma once
// The achievement chains: one row per rank, linked by `Next`.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/tables/AchievementData.h"
#include "content/tables/TableBase.h"
#include "framework/save/OrderedDictionary.h"

class AchievementTable : public TableBase<AchievementData> {
 public:
  AchievementTable() = default;
  explicit AchievementTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  eAchievementType Type(const std::string& id) const { return Field(id, &AchievementData::Type); }
  std::uint8_t Rank(const std::string& id) const { return Field(id, &AchievementData::Rank); }
  std::string LocalName(const std::string& id) const { return Field(id, &AchievementData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Field(id, &AchievementData::LocalInfo); }
  std::int64_t Times(const std::string& id) const { return Field(id, &AchievementData::Times); }
  std::uint8_t ProfitType(const std::string& id) const { return Field(id, &AchievementData::ProfitType); }
  std::int64_t ProfitValue(const std::string& id) const { return Field(id, &AchievementData::ProfitValue); }
  std::string ItemID(const std::string& id) const { return Field(id, &AchievementData::ItemID); }
  std::string ItemNUm(const std::string& id) const { return Field(id, &AchievementData::ItemNUm); }
  std::string Next(const std::string& id) const { return Field(id, &AchievementData::Next); }

  // A new dictionary of the rows of that rank, in file order.
  OrderedDictionary<std::string, AchievementData> DataRank(int rank) const;
};

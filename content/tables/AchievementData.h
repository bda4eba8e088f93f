#pragma once
// Row record of AchievementTable. One rank of an achievement chain: what is counted, how often, and the
// reward. Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

#include "framework/save/eAchievementType.h"

class TableReader;

struct AchievementData {
  eAchievementType Type{};  // what is counted
  std::uint8_t Rank = 0;
  std::string LocalName;
  std::string LocalInfo;  // text ids
  std::int64_t Times = 0;
  std::uint8_t ProfitType = 0;
  std::int64_t ProfitValue = 0;
  std::string ItemID;
  std::string ItemNUm;
  std::string Next;  // id of the next rank

  friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

// Fills a row from its JSON object; defined with AchievementTable.
void ReadRow(const TableReader& reader, AchievementData& row);

#pragma once
// The sectors of a prize wheel. The table is loaded and readable, but the
// lucky wheel and the ad wheel take their sectors from elsewhere.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/tables/DailyWheelData.h"
#include "content/tables/TableBase.h"

class DailyWheelTable : public TableBase<DailyWheelData> {
 public:
  DailyWheelTable() = default;
  explicit DailyWheelTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::string ItemID(const std::string& id) const { return Field(id, &DailyWheelData::ItemID); }
  int Count(const std::string& id) const { return Field(id, &DailyWheelData::Count); }
  std::uint8_t Area(const std::string& id) const { return Field(id, &DailyWheelData::Area); }
  float Probability(const std::string& id) const { return Field(id, &DailyWheelData::Probability); }
};

#pragma once
// The rewards of the daily login, one row per reward of a login day.

#include <string>
#include <string_view>

#include "content/tables/DailyData.h"
#include "content/tables/TableBase.h"

class DailyTable : public TableBase<DailyData> {
 public:
  DailyTable() = default;
  explicit DailyTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  int Day(const std::string& id) const { return Field(id, &DailyData::Day); }
  std::string ItemID(const std::string& id) const { return Field(id, &DailyData::ItemID); }
  int Count(const std::string& id) const { return Field(id, &DailyData::Count); }
};

#pragma once
// Row record of DailyTable. The reward of one login day.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct DailyData {
  int Day = 0;  // login day 1 to 10
  std::string ItemID;
  int Count = 0;

  friend bool operator==(const DailyData&, const DailyData&) = default;
};

// Fills a row from its JSON object; defined with DailyTable.
void ReadRow(const TableReader& reader, DailyData& row);

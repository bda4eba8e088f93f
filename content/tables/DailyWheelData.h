#pragma once
// Row record of DailyWheelTable. One wheel sector (the wheels do not read this table).
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

class TableReader;

struct DailyWheelData {
  std::string ItemID;
  int Count = 0;
  std::uint8_t Area = 0;
  float Probability = 0.0f;

  friend bool operator==(const DailyWheelData&, const DailyWheelData&) = default;
};

// Fills a row from its JSON object; defined with DailyWheelTable.
void ReadRow(const TableReader& reader, DailyWheelData& row);

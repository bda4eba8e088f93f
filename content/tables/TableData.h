#pragma once
// Row record of ValueTable: the game-wide constants, held by its one row "Common".
// Field names are the JSON member names of the table file; a left-out field is zero.
//
// TableBase has a row dictionary field of the same name, which hides this type
// inside every table class; code there names the record `::TableData`.

#include <cstdint>
#include <string>

class TableReader;

struct TableData {
  int MaxLevel = 0;
  std::int64_t MaxMoney = 0;  // ceiling of any item count
  int OfflineMin = 0;
  int OfflineMax = 0;
  int Gem1GachaCost = 0;
  int Gem10GachaCost = 0;
  int SpeedUpAddSecond = 0;
  int SpeedUpLimitSecond = 0;
  int FreeGachaCDHour = 0;
  int Profit5XAddSecond = 0;
  int NoobPackAddHour = 0;

  friend bool operator==(const TableData&, const TableData&) = default;
};

// Fills a row from its JSON object; defined with ValueTable.
void ReadRow(const TableReader& reader, TableData& row);

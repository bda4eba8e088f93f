#pragma once
// Row record of GachaMachineTable. One gacha machine: its cost, number of draws and the pools it draws from.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

class TableReader;

struct GachaMachineData {
  std::string LocalName;
  std::string Icon;
  std::string CostItem;  // item id
  int CostItemValue = 0;
  int Times = 0;
  std::uint8_t Gacha1Pool = 0;
  int Gacha1PoolPercent = 0;
  std::uint8_t Gacha2Pool = 0;
  int Gacha2PoolPercent = 0;
  std::uint8_t Gacha3Pool = 0;
  int Gacha3PoolPercent = 0;
  std::uint8_t Gacha4Pool = 0;
  int Gacha4PoolPercent = 0;
  std::uint8_t Gacha5Pool = 0;
  int Gacha5PoolPercent = 0;
  std::string BonusGachaID;

  friend bool operator==(const GachaMachineData&, const GachaMachineData&) = default;
};

// Fills a row from its JSON object; defined with GachaMachineTable.
void ReadRow(const TableReader& reader, GachaMachineData& row);

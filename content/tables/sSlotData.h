#pragma once
// Row record of SlotTable. One outcome of a slot draw and its weight.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct sSlotData {
  int TaskID = 0;
  int Parameter = 0;
  int CNumber = 0;  // weight, at least 1

  friend bool operator==(const sSlotData&, const sSlotData&) = default;
};

// Fills a row from its JSON object; defined with SlotTable.
void ReadRow(const TableReader& reader, sSlotData& row);

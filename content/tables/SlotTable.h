#pragma once
// The outcomes of a slot draw (what a gift or rare box holds) with their
// weights `CNumber`. A row whose weight is below 1 cannot take part in a draw:
// it is logged and left out when the table loads. Draws use the engine's
// seedable random source, so a headless run with a given seed draws the same.
// SlotGiftTable and SlotRareTable are the same table read from their own files.

#include <string>
#include <string_view>
#include <vector>

#include "content/tables/TableBase.h"
#include "content/tables/sSlotData.h"

class SlotTable : public TableBase<sSlotData> {
 public:
  SlotTable() = default;
  explicit SlotTable(std::string_view content) : SlotTable(content, "SlotTable") {}

  // One accessor per field: an absent id gives 0 without a log line.
  int TaskID(const std::string& id) const { return Field(id, &sSlotData::TaskID); }
  int Parameter(const std::string& id) const { return Field(id, &sSlotData::Parameter); }
  int CNumber(const std::string& id) const { return Field(id, &sSlotData::CNumber); }

  // Every row `CNumber` times, in random order.
  std::vector<sSlotData> GetRandomList() const;
  // One row picked at random, weighted by `CNumber`; a row of zeros (logged)
  // when the table has no rows.
  sSlotData GetGachaResultData() const;

 protected:
  SlotTable(std::string_view content, std::string tableName);
};

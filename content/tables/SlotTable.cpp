#include "content/tables/SlotTable.h"

#include <cstddef>
#include <utility>

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "engine/core/Random.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

constexpr RowField<sSlotData> kFields[] = {
    {"TaskID", &sSlotData::TaskID},
    {"Parameter", &sSlotData::Parameter},
    {"CNumber", &sSlotData::CNumber},
};

}  // namespace

void ReadRow(const TableReader& reader, sSlotData& row) { reader.ReadFields(row, kFields); }

SlotTable::SlotTable(std::string_view content, std::string tableName)
    : TableBase(content, std::move(tableName)) {
  std::vector<std::string> rejected;
  for (const auto& [id, row] : TableData) {
    if (row.CNumber >= 1) continue;
    OVLog::ErrorFormat(
        "{0}: row \"{1}\" has CNumber {2}, but a slot row needs a weight of at least 1; it is left out",
        TableName(), id, row.CNumber);
    rejected.push_back(id);
  }
  for (const auto& id : rejected) TableData.erase(id);
}

// The working copy counts each row down from its weight, picking uniformly
// among the rows that are left, so every row lands in the result exactly
// `CNumber` times. The picks come from engine::Random rather than a generator
// of its own seeded per call: all randomness of the game goes through that one
// seedable source so that headless runs repeat. The result holds the rows as
// the table has them.
std::vector<sSlotData> SlotTable::GetRandomList() const {
  struct Remaining {
    const sSlotData* row;
    int count;
  };
  std::vector<Remaining> working;
  std::size_t total = 0;
  for (const auto& [id, row] : TableData) {
    working.push_back({&row, row.CNumber});
    total += static_cast<std::size_t>(row.CNumber);
  }
  std::vector<sSlotData> result;
  result.reserve(total);
  while (!working.empty()) {
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(working.size())));
    result.push_back(*working[index].row);
    if (working[index].count == 1) {
      working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      --working[index].count;
    }
  }
  return result;
}

// A uniform pick from the shuffled list is a pick weighted by `CNumber`.
sSlotData SlotTable::GetGachaResultData() const {
  const std::vector<sSlotData> list = GetRandomList();
  if (list.empty()) {
    OVLog::ErrorFormat("{0}: no rows to draw from; the draw gives an empty row", TableName());
    return sSlotData{};
  }
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

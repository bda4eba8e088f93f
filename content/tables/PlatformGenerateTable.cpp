/*
 * Loads the platform rows through the base class, then groups them by level so that PlatformDatas
 * finds a level without scanning the table.
 */
#include "content/tables/PlatformGenerateTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "framework/log/OVLog.h"

namespace {

constexpr RowField<sPlatformGenerate> kFields[] = {
    {"Level", &sPlatformGenerate::Level},     {"LocX", &sPlatformGenerate::LocX},
    {"LocY", &sPlatformGenerate::LocY},       {"PlatformID", &sPlatformGenerate::PlatformID},
    {"ColorID", &sPlatformGenerate::ColorID},
};

}  // namespace

void ReadRow(const TableReader& reader, sPlatformGenerate& row) { reader.ReadFields(row, kFields); }

PlatformGenerateTable::PlatformGenerateTable(std::string_view content)
    : TableBase(content, "PlatformGenerateTable") {
  OrganizeToKeyLevel();
}

void PlatformGenerateTable::OrganizeToKeyLevel() {
  // The first row of a level creates its list. Rows with levels 1, 2, 1 give two rows under 1 and
  // one under 2; their ids are not kept.
  for (const auto& [id, row] : TableData) LevelKeyData[row.Level].push_back(row);
}

// Returns a list of its own to the caller, so changing it leaves the index as it was.
std::vector<sPlatformGenerate> PlatformGenerateTable::PlatformDatas(int level) const {
  const auto it = LevelKeyData.find(level);
  if (it != LevelKeyData.end()) return it->second;
  Orvane::Framework::OVLog::DebugFormat("Not ContainsKey({0})", level);
  return {};
}

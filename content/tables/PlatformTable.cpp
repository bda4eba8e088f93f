/*
 * Describes the platform row to the generic reader and looks up whole rows by key.
 */
#include "content/tables/PlatformTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "framework/log/OVLog.h"

namespace {

// ReadFields fills only the fields listed here; one left out would keep its default without a log
// line.
constexpr RowField<PlatformData> kFields[] = {
    {"PlateID", &PlatformData::PlateID},
    {"Adornment", &PlatformData::Adornment},
};

}  // namespace

void ReadRow(const TableReader& reader, PlatformData& row) { reader.ReadFields(row, kFields); }

PlatformTable::PlatformTable(std::string_view content) : TableBase(content, "PlatformTable") {}

PlatformData PlatformTable::GetData(const std::string& key) const {
  if (const PlatformData* row = Find(key)) return *row;
  Orvane::Framework::OVLog::DebugFormat("not ContainsKey({0}) !!!", key);
  return PlatformData{};
}

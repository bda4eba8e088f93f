/*
 * Loads the colour rows through the base class, then builds a second index from plate colour to id
 * and row. Both lookups by colour search that index, which holds copies of the rows, so a later
 * change to the base rows would not reach it.
 */
#include "content/tables/ColorCodeTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

constexpr RowField<sColorCode> kFields[] = {
    {"HexPlate", &sColorCode::HexPlate},
    {"HexPillar", &sColorCode::HexPillar},
};

}  // namespace

void ReadRow(const TableReader& reader, sColorCode& row) { reader.ReadFields(row, kFields); }

ColorCodeTable::ColorCodeTable(std::string_view content) : TableBase(content, "ColorCodeTable") {
  OrganizeToKeyHex();
}

void ColorCodeTable::OrganizeToKeyHex() {
  for (const auto& [key, row] : TableData) {
    // try_emplace leaves an existing entry untouched: if rows "a" and "b" share a colour and "a"
    // comes first, the entry stays with "a".
    const auto [entry, added] = colorcodes.try_emplace(row.HexPlate, key, row);
    if (!added) {
      OVLog::ErrorFormat("{0}: rows \"{1}\" and \"{2}\" have the same HexPlate \"{3}\"; \"{1}\" is kept",
                         TableName(), entry->second.first, key, row.HexPlate);
    }
  }
}

sColorCode ColorCodeTable::Default() const { return Data(std::string(DefaultKey)); }

sColorCode ColorCodeTable::ColorCode(const std::string& hexPlate) const {
  const auto it = colorcodes.find(hexPlate);
  if (it != colorcodes.end()) return it->second.second;
  OVLog::DebugFormat("{0} is not in Key", hexPlate);
  return Default();
}

std::string ColorCodeTable::Key(const std::string& hexPlate) const {
  const auto it = colorcodes.find(hexPlate);
  if (it != colorcodes.end()) return it->second.first;
  OVLog::DebugFormat("{0} is not in Key", hexPlate);
  // The name is returned without looking the row up.
  return std::string(DefaultKey);
}

/*
 * Reads the nested connector file in two passes. The constructor first stores it in `data` as
 * text, then OrganizeToKeyPair turns the plate texts into numbers and fills `pairs`, which is what
 * GetConnectors searches. Problems in the entries are found in the second pass, so `data` still
 * holds the entries that `pairs` leaves out.
 */
#include "content/tables/ConnectorTable.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "content/tables/TableReader.h"
#include "content/tables/eConnector.h"
#include "content/tables/ePlate.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

namespace {

// A plate by its member name, or any decimal number.
std::optional<int> PlateNumber(std::string_view text) {
  if (const auto plate = ParsePlate(text)) return static_cast<int>(*plate);
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so "12a" yields 12 but fails the
  // end check. A number too large for int fails the error check.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::string PairText(int first, int second) { return OVLog::Format("[{0}, {1}]", first, second); }

}  // namespace

// The base gets an empty object so that its own row dictionary stays empty;
// the nested format is read here.
ConnectorTable::ConnectorTable(std::string_view content, std::string tableName)
    : TableBase(std::string_view("{}"), std::move(tableName)) {
  TableReader::ForEachRow(TableName(), content, [this](const std::string& plate, const TableReader& row) {
    auto& connectors = data[plate];
    for (const auto& other : row.MemberNames()) {
      std::string connector;
      row.Read(other, connector);
      connectors.insert_or_assign(other, connector);
    }
  });
  // Has to follow the read, as it works from the filled `data`.
  OrganizeToKeyPair();
}

void ConnectorTable::OrganizeToKeyPair() {
  for (const auto& [firstName, connectors] : data) {
    const auto first = PlateNumber(firstName);
    if (!first) {
      OVLog::ErrorFormat("{0}: \"{1}\" is no plate name or number; its connectors are left out", TableName(),
                         firstName);
      continue;
    }
    for (const auto& [secondName, connector] : connectors) {
      const auto second = PlateNumber(secondName);
      if (!second) {
        OVLog::ErrorFormat("{0}: \"{1}\" (under \"{2}\") is no plate name or number; it is left out",
                           TableName(), secondName, firstName);
        continue;
      }
      const std::string pair = PairText(*first, *second);
      // Only the outcome of the parse is used; the pair keeps the text as it was read.
      if (!ParseConnectorNumber(connector)) {
        OVLog::ErrorFormat(
            "{0}: the connector of {1} is \"{2}\", which is no eConnector number; it is left out",
            TableName(), pair, connector);
        continue;
      }
      // The key holds numbers, so a plate written once by name and once by its number meets itself
      // here as a repeated pair.
      const auto [entry, added] = pairs.try_emplace({*first, *second}, connector);
      if (!added) {
        OVLog::ErrorFormat(
            "{0}: the pair {1} appears twice (\"{2}\" / \"{3}\"); the first connector \"{4}\" is kept",
            TableName(), pair, firstName, secondName, entry->second);
      }
    }
  }
}

std::string ConnectorTable::GetConnectors(int plateID_1, int plateID_2) const {
  const auto it = pairs.find({plateID_1, plateID_2});
  if (it != pairs.end()) return it->second;
  // A pair that was left out while loading ends here too, just like one the file never had.
  OVLog::DebugFormat("not ContainsKey({0})", PairText(plateID_1, plateID_2));
  return {};
}

#pragma once
// Which connector (pillar or stair) joins two platforms, by the plates of the
// two. The file is an object from plate name to an object from plate name to
// an `eConnector` number as text; plates are named by their `ePlate` member
// name or by their number. `data` is the file as read; `pairs` maps the
// ordered pair of plate numbers to the connector text, so (a, b) and (b, a)
// are separate entries. Problems of the file (an unknown plate, a text that is
// no connector number, the same pair twice) are logged with the table's name;
// such an entry is left out, and of a repeated pair the first one is kept.
//
// StairLTable, StairRTable and PillarDownTable are this table read from their
// own files.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "content/tables/ConnectorChart.h"
#include "content/tables/TableBase.h"
#include "framework/save/OrderedDictionary.h"

class ConnectorTable : public TableBase<ConnectorChart> {
 public:
  ConnectorTable() = default;
  explicit ConnectorTable(std::string_view content) : ConnectorTable(content, "ConnectorTable") {}

  // The connector text of the ordered pair; otherwise a debug line and "".
  std::string GetConnectors(int plateID_1, int plateID_2) const;
  // The outer plates of the chart (its rows are plate names, not records).
  std::size_t RowCount() const override { return data.size(); }

  // Outer plate name to (inner plate name to connector text), in file order.
  OrderedDictionary<std::string, OrderedDictionary<std::string, std::string>> data;
  // (first plate number, second plate number) to connector text.
  std::map<std::pair<int, int>, std::string> pairs;

 protected:
  ConnectorTable(std::string_view content, std::string tableName);

 private:
  void OrganizeToKeyPair();
};

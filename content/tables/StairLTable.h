#pragma once
// The stairs between diagonal neighbours whose upper platform is up and to the
// right of the lower one, by (upper plate, lower plate): a connector table
// read from its own file; see ConnectorTable.

#include <string_view>

#include "content/tables/ConnectorTable.h"

class StairLTable : public ConnectorTable {
 public:
  StairLTable() = default;
  explicit StairLTable(std::string_view content) : ConnectorTable(content, "StairLTable") {}
};

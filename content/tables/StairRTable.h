#pragma once
// The stairs between diagonal neighbours whose upper platform is up and to the
// left of the lower one, by (upper plate, lower plate): a connector table read
// from its own file; see ConnectorTable.

#include <string_view>

#include "content/tables/ConnectorTable.h"

class StairRTable : public ConnectorTable {
 public:
  StairRTable() = default;
  explicit StairRTable(std::string_view content) : ConnectorTable(content, "StairRTable") {}
};

#pragma once
// The pillars between a platform and the one straight below it, by (upper
// plate, lower plate): a connector table read from its own file; see
// ConnectorTable.

#include <string_view>

#include "content/tables/ConnectorTable.h"

class PillarDownTable : public ConnectorTable {
 public:
  PillarDownTable() = default;
  explicit PillarDownTable(std::string_view content) : ConnectorTable(content, "PillarDownTable") {}
};

#pragma once
// The plate kinds (row key: the plate id as decimal text) with the number of
// sprites each is drawn with.

#include <string>
#include <string_view>

#include "content/tables/TableBase.h"
#include "content/tables/sPlateData.h"

class PlateTable : public TableBase<sPlateData> {
 public:
  PlateTable() = default;
  explicit PlateTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::string Name(const std::string& id) const { return Field(id, &sPlateData::Name); }
  int SpriteCount(const std::string& id) const { return Field(id, &sPlateData::SpriteCount); }
};

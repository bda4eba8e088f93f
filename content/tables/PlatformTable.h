#pragma once
// The platform kinds a new platform can be: its plate and adornment.

#include <string>
#include <string_view>

#include "content/tables/PlatformData.h"
#include "content/tables/TableBase.h"

class PlatformTable : public TableBase<PlatformData> {
 public:
  PlatformTable() = default;
  explicit PlatformTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  int PlateID(const std::string& id) const { return Field(id, &PlatformData::PlateID); }
  std::string Adornment(const std::string& id) const { return Field(id, &PlatformData::Adornment); }

  // The row; for an absent key a debug line and a row of zeros.
  PlatformData GetData(const std::string& key) const;
};

#pragma once
// Row record of PlatformTable. The plate and adornment a new platform gets.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct PlatformData {
  int PlateID = 0;
  std::string Adornment;  // '+'-separated adornment flags

  friend bool operator==(const PlatformData&, const PlatformData&) = default;
};

// Fills a row from its JSON object; defined with PlatformTable.
void ReadRow(const TableReader& reader, PlatformData& row);

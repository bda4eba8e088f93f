#pragma once
// Row record of PlateTable. One plate kind and how many sprites it is drawn with.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct sPlateData {
  std::string Name;
  int SpriteCount = 0;

  friend bool operator==(const sPlateData&, const sPlateData&) = default;
};

// Fills a row from its JSON object; defined with PlateTable.
void ReadRow(const TableReader& reader, sPlateData& row);

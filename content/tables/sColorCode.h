#pragma once
// Row record of ColorCodeTable. A colour pair of platforms, as hexadecimal RRGGBB or RRGGBBAA texts.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct sColorCode {
  std::string HexPlate;   // plate colour
  std::string HexPillar;  // pillar colour

  friend bool operator==(const sColorCode&, const sColorCode&) = default;
};

// Fills a row from its JSON object; defined with ColorCodeTable.
void ReadRow(const TableReader& reader, sColorCode& row);

#pragma once
// Row record of ExpTable. The experience a player level needs before the next level.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct ExpData {
  int Exp = 0;  // experience needed to leave the level

  friend bool operator==(const ExpData&, const ExpData&) = default;
};

// Fills a row from its JSON object; defined with ExpTable.
void ReadRow(const TableReader& reader, ExpData& row);

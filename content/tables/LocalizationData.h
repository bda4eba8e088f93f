#pragma once
// Row record of LocalizationTable. One text in each language of the game.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct LocalizationData {
  std::string EN;
  std::string ZH_TW;
  std::string ZH_CH;
  std::string JA;

  friend bool operator==(const LocalizationData&, const LocalizationData&) = default;
};

// Fills a row from its JSON object; defined with LocalizationTable.
void ReadRow(const TableReader& reader, LocalizationData& row);

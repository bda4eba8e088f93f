#pragma once
// Row record of PlatformGenerateTable. One platform the tower gains at a player level.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <string>

class TableReader;

struct sPlatformGenerate {
  int Level = 0;  // the player level whose platform this is
  int LocX = 0;   // grid position
  int LocY = 0;
  std::string PlatformID;  // row of the platform table
  std::string ColorID;     // not read by the game

  friend bool operator==(const sPlatformGenerate&, const sPlatformGenerate&) = default;
};

// Fills a row from its JSON object; defined with PlatformGenerateTable.
void ReadRow(const TableReader& reader, sPlatformGenerate& row);

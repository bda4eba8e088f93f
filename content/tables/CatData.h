#pragma once
// Row record of CatTable. One cat kind: its assets, texts, place in the merge chain, income and price.
// Field names are the JSON member names of the table file; a left-out field is zero.

#include <cstdint>
#include <string>

class TableReader;

struct CatData {
  std::string Asset;      // animation and sprite asset name
  std::string LocalName;  // text id of the name
  std::string LocalInfo;  // text id of the description
  int Stage = 0;
  int Level = 0;
  std::string Next;         // the cat made by merging two of this one
  int Exp = 0;              // experience granted by a merge
  std::int64_t Profit = 0;  // base income
  std::int64_t Cost = 0;    // base coin price
  std::string Decoration1;  // decoration item ids
  std::string Decoration2;
  std::string Decoration3;
  std::string Photo;

  friend bool operator==(const CatData&, const CatData&) = default;
};

// Fills a row from its JSON object; defined with CatTable.
void ReadRow(const TableReader& reader, CatData& row);

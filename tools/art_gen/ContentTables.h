#pragma once
// The few content tables the art depends on, read from the table folder: the
// cats (which figures, pictures and decorations exist), the items (which
// icons), the plates (which plate pictures) and the achievements (which
// trophy ranks). A table that does not read is reported and left empty, so
// the generator still makes every fixed asset.

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct CatRow {
  std::string id, asset, photo;
  int stage = 0, level = 0;
  std::string decorations[3];
};

struct ItemRow {
  std::string id, feature;
  int rank = 0;
};

struct PlateRow {
  int id = 0;
  std::string name;
  int spriteCount = 0;
};

struct ColorRow {
  std::string id, hexPlate;
};

struct ContentTables {
  std::vector<CatRow> cats;      // by stage, then level
  std::vector<ItemRow> items;    // by numeric id
  std::vector<PlateRow> plates;  // by id
  std::vector<int> trophyRanks;  // distinct achievement ranks, ascending
  std::vector<ColorRow> colors;  // in table order (the colour items follow it)
  bool ok = true;

  static ContentTables Read(const std::filesystem::path& folder);
  const CatRow* CatWearing(const std::string& itemId) const;
};

}  // namespace art

#pragma once
// Every cat kind of every stage. Cats of a stage form a merge chain ordered by
// `Level` and linked by `Next`. The lookups scan the rows in file order, so
// "first" means first in the file; the table is small enough for that.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/CatData.h"
#include "content/tables/TableBase.h"

class CatTable : public TableBase<CatData> {
 public:
  CatTable() = default;
  explicit CatTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  std::string Asset(const std::string& id) const { return Field(id, &CatData::Asset); }
  std::string LocalName(const std::string& id) const { return Field(id, &CatData::LocalName); }
  std::string LocalInfo(const std::string& id) const { return Field(id, &CatData::LocalInfo); }
  int Stage(const std::string& id) const { return Field(id, &CatData::Stage); }
  int Level(const std::string& id) const { return Field(id, &CatData::Level); }
  std::string Next(const std::string& id) const { return Field(id, &CatData::Next); }
  int Exp(const std::string& id) const { return Field(id, &CatData::Exp); }
  std::int64_t Profit(const std::string& id) const { return Field(id, &CatData::Profit); }
  std::int64_t Cost(const std::string& id) const { return Field(id, &CatData::Cost); }
  std::string Decoration1(const std::string& id) const { return Field(id, &CatData::Decoration1); }
  std::string Decoration2(const std::string& id) const { return Field(id, &CatData::Decoration2); }
  std::string Decoration3(const std::string& id) const { return Field(id, &CatData::Decoration3); }
  std::string Photo(const std::string& id) const { return Field(id, &CatData::Photo); }

  // Ids of all cats of the stage.
  std::vector<std::string> StageCatList(int stage) const;
  // The first cat of the stage with level 1; nothing when the stage has none.
  std::optional<std::string> Stage1stCat(int stage) const;
  // The first cat of the stage with that level; nothing when there is none.
  std::optional<std::string> LevelToID(int stage, int level) const;
  // The highest level among the stage's cats; 0 for a stage without cats.
  int MaxLevel(int stage) const;
  // The first cat that wears the decoration in any of its three slots.
  std::optional<std::string> DecorationToID(const std::string& decorationID) const;
};

/*
 * Binds the JSON member names to the fields of a cat row and answers lookups from stage, level or
 * decoration back to cat ids. Each lookup scans TableData from the start, as no index is kept.
 * Where several rows fit, the lookups for a single id return the first.
 */
#include "content/tables/CatTable.h"

#include <algorithm>

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<CatData> kFields[] = {
    {"Asset", &CatData::Asset},
    {"LocalName", &CatData::LocalName},
    {"LocalInfo", &CatData::LocalInfo},
    {"Stage", &CatData::Stage},
    {"Level", &CatData::Level},
    {"Next", &CatData::Next},
    {"Exp", &CatData::Exp},
    {"Profit", &CatData::Profit},
    {"Cost", &CatData::Cost},
    {"Decoration1", &CatData::Decoration1},
    {"Decoration2", &CatData::Decoration2},
    {"Decoration3", &CatData::Decoration3},
    {"Photo", &CatData::Photo},
};

}  // namespace

void ReadRow(const TableReader& reader, CatData& row) { reader.ReadFields(row, kFields); }

CatTable::CatTable(std::string_view content) : TableBase(content, "CatTable") {}

std::vector<std::string> CatTable::StageCatList(int stage) const {
  std::vector<std::string> ids;
  for (const auto& [id, cat] : TableData) {
    if (cat.Stage == stage) ids.push_back(id);
  }
  return ids;
}

std::optional<std::string> CatTable::Stage1stCat(int stage) const { return LevelToID(stage, 1); }

// The level must match exactly: a gap in a stage's levels gives nullopt, not the nearest cat.
std::optional<std::string> CatTable::LevelToID(int stage, int level) const {
  for (const auto& [id, cat] : TableData) {
    if (cat.Stage == stage && cat.Level == level) return id;
  }
  return std::nullopt;
}

int CatTable::MaxLevel(int stage) const {
  int highest = 0;
  bool any = false;
  for (const auto& [id, cat] : TableData) {
    if (cat.Stage != stage) continue;
    // The first row of the stage sets the maximum outright, so the starting 0 never competes with
    // real levels: 3, 7, 5 gives 3, 7, 7. A stage without rows returns 0.
    highest = any ? std::max(highest, cat.Level) : cat.Level;
    any = true;
  }
  return highest;
}

std::optional<std::string> CatTable::DecorationToID(const std::string& decorationID) const {
  for (const auto& [id, cat] : TableData) {
    if (cat.Decoration1 == decorationID || cat.Decoration2 == decorationID || cat.Decoration3 == decorationID)
      return id;
  }
  return std::nullopt;
}

/*
 * Loads the items through the base class and builds two filtered id lists, each by a fresh scan of
 * all rows.
 */
#include "content/tables/ItemTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<ItemData> kFields[] = {
    {"LocalName", &ItemData::LocalName}, {"Stage", &ItemData::Stage}, {"Rank", &ItemData::Rank},
    {"Feature", &ItemData::Feature},     {"Only", &ItemData::Only},
};

}  // namespace

void ReadRow(const TableReader& reader, ItemData& row) { reader.ReadFields(row, kFields); }

ItemTable::ItemTable(std::string_view content) : TableBase(content, "ItemTable") {}

std::vector<std::string> ItemTable::OnlyItemList() const {
  std::vector<std::string> ids;
  for (const auto& [id, item] : TableData) {
    // Tests for exactly 1, as the accessor Only does, so both agree on every row.
    if (item.Only == 1) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> ItemTable::CatPartsItemList() const {
  std::vector<std::string> ids;
  for (const auto& [id, item] : TableData) {
    // The search is case-sensitive and accepts any position: "MyCatParts2" counts, "catparts" does
    // not.
    if (item.Feature.find("CatParts") != std::string::npos) ids.push_back(id);
  }
  return ids;
}

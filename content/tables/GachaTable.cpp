/*
 * Loads the gacha entries through the base class and picks out those of one pool by scanning all
 * rows on each call.
 */
#include "content/tables/GachaTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<GachaData> kFields[] = {
    {"Pool", &GachaData::Pool},
    {"ItemID", &GachaData::ItemID},
    {"Probability", &GachaData::Probability},
};

}  // namespace

void ReadRow(const TableReader& reader, GachaData& row) { reader.ReadFields(row, kFields); }

GachaTable::GachaTable(std::string_view content) : TableBase(content, "GachaTable") {}

std::vector<std::string> GachaTable::PoolGacha(int pool) const {
  std::vector<std::string> ids;
  for (const auto& [id, entry] : TableData) {
    // The 8-bit pool is widened to int, so a number outside 0 to 255 matches no entry.
    if (entry.Pool == pool) ids.push_back(id);
  }
  return ids;
}

/*
 * Binds the JSON member names to the fields of a row and selects the rows of one rank by a full
 * scan.
 */
#include "content/tables/AchievementTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<AchievementData> kFields[] = {
    {"Type", &AchievementData::Type},
    {"Rank", &AchievementData::Rank},
    {"LocalName", &AchievementData::LocalName},
    {"LocalInfo", &AchievementData::LocalInfo},
    {"Times", &AchievementData::Times},
    {"ProfitType", &AchievementData::ProfitType},
    {"ProfitValue", &AchievementData::ProfitValue},
    {"ItemID", &AchievementData::ItemID},
    {"ItemNUm", &AchievementData::ItemNUm},
    {"Next", &AchievementData::Next},
};

}  // namespace

void ReadRow(const TableReader& reader, AchievementData& row) { reader.ReadFields(row, kFields); }

AchievementTable::AchievementTable(std::string_view content) : TableBase(content, "AchievementTable") {}

// The rows are copied, so changing the result leaves the table alone. The stored rank is one
// unsigned byte compared as int, so a rank outside 0 to 255 gives an empty dictionary.
OrderedDictionary<std::string, AchievementData> AchievementTable::DataRank(int rank) const {
  OrderedDictionary<std::string, AchievementData> rows;
  for (const auto& [id, achievement] : TableData) {
    if (achievement.Rank == rank) rows.insert_or_assign(id, achievement);
  }
  return rows;
}

/*
 * Loads the constants table and copies its one row into a member, so that the properties need no
 * lookup by key.
 */
#include "content/tables/ValueTable.h"

#include <string>

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"
#include "framework/log/OVLog.h"

namespace {

// A new constant needs an entry here besides its record field and accessor; without the entry it
// reads 0 and nothing is logged.
constexpr RowField<::TableData> kFields[] = {
    {"MaxLevel", &::TableData::MaxLevel},
    {"MaxMoney", &::TableData::MaxMoney},
    {"OfflineMin", &::TableData::OfflineMin},
    {"OfflineMax", &::TableData::OfflineMax},
    {"Gem1GachaCost", &::TableData::Gem1GachaCost},
    {"Gem10GachaCost", &::TableData::Gem10GachaCost},
    {"SpeedUpAddSecond", &::TableData::SpeedUpAddSecond},
    {"SpeedUpLimitSecond", &::TableData::SpeedUpLimitSecond},
    {"FreeGachaCDHour", &::TableData::FreeGachaCDHour},
    {"Profit5XAddSecond", &::TableData::Profit5XAddSecond},
    {"NoobPackAddHour", &::TableData::NoobPackAddHour},
};

}  // namespace

void ReadRow(const TableReader& reader, ::TableData& row) { reader.ReadFields(row, kFields); }

ValueTable::ValueTable(std::string_view content) : TableBase(content, "ValueTable") {
  // Every property reads this row, so a missing row is reported here once
  // rather than on every read.
  if (const ::TableData* row = Find(std::string(Common))) {
    // A copy, so the properties do not depend on the row dictionary; when the row is missing,
    // common_ keeps the zeros it was initialised with.
    common_ = *row;
  } else {
    Orvane::Framework::OVLog::ErrorFormat("{0}: the row \"{1}\" is missing; every value of the table reads 0",
                                          TableName(), Common);
  }
}

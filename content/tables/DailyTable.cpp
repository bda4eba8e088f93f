/*
 * Ties the JSON members of a daily reward to its row fields; ReadRow fills a row from that list.
 */
#include "content/tables/DailyTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<DailyData> kFields[] = {
    {"Day", &DailyData::Day},
    {"ItemID", &DailyData::ItemID},
    {"Count", &DailyData::Count},
};

}  // namespace

void ReadRow(const TableReader& reader, DailyData& row) { reader.ReadFields(row, kFields); }

DailyTable::DailyTable(std::string_view content) : TableBase(content, "DailyTable") {}

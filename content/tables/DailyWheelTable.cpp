/*
 * Ties the JSON members of a wheel sector to its row fields, whose types range from text to float;
 * ReadRow fills a row from that list.
 */
#include "content/tables/DailyWheelTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<DailyWheelData> kFields[] = {
    {"ItemID", &DailyWheelData::ItemID},
    {"Count", &DailyWheelData::Count},
    {"Area", &DailyWheelData::Area},
    {"Probability", &DailyWheelData::Probability},
};

}  // namespace

void ReadRow(const TableReader& reader, DailyWheelData& row) { reader.ReadFields(row, kFields); }

DailyWheelTable::DailyWheelTable(std::string_view content) : TableBase(content, "DailyWheelTable") {}

/*
 * Ties the JSON members of a plate kind to its row fields; ReadRow fills a row from that list.
 */
#include "content/tables/PlateTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<sPlateData> kFields[] = {
    {"Name", &sPlateData::Name},
    {"SpriteCount", &sPlateData::SpriteCount},
};

}  // namespace

void ReadRow(const TableReader& reader, sPlateData& row) { reader.ReadFields(row, kFields); }

PlateTable::PlateTable(std::string_view content) : TableBase(content, "PlateTable") {}

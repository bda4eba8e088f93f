/*
 * Fills an experience row from its single JSON member and hands the table text to the base class.
 */
#include "content/tables/ExpTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

constexpr RowField<ExpData> kFields[] = {
    {"Exp", &ExpData::Exp},
};

}  // namespace

void ReadRow(const TableReader& reader, ExpData& row) { reader.ReadFields(row, kFields); }

ExpTable::ExpTable(std::string_view content) : TableBase(content, "ExpTable") {}

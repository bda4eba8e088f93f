/*
 * Ties the JSON members of a gacha machine to its row fields; ReadRow fills a row from that list,
 * and the constructor hands the text and the table name to the base.
 */
#include "content/tables/GachaMachineTable.h"

#include "content/tables/RowField.h"
#include "content/tables/TableReader.h"

namespace {

// The member pointer decides the type that is read: pool numbers are 8-bit, percents are int. A
// field added to the struct needs an entry here as well, or it keeps its default.
constexpr RowField<GachaMachineData> kFields[] = {
    {"LocalName", &GachaMachineData::LocalName},
    {"Icon", &GachaMachineData::Icon},
    {"CostItem", &GachaMachineData::CostItem},
    {"CostItemValue", &GachaMachineData::CostItemValue},
    {"Times", &GachaMachineData::Times},
    {"Gacha1Pool", &GachaMachineData::Gacha1Pool},
    {"Gacha1PoolPercent", &GachaMachineData::Gacha1PoolPercent},
    {"Gacha2Pool", &GachaMachineData::Gacha2Pool},
    {"Gacha2PoolPercent", &GachaMachineData::Gacha2PoolPercent},
    {"Gacha3Pool", &GachaMachineData::Gacha3Pool},
    {"Gacha3PoolPercent", &GachaMachineData::Gacha3PoolPercent},
    {"Gacha4Pool", &GachaMachineData::Gacha4Pool},
    {"Gacha4PoolPercent", &GachaMachineData::Gacha4PoolPercent},
    {"Gacha5Pool", &GachaMachineData::Gacha5Pool},
    {"Gacha5PoolPercent", &GachaMachineData::Gacha5PoolPercent},
    {"BonusGachaID", &GachaMachineData::BonusGachaID},
};

}  // namespace

void ReadRow(const TableReader& reader, GachaMachineData& row) { reader.ReadFields(row, kFields); }

GachaMachineTable::GachaMachineTable(std::string_view content) : TableBase(content, "GachaMachineTable") {}

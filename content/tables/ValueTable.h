#pragma once
// The game-wide constants: the one row "Common" of the value table, offered as
// read-only properties. The row is taken once when the table is created; a
// file without it is logged once as an error and every property reads 0.
//
// The row record is the global type `TableData`, which the inherited row
// dictionary of the same name hides inside this class; hence `::TableData`.

#include <cstdint>
#include <string_view>

#include "content/tables/TableBase.h"
#include "content/tables/TableData.h"

class ValueTable : public TableBase<::TableData> {
 public:
  static constexpr std::string_view Common = "Common";

  ValueTable() = default;
  explicit ValueTable(std::string_view content);

  int MaxLevel() const { return common_.MaxLevel; }
  // Ceiling of any item count.
  std::int64_t MaxMoney() const { return common_.MaxMoney; }
  int OfflineMin() const { return common_.OfflineMin; }
  int OfflineMax() const { return common_.OfflineMax; }
  int Gem1GachaCost() const { return common_.Gem1GachaCost; }
  int Gem10GachaCost() const { return common_.Gem10GachaCost; }
  int SpeedUpAddSecond() const { return common_.SpeedUpAddSecond; }
  int SpeedUpLimitSecond() const { return common_.SpeedUpLimitSecond; }
  int FreeGachaCDHour() const { return common_.FreeGachaCDHour; }
  int Profit5XAddSecond() const { return common_.Profit5XAddSecond; }
  int NoobPackAddHour() const { return common_.NoobPackAddHour; }

 private:
  ::TableData common_{};
};

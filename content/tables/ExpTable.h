#pragma once
// The experience each player level needs (row key: the level as decimal text).

#include <string>
#include <string_view>

#include "content/tables/ExpData.h"
#include "content/tables/TableBase.h"

class ExpTable : public TableBase<ExpData> {
 public:
  ExpTable() = default;
  explicit ExpTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  int Exp(const std::string& id) const { return Field(id, &ExpData::Exp); }
};

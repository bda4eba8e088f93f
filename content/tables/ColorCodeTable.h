#pragma once
// The platform colour pairs, keyed by colour id, with the row "default" as the
// fallback. The rows are also indexed by their plate colour (`colorcodes`),
// which must be unique: a repeated `HexPlate` is logged and the first row with
// it keeps the index entry.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "content/tables/TableBase.h"
#include "content/tables/sColorCode.h"

class ColorCodeTable : public TableBase<sColorCode> {
 public:
  static constexpr std::string_view DefaultKey = "default";

  ColorCodeTable() = default;
  explicit ColorCodeTable(std::string_view content);

  // One accessor per field: an absent id gives "" without a log line.
  std::string HexPlate(const std::string& id) const { return Field(id, &sColorCode::HexPlate); }
  std::string HexPillar(const std::string& id) const { return Field(id, &sColorCode::HexPillar); }

  // The row "default" (the table file must provide it).
  sColorCode Default() const;
  // The row with that plate colour; otherwise a debug line and the "default" row.
  sColorCode ColorCode(const std::string& hexPlate) const;
  // The colour id of the row with that plate colour; otherwise a debug line and "default".
  std::string Key(const std::string& hexPlate) const;

  // Plate colour to (colour id, row); read-only after construction.
  std::map<std::string, std::pair<std::string, sColorCode>> colorcodes;

 private:
  void OrganizeToKeyHex();
};

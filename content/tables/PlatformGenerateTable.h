#pragma once
// Which platforms the tower gains at each player level and where. The rows are
// also indexed by level (`LevelKeyData`), each level's rows in file order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/TableBase.h"
#include "content/tables/sPlatformGenerate.h"

class PlatformGenerateTable : public TableBase<sPlatformGenerate> {
 public:
  PlatformGenerateTable() = default;
  explicit PlatformGenerateTable(std::string_view content);

  // One accessor per field: an absent id gives "" or 0, without a log line.
  int Level(const std::string& id) const { return Field(id, &sPlatformGenerate::Level); }
  int LocX(const std::string& id) const { return Field(id, &sPlatformGenerate::LocX); }
  int LocY(const std::string& id) const { return Field(id, &sPlatformGenerate::LocY); }
  std::string PlatformID(const std::string& id) const { return Field(id, &sPlatformGenerate::PlatformID); }
  std::string ColorID(const std::string& id) const { return Field(id, &sPlatformGenerate::ColorID); }

  // The rows of the level in file order; for a level without rows a debug line
  // and a new empty list.
  std::vector<sPlatformGenerate> PlatformDatas(int level) const;

  // Level to its rows in file order; read-only after construction.
  std::map<int, std::vector<sPlatformGenerate>> LevelKeyData;

 private:
  void OrganizeToKeyLevel();
};

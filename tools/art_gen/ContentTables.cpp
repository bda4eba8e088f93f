/*
 * Reads the JSON tables of a folder into plain rows with a settled order. Read fetches each table
 * through ReadTable, picks fields with Text and Number, and sorts the rows, except for the
 * colours, which stay in file order. A bad table clears the shared ok flag, but the others are
 * still read.
 */
#include "tools/art_gen/ContentTables.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace art {

namespace {

using nlohmann::json;

template <typename Json = json>
Json ReadTable(const std::filesystem::path& folder, const char* name, bool& ok) {
  const std::filesystem::path path = folder / (std::string(name) + ".json");
  std::ifstream in(path);
  Json table = Json::parse(in, nullptr, false, true);
  // Parsing runs without exceptions, so a missing file or broken text arrives here as a discarded
  // value. The empty object returned below makes the caller's loop run zero times.
  if (!in || table.is_discarded() || !table.is_object()) {
    std::fprintf(stderr, "art_gen: %s does not read as a table; its assets are left out\n",
                 path.string().c_str());
    ok = false;
    return Json::object();
  }
  return table;
}

template <typename Json>
std::string Text(const Json& row, const char* field) {
  const auto it = row.find(field);
  return it != row.end() && it->is_string() ? it->template get<std::string>() : std::string();
}

int Number(const json& row, const char* field) {
  const auto it = row.find(field);
  // Only whole JSON numbers count: 3.0 or a quoted 3 reads as 0, just like an absent field.
  return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Puts 9 before 10, which comparing text would not. Ids without a leading number, or too large for
// long long, count as 0.
long long IdOrder(const std::string& id) {
  try {
    return std::stoll(id);
  } catch (...) {
    return 0;
  }
}

}  // namespace

ContentTables ContentTables::Read(const std::filesystem::path& folder) {
  ContentTables t;
  const json catTable = ReadTable(folder, "CatTable", t.ok);
  for (const auto& [id, row] : catTable.items()) {
    CatRow cat{id, Text(row, "Asset"), Text(row, "Photo"), Number(row, "Stage"), Number(row, "Level"), {}};
    for (int k = 0; k < 3; ++k)
      cat.decorations[k] = Text(row, ("Decoration" + std::to_string(k + 1)).c_str());
    if (!cat.asset.empty()) t.cats.push_back(std::move(cat));
  }
  std::sort(t.cats.begin(), t.cats.end(), [](const CatRow& a, const CatRow& b) {
    return a.stage != b.stage ? a.stage < b.stage : a.level != b.level ? a.level < b.level : a.id < b.id;
  });
  const json itemTable = ReadTable(folder, "ItemTable", t.ok);
  for (const auto& [id, row] : itemTable.items())
    t.items.push_back({id, Text(row, "Feature"), Number(row, "Rank")});
  std::sort(t.items.begin(), t.items.end(), [](const ItemRow& a, const ItemRow& b) {
    return IdOrder(a.id) != IdOrder(b.id) ? IdOrder(a.id) < IdOrder(b.id) : a.id < b.id;
  });
  const json plateTable = ReadTable(folder, "PlateTable", t.ok);
  for (const auto& [id, row] : plateTable.items())
    t.plates.push_back({static_cast<int>(IdOrder(id)), Text(row, "Name"), Number(row, "SpriteCount")});
  std::sort(t.plates.begin(), t.plates.end(),
            [](const PlateRow& a, const PlateRow& b) { return a.id < b.id; });
  // Collects distinct ranks in ascending order: 3, 1, 3 becomes 1, 3.
  std::set<int> ranks;
  const json achievementTable = ReadTable(folder, "AchievementTable", t.ok);
  for (const auto& [id, row] : achievementTable.items()) ranks.insert(Number(row, "Rank"));
  t.trophyRanks.assign(ranks.begin(), ranks.end());
  // ordered_json keeps the keys as they stand in the file, where plain json would sort them.
  const nlohmann::ordered_json colorTable = ReadTable<nlohmann::ordered_json>(folder, "ColorCodeTable", t.ok);
  for (const auto& [id, row] : colorTable.items()) t.colors.push_back({id, Text(row, "HexPlate")});
  return t;
}

// The pointer leads into cats, so it lasts only while that vector is unchanged. If several cats
// share the item, the first in stage, level and id order is returned.
const CatRow* ContentTables::CatWearing(const std::string& itemId) const {
  for (const CatRow& cat : cats)
    for (const std::string& d : cat.decorations)
      if (d == itemId) return &cat;
  return nullptr;
}

}  // namespace art

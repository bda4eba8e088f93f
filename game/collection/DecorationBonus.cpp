#include "game/collection/DecorationBonus.h"

#include <charconv>

#include "content/resources/ResourceStation.h"
#include "content/tables/ItemTable.h"
#include "framework/save/PlayerDataSystem.h"

float DecorationBonus::Percent(int rank, int level) {
  switch (rank) {
    case 0:
      return 0.5f * static_cast<float>(level);
    case 1:
      return static_cast<float>(level);
    case 2:
      return 3.0f * static_cast<float>(level);
    default:
      return 0;
  }
}

float DecorationBonus::Overall() {
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  float total = 0;
  for (const std::string& id : items->CatPartsItemList())
    total += Percent(items->Rank(id), record->CheckStateLevel(id));
  return total;
}

std::string DecorationBonus::Text(float percent) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent);
  return std::string(buffer, result.ptr);
}

#include "game/collection/CollectionSeams.h"

#include <utility>

#include "framework/log/OVLog.h"
#include "game/gacha/GachaSystem.h"

using Orvane::Framework::OVLog;

bool CollectionSeams::NewItem(const std::string& itemId) {
  return GachaSystem::HaveNewPlateItem(itemId) || GachaSystem::HaveNewColorItem(itemId) ||
         GachaSystem::HaveNewBackItem(itemId) || GachaSystem::HaveNewCatPartsItem(itemId);
}

bool CollectionSeams::NewItems(const std::string& group) { return !GachaSystem::NewItems(group).empty(); }

void CollectionSeams::ClearNew(const std::string& group) { GachaSystem::ClearNewItems(group); }

void CollectionSeams::OpenIAP(std::function<void()> onReturn) {
  if (!ShowIAP) {
    OVLog::Info("Collection: the gacha menu is not in the game yet");
    return;
  }
  ShowIAP(std::move(onReturn));
}

void CollectionSeams::Reset() { ShowIAP = nullptr; }

/*
 * Forwards new-item queries and clearing to GachaSystem, and opens the PopupIAP menu through the
 * replaceable ShowIAP hook, which Reset points back at ShowGachaMenu.
 */
#include "game/collection/CollectionSeams.h"

#include <utility>

#include "content/ui/UIStation.h"
#include "game/gacha/GachaSystem.h"
#include "game/gacha/PopupIAP.h"

namespace {

void ShowGachaMenu(std::function<void()> onReturn) {
  PopupIAP* menu = UIStation::Canvas<PopupIAP>();
  // Without a menu, onReturn is dropped and not called.
  if (!menu) return;
  PopupIAP::BackRecall recall;
  // An empty onReturn leaves recall default-constructed, since calling an empty std::function
  // would throw.
  if (onReturn) recall = PopupIAP::BackRecall(std::move(onReturn));
  menu->Show(std::move(recall));
}

}  // namespace

CollectionSeams::MenuHook CollectionSeams::ShowIAP = ShowGachaMenu;

bool CollectionSeams::NewItem(const std::string& itemId) {
  return GachaSystem::HaveNewPlateItem(itemId) || GachaSystem::HaveNewColorItem(itemId) ||
         GachaSystem::HaveNewBackItem(itemId) || GachaSystem::HaveNewCatPartsItem(itemId);
}

bool CollectionSeams::NewItems(const std::string& group) { return !GachaSystem::NewItems(group).empty(); }

void CollectionSeams::ClearNew(const std::string& group) { GachaSystem::ClearNewItems(group); }

void CollectionSeams::OpenIAP(std::function<void()> onReturn) {
  if (ShowIAP) ShowIAP(std::move(onReturn));
}

void CollectionSeams::Reset() { ShowIAP = ShowGachaMenu; }

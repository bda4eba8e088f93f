#include "game/collection/album/DecorationElement.h"

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/tables/ItemTable.h"
#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/CollectionSeams.h"
#include "game/collection/album/CatPicture.h"
#include "game/collection/share/PopupDecorationShare.h"

void DecorationElement::Awake() {
  if (bound_) return;
  bound_ = true;
  for (int k = 0; k < DECORATION_NUM; ++k) {
    engine::UI::Image* back = slots[static_cast<std::size_t>(k)].ImageDecorationBack.Get();
    if (!back) continue;
    if (auto* button = back->gameObject()->GetComponent<engine::UI::Button>())
      button->onClick().Add([this, k] { ShowAddPer(k); });
  }
}

engine::Color DecorationElement::RankColor(int rank) {
  switch (rank) {
    case 1:
      return ColorRare;
    case 2:
      return ColorEpic;
    default:
      return ColorNormal;
  }
}

std::string DecorationElement::DecorationId(int k) const {
  if (ID.empty()) return "";
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  switch (k) {
    case 0:
      return cats->Decoration1(ID);
    case 1:
      return cats->Decoration2(ID);
    case 2:
      return cats->Decoration3(ID);
    default:
      return "";
  }
}

void DecorationElement::SetData(const std::string& id) {
  ID = id;
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(!id.empty());
  if (id.empty()) return;
  const std::string asset = ResourceStation::LoadJson<CatTable>()->Asset(id);
  CatPicture::Set(ImageCat.Get(), eBundle::catsprite, asset, id, ScaleDown);
  if (auto* cat = ImageCat.Get()) cat->SetPreserveAspect(true);
  for (int k = 0; k < DECORATION_NUM; ++k) {
    engine::UI::Image* icon = slots[static_cast<std::size_t>(k)].ImageDecoration.Get();
    if (!icon) continue;
    const std::string item = DecorationId(k);
    icon->SetSprite(item.empty() ? nullptr
                                 : ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, item));
    icon->SetPreserveAspect(true);
  }
  ShowOwnership();
}

void DecorationElement::ShowOwnership() {
  if (ID.empty()) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  CatPicture::Silhouette(ImageCat.Get(), !record->IsHaveCat(ID));
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  for (int k = 0; k < DECORATION_NUM; ++k) {
    const Slot& slot = slots[static_cast<std::size_t>(k)];
    const std::string item = DecorationId(k);
    const bool held = !item.empty() && record->HaveItem(item);
    CatPicture::Silhouette(slot.ImageDecoration.Get(), !held);
    if (auto* back = slot.ImageDecorationBack.Get())
      back->SetColor(held ? RankColor(items->Rank(item)) : ColorLocked);
    if (auto* badge = slot.ImageNew.Get())
      badge->SetColor({1, 1, 1, held && CollectionSeams::NewItem(item) ? 1.0f : 0.0f});
  }
}

void DecorationElement::ShowAddPer(int k) {
  const std::string item = DecorationId(k);
  if (item.empty() || !PlayerDataSystem::Instance()->HaveItem(item)) return;
  if (PopupDecorationShare* card = UIStation::Canvas<PopupDecorationShare>()) card->Show(item);
}

#include "game/collection/album/AlbumElement.h"

#include <array>

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "content/ui/UIStation.h"
#include "engine/ui/Button.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/album/CatPicture.h"
#include "game/collection/share/PopupShare.h"

void AlbumElement::Awake() {
  if (bound_) return;
  bound_ = true;
  if (auto* button = gameObject()->GetComponent<engine::UI::Button>())
    button->onClick().Add(ENGINE_BIND(void(), this, AlbumElement, DoShowAlbum));
}

void AlbumElement::SetData(const std::string& id) {
  ID = id;
  // The cell keeps its place in the grid; only its contents go when no cat is there.
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(!id.empty());
  if (id.empty()) return;
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const std::string asset = cats->Asset(id);
  CatPicture::Set(ImageCat.Get(), eBundle::catsprite, asset, id, ScaleDown);
  const std::array decorations = {ImageCat_I_1.Get(), ImageCat_I_2.Get(), ImageCat_I_3.Get()};
  for (std::size_t k = 0; k < decorations.size(); ++k) {
    CatPicture::Set(decorations[k], eBundle::catdecoration, asset + "_" + std::to_string(k + 1), id,
                    ScaleDown);
    // The album shows the cat as it comes; its decorations belong to the decoration book.
    if (decorations[k]) decorations[k]->SetColor({1, 1, 1, 0});
  }
  if (auto* text = TextNumber.Get()) {
    const int level = cats->Level(id);
    text->SetText((level < 10 ? "0" : "") + std::to_string(level));
  }
  ShowOwnership();
}

bool AlbumElement::IsOwned() const { return !ID.empty() && PlayerDataSystem::Instance()->IsHaveCat(ID); }

void AlbumElement::ShowOwnership() {
  if (ID.empty()) return;
  const bool owned = IsOwned();
  for (engine::UI::Image* image :
       {ImageCat.Get(), ImageCat_I_1.Get(), ImageCat_I_2.Get(), ImageCat_I_3.Get()})
    CatPicture::Silhouette(image, !owned);
}

void AlbumElement::DoShowAlbum() {
  if (!IsOwned()) return;
  if (PopupShare* card = UIStation::Canvas<PopupShare>()) card->Show(ID);
}

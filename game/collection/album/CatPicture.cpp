#include "game/collection/album/CatPicture.h"

#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "content/ui/UISystem.h"
#include "engine/ui/Image.h"
#include "framework/utility/UsefullMethod.h"

float CatPicture::ScaleFor(const std::string& catId, float scaleDown) {
  return UsefullMethod::IsThreeMusketeers(catId) ? scaleDown * scaleDown : scaleDown;
}

void CatPicture::Set(engine::UI::Image* image, eBundle bundle, const std::string& asset,
                     const std::string& catId, float scaleDown) {
  if (!image) return;
  SpritePtr sprite = asset.empty() ? nullptr : ResourceStation::LoadAsset<SpritePtr>(bundle, asset);
  image->SetSprite(sprite);
  image->gameObject()->SetActive(sprite != nullptr);
  if (!sprite) return;
  image->SetNativeSize();
  const float scale = ScaleFor(catId, scaleDown);
  image->transform()->SetLocalScale({scale, scale, 1});
}

void CatPicture::Silhouette(engine::UI::Image* image, bool silhouette) {
  if (!image) return;
  image->SetMaterial(silhouette && UISystem::HasInstance() ? UISystem::Instance()->MaterialSingleColorBlack()
                                                           : nullptr);
}

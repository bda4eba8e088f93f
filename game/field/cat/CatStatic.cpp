/*
 * Dresses a cat's flat picture for one kind and switches its visibility through sprite colours.
 * SetSprite loads the sprites and remembers the decoration ids; Show later reads those ids to
 * decide which decorations may be seen. SetSprite therefore has to come first: with empty ids the
 * decorations stay at alpha 0.
 */
#include "game/field/cat/CatStatic.h"

#include "content/resources/ResourceStation.h"
#include "content/tables/CatTable.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"

void CatStatic::SetSprite(const std::string& id) {
  const CatTable* table = ResourceStation::LoadJson<CatTable>();
  AssetName = table->Asset(id);
  DecorationIds[0] = table->Decoration1(id);
  DecorationIds[1] = table->Decoration2(id);
  DecorationIds[2] = table->Decoration3(id);
  // Height and scale hang on the same test, so a musketeer gets 0.7 and 1, while the other kinds
  // get 0.45 and 1.25.
  const bool musketeer = UsefullMethod::IsThreeMusketeers(id);
  const float scale = ShowScale(id);
  transform()->SetLocalPosition({0, musketeer ? ThreeMusketeersY : OtherY, 0});
  transform()->SetLocalScale({scale, scale, 1});
  if (SpriteCat) SpriteCat->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, AssetName));
  engine::SpriteRenderer* decorations[3] = {SpritesCat_I_1.Get(), SpritesCat_I_2.Get(), SpritesCat_I_3.Get()};
  // Decoration files are numbered from 1, so slot 0 loads the asset name followed by "_1" and slot
  // 2 the one ending in "_3". A missing renderer is skipped.
  for (int k = 0; k < 3; ++k) {
    if (!decorations[k]) continue;
    decorations[k]->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::catdecoration,
                                                                    AssetName + "_" + std::to_string(k + 1)));
  }
}

float CatStatic::ShowScale(const std::string& id) {
  return UsefullMethod::IsThreeMusketeers(id) ? ThreeMusketeersScale : OtherScale;
}

void CatStatic::ShowHalfAlpha() { Show(ColorHalfAlpha.a); }

void CatStatic::ShowFullAlpha() { Show(1); }

// Needs no ownership test, since all four renderers go to alpha 0 whatever the player holds.
void CatStatic::HideAll() {
  for (engine::SpriteRenderer* renderer :
       {SpriteCat.Get(), SpritesCat_I_1.Get(), SpritesCat_I_2.Get(), SpritesCat_I_3.Get()})
    if (renderer) renderer->SetColor({1, 1, 1, 0});
}

void CatStatic::Show(float alpha) {
  if (SpriteCat) SpriteCat->SetColor({1, 1, 1, alpha});
  engine::SpriteRenderer* decorations[3] = {SpritesCat_I_1.Get(), SpritesCat_I_2.Get(), SpritesCat_I_3.Get()};
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  for (int k = 0; k < 3; ++k) {
    if (!decorations[k]) continue;
    // A decoration the player does not hold stays invisible.
    const bool held = !DecorationIds[k].empty() && record->HaveItem(DecorationIds[k]);
    decorations[k]->SetColor({1, 1, 1, held ? alpha : 0});
  }
}

/*
 * Shows a cat's photo card with a live, animated figure and shares a picture of it. Show opens the
 * popup, stores the id, then has ShowCat take a figure from the resource pool before the name and
 * photo are filled in. The card holds at most one figure, kept in the field cat, and ReturnCat
 * gives it back both before a new one is spawned and when the card hides. Sharing goes through
 * ShareLook, which calls back into ChangeShareState.
 */
#include "game/collection/share/PopupShare.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/template/TemplateFields.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/SpriteArray.h"
#include "game/collection/share/ShareLook.h"
#include "game/field/GameSystem.h"

POPUP_REGISTRATION(PopupShare, Share) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupShare::RectTransformPopupGroup),
      TemplateFields::Bind("ImagePhotoBg", &PopupShare::ImagePhotoBg),
      TemplateFields::Bind("RectTransformCatAnchor", &PopupShare::RectTransformCatAnchor),
      TemplateFields::Bind("TextName", &PopupShare::TextName),
      TemplateFields::Bind("ButtonShare", &PopupShare::ButtonShare),
      TemplateFields::Bind("ImageIconShare", &PopupShare::ImageIconShare),
      TemplateFields::Bind(
          "SpritesIconShare",
          [](PopupShare& p, std::vector<SpritePtr> v) { p.SpritesIconShare = SpriteArray<2>(v); }),
      TemplateFields::Bind("ImageLogo", &PopupShare::ImageLogo),
      TemplateFields::Bind("ButtonClose", &PopupShare::ButtonClose),
      TemplateFields::Bind("ImageBlock", &PopupShare::ImageBlock),
  };
}

void PopupShare::Awake() {
  // Show runs this at each opening; the flag keeps the click handlers from being added again.
  if (bound_) return;
  bound_ = true;
  ShareLook::BindShareButton(ButtonShare.Get(), ImageIconShare.Get(), SpritesIconShare,
                             [this] { DoShare(); });
  if (auto* button = ButtonClose.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupShare, DoClose));
}

void PopupShare::Show(const std::string& id) {
  Awake();
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get(); group && UIStation::HasInstance())
    UIStation::Instance()->ShowPopupScale(group->transform());
  // Must be set before ShowCat, which takes no argument and reads the cat from this field.
  ID = id;
  ShowCat();
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  if (auto* text = TextName.Get()) {
    text->SetText(ResourceStation::LoadJson<LocalizationTable>()->LocalizationText(cats->LocalName(id)));
    ShareLook::UseLanguageFont(text);
  }
  if (auto* photo = ImagePhotoBg.Get())
    photo->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::photo, "UI_picture_" + cats->Photo(id)));
  ChangeShareState(false);
}

// Returns the previous figure first, so showing a second cat does not leave the first one on the
// anchor. With an empty ID, no anchor or a failed spawn the card simply has no figure.
void PopupShare::ShowCat() {
  ReturnCat();
  engine::RectTransform* anchor = RectTransformCatAnchor.Get();
  if (ID.empty() || !anchor) return;
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  engine::GameObject* figure =
      ResourceStation::PoolSpawn(eBundle::cat1_ui, cats->Asset(ID), anchor->transform());
  if (!figure) return;
  // A pooled figure may still have the position of its last use; zero puts it at the anchor.
  figure->transform()->SetLocalPosition({0, 0, 0});
  // Stored as soon as it is placed, so ReturnCat can find it later.
  cat = figure;
  if (auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>()) skeleton->Play("Idle", true);
  // The parts "i_1" .. "i_3" are the cat's three decorations: shown exactly when owned.
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const std::array<std::string, 3> items = {cats->Decoration1(ID), cats->Decoration2(ID),
                                            cats->Decoration3(ID)};
  // The index is zero-based and the part names start at 1: a child whose name contains "i_2"
  // matches at k = 1 and follows the second decoration. Children matching none of the three names
  // keep their active state. Both true and false are written, because a reused figure may still
  // show the parts of an earlier use.
  for (engine::Transform* part : figure->transform()->children()) {
    const std::string& name = part->gameObject()->Name();
    for (std::size_t k = 0; k < items.size(); ++k)
      if (name.find("i_" + std::to_string(k + 1)) != std::string::npos)
        part->gameObject()->SetActive(record->HaveItem(items[k]));
  }
}

// Clearing the reference after the despawn means a second call finds nothing and cannot hand the
// same figure back twice.
void PopupShare::ReturnCat() {
  if (engine::GameObject* figure = cat.Get()) ResourceStation::Pool().Despawn(figure);
  cat.Reset();
}

void PopupShare::ChangeShareState(bool isShare) {
  // The logo is shown and hidden through its alpha, 1 or 0, while its object's active state is
  // left alone.
  if (auto* logo = ImageLogo.Get()) logo->SetColor({1, 1, 1, isShare ? 1.0f : 0.0f});
  ShareLook::SetBlock(ImageBlock.Get(), isShare);
  if (auto* button = ButtonClose.Get()) button->gameObject()->SetActive(!isShare);
}

void PopupShare::DoShare() {
  // A Ref instead of a bare this, since the popup may be destroyed before the share reports back.
  ShareLook::Share([self = engine::Ref<PopupShare>(this)](bool isShare) {
    if (self) self->ChangeShareState(isShare);
  });
}

void PopupShare::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupShare::EscapeDo() { DoClose(); }

void PopupShare::Hide() {
  // The figure goes back to the pool before the popup closes, so a hidden card holds none.
  ReturnCat();
  GUIBase::Hide();
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

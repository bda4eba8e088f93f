/*
 * Shows one decoration as a card and lets the player share a picture of it. Show wires the buttons
 * on first use, opens the popup, fills the widgets from the tables and the player record, and ends
 * in the normal, non-sharing state. A share runs from DoShare into ShareLook, which calls back to
 * switch ChangeShareState on and off around the capture. The close button and the escape action
 * both end in DoClose and then Hide.
 */
#include "game/collection/share/PopupDecorationShare.h"

#include <algorithm>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/ItemTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/template/TemplateFields.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/DecorationBonus.h"
#include "game/collection/SpriteArray.h"
#include "game/collection/share/ShareLook.h"
#include "game/field/GameSystem.h"
#include "game/progress/ItemCountDisplay.h"

using Orvane::Framework::OVLog;

// The strings are the field names in the template. The sprite lists arrive as vectors and pass
// through SpriteArray into fixed arrays, so they need a lambda where the other fields bind a
// member directly.
POPUP_REGISTRATION(PopupDecorationShare, PopupDecorationShare) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupDecorationShare::RectTransformPopupGroup),
      TemplateFields::Bind("ImageRank", &PopupDecorationShare::ImageRank),
      TemplateFields::Bind(
          "SpritesRank",
          [](PopupDecorationShare& p, std::vector<SpritePtr> v) { p.SpritesRank = SpriteArray<3>(v); }),
      TemplateFields::Bind("ImageRankLight", &PopupDecorationShare::ImageRankLight),
      TemplateFields::Bind("ImageRankOutLine", &PopupDecorationShare::ImageRankOutLine),
      TemplateFields::Bind("SpritesRankOutLine",
                           [](PopupDecorationShare& p, std::vector<SpritePtr> v) {
                             p.SpritesRankOutLine = SpriteArray<3>(v);
                           }),
      TemplateFields::Bind("ImageItemIcon", &PopupDecorationShare::ImageItemIcon),
      TemplateFields::Bind("ImageCatHead", &PopupDecorationShare::ImageCatHead),
      TemplateFields::Bind("TextItemTips", &PopupDecorationShare::TextItemTips),
      TemplateFields::Bind("SliderCount", &PopupDecorationShare::SliderCount),
      TemplateFields::Bind("TextCount", &PopupDecorationShare::TextCount),
      TemplateFields::Bind("Textlevel", &PopupDecorationShare::Textlevel),
      TemplateFields::Bind("ButtonShare", &PopupDecorationShare::ButtonShare),
      TemplateFields::Bind("ImageIconShare", &PopupDecorationShare::ImageIconShare),
      TemplateFields::Bind(
          "SpritesShare",
          [](PopupDecorationShare& p, std::vector<SpritePtr> v) { p.SpritesShare = SpriteArray<2>(v); }),
      TemplateFields::Bind("ButtonClose", &PopupDecorationShare::ButtonClose),
      TemplateFields::Bind("ImageBlock", &PopupDecorationShare::ImageBlock),
      TemplateFields::Bind("ImageLogo", &PopupDecorationShare::ImageLogo),
  };
}

void PopupDecorationShare::Awake() {
  // Show calls Awake itself, so this can run many times on one popup. Without the guard each
  // opening would add another click handler, and one click would then share or close several
  // times.
  if (bound_) return;
  bound_ = true;
  ShareLook::BindShareButton(ButtonShare.Get(), ImageIconShare.Get(), SpritesShare, [this] {
    MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
    DoShare();
  });
  if (auto* button = ButtonClose.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupDecorationShare, DoClose));
}

void PopupDecorationShare::Show(const std::string& id) {
  Awake();
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get(); group && UIStation::HasInstance())
    UIStation::Instance()->ShowPopupScale(group->transform());
  ID = id;
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  // A decoration that belongs to no cat gives an empty cat id, and the head lookup below still
  // runs with it.
  const std::string catId = cats->DecorationToID(id).value_or("");
  if (auto* head = ImageCatHead.Get())
    head->SetSprite(
        ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, cats->Asset(catId) + HeadString));
  if (auto* icon = ImageItemIcon.Get()) {
    icon->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, id));
    icon->SetPreserveAspect(true);
  }
  // The rank indexes three arrays of three entries, so it is forced into 0 to 2: a table value of
  // 5 is treated as 2, and -1 as 0.
  const int rank = std::clamp<int>(items->Rank(id), 0, 2);
  const auto r = static_cast<std::size_t>(rank);
  if (auto* outline = ImageRankOutLine.Get(); outline && SpritesRankOutLine[r])
    outline->SetSprite(SpritesRankOutLine[r]);
  // The colour for rank 0 has alpha 0, which makes the light invisible; ranks 1 and 2 are opaque.
  if (auto* light = ImageRankLight.Get()) light->SetColor(ColorsRank[r]);
  // Rank 0 has no badge. The active flag is written both ways because the same popup can show a
  // ranked item after a plain one.
  if (auto* badge = ImageRank.Get()) {
    if (SpritesRank[r]) badge->SetSprite(SpritesRank[r]);
    badge->gameObject()->SetActive(rank > 0);
  }
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // Read once and used for the bonus text, the level label and the count display, so the three
  // agree.
  const int level = record->CheckStateLevel(id);
  if (auto* text = TextItemTips.Get()) {
    // Formatting happens twice: "Gacha_{0}_Tips" becomes the key "Gacha_CatParts_Tips", and the
    // localized text under that key is itself a format that takes the bonus for this rank and
    // level.
    const std::string key = OVLog::Format(LocalTextTips, CheckCatParts);
    text->SetText(OVLog::Format(ResourceStation::LoadJson<LocalizationTable>()->LocalizationText(key),
                                DecorationBonus::Text(DecorationBonus::Percent(rank, level))));
    ShareLook::UseLanguageFont(text);
  }
  if (auto* text = Textlevel.Get()) text->SetText(std::to_string(level));
  ItemCountDisplay::Of(level, record->GetItemCount(id)).ApplyTo(SliderCount.Get(), TextCount.Get());
  // Puts the buttons back and hides the logo, whatever state an earlier share left behind.
  ChangeShareState(false);
}

// Swaps the controls for the logo while sharing, so the picture shows the logo and neither button.
// Each call sets all four widgets, so repeating a state changes nothing.
void PopupDecorationShare::ChangeShareState(bool isShare) {
  ShareLook::SetBlock(ImageBlock.Get(), isShare);
  if (auto* button = ButtonClose.Get()) button->gameObject()->SetActive(!isShare);
  if (auto* button = ButtonShare.Get()) button->gameObject()->SetActive(!isShare);
  if (auto* logo = ImageLogo.Get()) logo->gameObject()->SetActive(isShare);
}

void PopupDecorationShare::DoShare() {
  // The callback can come after the popup is gone, so it holds a Ref and tests it instead of using
  // a bare this.
  ShareLook::Share([self = engine::Ref<PopupDecorationShare>(this)](bool isShare) {
    if (self) self->ChangeShareState(isShare);
  });
}

void PopupDecorationShare::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupDecorationShare::EscapeDo() { DoClose(); }

void PopupDecorationShare::Hide() {
  GUIBase::Hide();
  // The popup check follows the base Hide, and is skipped when no GameSystem exists rather than
  // asking for its instance.
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

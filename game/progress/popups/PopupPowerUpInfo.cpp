/*
 * Fills one popup with the details of a single item: pictures by rank, tips by feature and level,
 * and the count display. Show reads all of it anew from the item table and the player's record,
 * and calls Awake itself so that the buttons work whichever of the two runs first. Sharing
 * switches the popup into a capture look and back through a callback, while Show ends by setting
 * the normal look. Closing hides the popup and then tells the game system, if the world has one.
 */
#include "game/progress/popups/PopupPowerUpInfo.h"

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ItemTable.h"
#include "content/ui/PopupRegistration.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/collection/ShareControl.h"
#include "game/field/GameSystem.h"
#include "game/progress/ItemCountDisplay.h"
#include "game/progress/popups/PopupPlacing.h"

using Orvane::Framework::OVLog;

namespace {
using SpritePtr = std::shared_ptr<const engine::Sprite>;
}  // namespace

POPUP_REGISTRATION(PopupPowerUpInfo, PopupPowerUpInfo) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("rankPicture", &PopupPowerUpInfo::rankPicture),
      TemplateFields::Bind("rankLight", &PopupPowerUpInfo::rankLight),
      TemplateFields::Bind("rankOutline", &PopupPowerUpInfo::rankOutline),
      TemplateFields::Bind("itemIcon", &PopupPowerUpInfo::itemIcon),
      TemplateFields::Bind("headPicture", &PopupPowerUpInfo::headPicture),
      TemplateFields::Bind("tipsText", &PopupPowerUpInfo::tipsText),
      TemplateFields::Bind("countSlider", &PopupPowerUpInfo::countSlider),
      TemplateFields::Bind("countText", &PopupPowerUpInfo::countText),
      TemplateFields::Bind("levelText", &PopupPowerUpInfo::levelText),
      TemplateFields::Bind("shareButton", &PopupPowerUpInfo::shareButton),
      TemplateFields::Bind("closeButton", &PopupPowerUpInfo::closeButton),
      TemplateFields::Bind("backdrop", &PopupPowerUpInfo::backdrop),
      TemplateFields::Bind("logo", [](PopupPowerUpInfo& p, engine::GameObject* logo) { p.logo = logo; }),
      TemplateFields::Bind("rankPictures",
                           [](PopupPowerUpInfo& p, std::vector<SpritePtr> sprites) {
                             // Copying stops at the shorter side: surplus sprites are ignored, and
                             // a short list leaves the remaining ranks empty, which Show checks
                             // for.
                             for (std::size_t i = 0; i < p.rankPictures.size() && i < sprites.size(); ++i)
                               p.rankPictures[i] = sprites[i];
                           }),
      TemplateFields::Bind("rankOutlines",
                           [](PopupPowerUpInfo& p, std::vector<SpritePtr> sprites) {
                             for (std::size_t i = 0; i < p.rankOutlines.size() && i < sprites.size(); ++i)
                               p.rankOutlines[i] = sprites[i];
                           }),
  };
}

namespace {

// MaxAway adds this many hours of offline earnings per level.
constexpr int kMaxAwayHoursPerLevel = 4;

}  // namespace

std::array<engine::Color, 3> PopupPowerUpInfo::RankLightColors() {
  // Indexed by rank. Rank 0 has alpha 0, so its light cannot be seen; the other values are bytes
  // scaled to the range 0 to 1.
  return {engine::Color{0, 0, 0, 0}, engine::Color{12 / 255.0f, 109 / 255.0f, 221 / 255.0f, 1},
          engine::Color{139 / 255.0f, 0, 1, 1}};
}

void PopupPowerUpInfo::Awake() {
  // Show calls this directly, so it can run more than once; without the flag one tap would start
  // several shares.
  if (bound_) return;
  bound_ = true;
  if (auto* button = shareButton.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupPowerUpInfo, Share));
  if (auto* button = closeButton.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupPowerUpInfo, DoClose));
}

std::string PopupPowerUpInfo::TipsOf(const std::string& feature, int level) {
  // The text names the total, not the step: level 3 gives 4 * 3 = 12 hours. The two box features
  // put in the level itself.
  if (feature == "MaxAway")
    return OVLog::Format(LocalizationSource::Text("Gacha_MaxAway_Tips"), kMaxAwayHoursPerLevel * level);
  if (feature == "BoxTime") return OVLog::Format(LocalizationSource::Text("Gacha_BoxTime_Tips"), level);
  if (feature == "BoxLv") return OVLog::Format(LocalizationSource::Text("Gacha_BoxLv_Tips"), level);
  // An empty result also wipes the tips of the item shown before.
  return "";
}

void PopupPowerUpInfo::Show(const std::string& id) {
  Awake();
  GUIBase::Show();
  // Kept as the id of the item on display.
  ID = id;
  const ItemTable* items = ResourceStation::LoadJson<ItemTable>();
  if (auto* icon = itemIcon.Get())
    icon->SetSprite(ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite, id));

  // Ranks above 2 use the last entry, so a rank of 5 becomes 2. Pictures, outlines and light
  // colours all have three entries, so this one index fits all of them.
  const std::size_t rank = std::min<std::size_t>(items->Rank(id), rankPictures.size() - 1);
  if (auto* outline = rankOutline.Get()) {
    if (rankOutlines[rank]) outline->SetSprite(rankOutlines[rank]);
    // Comes after the sprite is set, because the native size is taken from the current sprite.
    outline->SetNativeSize();
  }
  if (auto* light = rankLight.Get()) light->SetColor(RankLightColors()[rank]);
  if (auto* picture = rankPicture.Get()) {
    if (rankPictures[rank]) picture->SetSprite(rankPictures[rank]);
    // Rank 0 has no picture. The state is set at every showing, since the previous item may have
    // left it the other way.
    picture->gameObject()->SetActive(rank == 1 || rank == 2);
  }

  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // The same level feeds the tips, the level text and the count display, so the three agree.
  const int level = record->CheckStateLevel(id);
  if (auto* text = tipsText.Get()) {
    text->SetText(TipsOf(items->Feature(id), level));
    LocalizationFonts::ApplyTo(*text);
  }
  if (auto* text = levelText.Get()) text->SetText(OVLog::Format("Lv.{0}", level));
  ItemCountDisplay::Of(level, record->GetItemCount(id)).ApplyTo(countSlider.Get(), countText.Get());
  // Every showing starts with the buttons visible and the logo hidden, whatever look was set last.
  SetCaptureLook(false);
}

void PopupPowerUpInfo::Share() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The capture look is on only for the frames of the screenshot.
  engine::Ref<PopupPowerUpInfo> self = this;
  // The callback may come after the popup is gone, so it holds a Ref and tests it instead of using
  // this. It passes true to turn the capture look on and false to turn it off.
  ShareControl::ShareScreenShot([self](bool share) {
    if (self) self->SetCaptureLook(share);
  });
}

void PopupPowerUpInfo::SetCaptureLook(bool capturing) {
  // The two colours differ only in the last pair, the opacity: BE is 190 of 255, about three
  // quarters, and FF is fully opaque, so nothing behind the popup shows in the picture.
  if (auto* image = backdrop.Get())
    image->SetColor(UsefullMethod::HexToColor(capturing ? BackdropCapture : BackdropShown));
  popup_placing::SetActive(closeButton.Get(), !capturing);
  popup_placing::SetActive(shareButton.Get(), !capturing);
  // The logo goes opposite to the buttons: it is visible only while capturing.
  if (auto* mark = logo.Get()) mark->SetActive(capturing);
}

void PopupPowerUpInfo::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

// The escape key acts like the close button, sound included.
void PopupPowerUpInfo::EscapeDo() { DoClose(); }

void PopupPowerUpInfo::Hide() {
  GUIBase::Hide();
  // Looked up in the world rather than taken from an instance, so the popup can also close where
  // no game system exists.
  if (auto* game = engine::World::Current().FindObjectOfType<GameSystem>()) game->ClosePopupCheck();
}

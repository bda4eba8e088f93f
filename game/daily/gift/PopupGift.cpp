/*
 * Plays the gift slot machine and offers one upgrade for a watched video. Show stores the prize
 * and its callback, then starts PlaySlot, which hides the buttons, spins, reveals the prize and
 * places the buttons. A finished video runs AdsUpgrade, which swaps the id, calls the stored
 * callback and plays the slot again. slot_ holds the running sequence and is cancelled before
 * another starts and on Hide. Closing by button or back key goes through the mode object.
 */
#include "game/daily/gift/PopupGift.h"

#include <utility>
#include "content/ui/PopupRegistration.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/ScrollRect.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "game/daily/gift/NormalGiftMode.h"
#include "game/daily/gift/TutorialGiftMode.h"
#include "game/progress/offers/OfferPopups.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupGift, Gift) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupGift::RectTransformPopupGroup),
      TemplateFields::Bind("TextTitle", &PopupGift::TextTitle),
      TemplateFields::Bind("AnimatorSlot", &PopupGift::AnimatorSlot),
      TemplateFields::Bind("AnimatorTwincle", &PopupGift::AnimatorTwincle),
      TemplateFields::Bind("ImageCat", &PopupGift::ImageCat),
      TemplateFields::Bind("TextName", &PopupGift::TextName),
      TemplateFields::Bind("RectTransformButtonAdsUpgrade", &PopupGift::RectTransformButtonAdsUpgrade),
      TemplateFields::Bind("ButtonUpgrade", &PopupGift::ButtonUpgrade),
      TemplateFields::Bind("RectTransformButtonX", &PopupGift::RectTransformButtonX),
      TemplateFields::Bind("ButtonClose", &PopupGift::ButtonClose),
  };
}

using Orvane::Framework::OVLog;

void PopupGift::Awake() {
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonUpgrade.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupGift, OnUpgradeClick));
  if (auto* button = ButtonClose.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupGift, OnCloseClick));
}

void PopupGift::Start() {
  // A mode that is already set, by SetMode for example, is kept. BoxType is read here, so Show has
  // to store it before Start runs.
  if (currMode) return;
  if (BoxType == eBoxType::RareTutorial)
    currMode = std::make_unique<TutorialGiftMode>(*this);
  else
    currMode = std::make_unique<NormalGiftMode>(*this);
}

// This destroys the previous mode, so a mode that replaces itself must not touch its own members
// afterwards.
void PopupGift::SetMode(std::unique_ptr<GiftUIMode> mode) { currMode = std::move(mode); }

void PopupGift::Show(eBoxType boxType, eBundle bundleName, const std::string& prizeId,
                     AfterAdsRecall afterAdsRecall, int prizeParameter) {
  GUIBase::Show();
  BoxType = boxType;
  const bool rare = boxType == eBoxType::Rare || boxType == eBoxType::RareTutorial;
  OfferPopups::SetLocalized(TextTitle.Get(), rare ? "Title_Rare" : "Title_Gift");
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  bundle = bundleName;
  id = prizeId;
  Recall = std::move(afterAdsRecall);
  parameter = prizeParameter;
  // Stops a spin left from an earlier Show, so two sequences never drive the same reels and
  // buttons. The prize fields are stored first because PlaySlot reads them.
  slot_.Cancel();
  slot_ = StartSequence(PlaySlot(false));
}

std::string PopupGift::UpgradedId(eBundle prizeBundle, const std::string& prizeId) {
  // Gems keep their item id, as the upgrade pays them again instead of changing the prize.
  if (prizeBundle == eBundle::itemsprite) return GemItemId;
  if (prizeBundle != eBundle::catsprite) return {};
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const std::string next = cats->Next(prizeId);
  // The last kind's next is "Max", which is no cat: writing it would put an unknown cat in the save.
  if (next.empty() || cats->Level(next) == 0) return {};
  return next;
}

bool PopupGift::UpgradeShown() const {
  // The button's position is the only state kept: it counts as shown exactly where PlaySlot puts
  // it.
  return RectTransformButtonAdsUpgrade &&
         RectTransformButtonAdsUpgrade->anchoredPosition() == ButtonAdsUpgrade_SHOW_POS;
}

engine::Sequence PopupGift::PlaySlot(bool adsUpgrade) {
  // Makes EscapeDo ignore the back key until the buttons are in place.
  IsPlaying = true;
  OfferPopups::Place(RectTransformButtonAdsUpgrade.Get(), HIDE_POS);
  OfferPopups::Place(RectTransformButtonX.Get(), HIDE_POS);
  if (auto* image = ImageCat.Get()) {
    // White with zero alpha hides the cat while the reels turn; ShowPrize sets it back to opaque.
    engine::Color clear = engine::Color::White();
    clear.a = 0;
    image->SetColor(clear);
  }
  if (auto* reels = AnimatorSlot.Get()) reels->Play("Slot");
  if (auto* sparkle = AnimatorTwincle.Get()) sparkle->Play("Hide");
  if (auto* name = TextName.Get()) name->SetText("");
  MusicSystem::Instance()->PlaySound(SoundName::SlotStart);
  co_await engine::WaitSeconds(SLOT_SECONDS);
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  if (auto* reels = AnimatorSlot.Get()) reels->Play("Show");
  if (auto* sparkle = AnimatorTwincle.Get()) sparkle->Play("Twincle");
  ShowPrize(adsUpgrade);
  // Needs a gift box, a first spin, a stored callback and a prize with an upgraded id. After an
  // upgrade, both adsUpgrade and the cleared Recall rule out another offer.
  const bool upgrade = BoxType == eBoxType::Gift && !adsUpgrade && Recall && !UpgradedId(bundle, id).empty();
  OfferPopups::Place(RectTransformButtonAdsUpgrade.Get(), upgrade ? ButtonAdsUpgrade_SHOW_POS : HIDE_POS);
  // The name moves up from -450 to -385 when the upgrade button takes its place at -540.
  OfferPopups::Place(TextName ? TextName->gameObject()->GetComponent<engine::RectTransform>() : nullptr,
                     upgrade ? NAME_POS_WITH_UPGRADE : NAME_POS_ALONE);
  OfferPopups::Place(RectTransformButtonX.Get(), ButtonX_SHOW_POS);
  IsPlaying = false;
}

void PopupGift::ShowPrize(bool adsUpgrade) {
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  if (auto* image = ImageCat.Get()) {
    // Cats find their sprite name through the table; other prizes use the id itself as the asset
    // name.
    const std::string asset = bundle == eBundle::catsprite ? cats->Asset(id) : id;
    image->SetSprite(ResourceStation::LoadAsset<SpritePtr>(bundle, asset));
    image->SetColor(engine::Color::White());
    image->SetPreserveAspect(true);
    if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, 0});
  }
  auto* name = TextName.Get();
  if (!name) return;
  const LocalizationTable* texts = ResourceStation::LoadJson<LocalizationTable>();
  // The id's text picks the caption here, not the bundle: "101" contains no "Cat" and so gets the
  // gem line.
  if (id.find("Cat") != std::string::npos) {
    name->SetText(texts->LocalizationText(cats->LocalName(id)));
  } else {
    // After the upgrade the total of both payments is shown: a parameter of 50 reads as 100.
    const int gems = adsUpgrade ? parameter * 2 : parameter;
    name->SetText(OVLog::Format(texts->LocalizationText("Gift_Gem"), gems));
  }
  OfferPopups::UseLanguageFont(name);
}

void PopupGift::OnUpgradeClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_GiftUpgrade();
  OfferPopups::WatchRewardedVideo(ENGINE_BIND(void(), this, PopupGift, AdsUpgrade));
}

void PopupGift::AdsUpgrade() {
  const std::string upgraded = UpgradedId(bundle, id);
  // Checked again because the reward comes after the click, when the callback may already be used
  // up.
  if (!Recall || upgraded.empty()) {
    OVLog::Warn("PopupGift: this prize has no upgrade; nothing more is paid");
    return;
  }
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_GiftUpgrade();
  id = upgraded;
  // Cleared before it runs: a second reward of the same opening pays nothing more.
  AfterAdsRecall recall = std::move(Recall);
  // A moved-from std::function has an unspecified state, so the explicit null is what makes the
  // Recall tests reliable.
  Recall = nullptr;
  recall(id);
  slot_.Cancel();
  // The new spin reveals the upgraded id, which was stored above before the callback ran.
  slot_ = StartSequence(PlaySlot(true));
}

void PopupGift::OnCloseClick() {
  if (currMode) {
    currMode->Hide();
  } else {
    // Until Start has chosen a mode, a temporary normal one does the closing.
    NormalGiftMode(*this).Hide();
  }
}

void PopupGift::EscapeDo() {
  if (IsPlaying) return;
  OnCloseClick();
}

void PopupGift::Hide() {
  // A cancelled PlaySlot never reaches its last line, so IsPlaying is cleared by hand; otherwise
  // it would stay true. Cancelling also keeps the reward sound and buttons from appearing after
  // the popup has closed.
  slot_.Cancel();
  IsPlaying = false;
  GUIBase::Hide();
}

/*
 * Lists the cats on sale and hands out a timed gift box. Start builds the rows once across two
 * frames; after that Show and Hide switch their updates on and off. The gift's look follows from
 * one saved target time: SetGiftState draws it as due or waiting, and while waiting a countdown
 * runs each frame and calls SetGiftState again when the time has come. Claiming the gift moves the
 * target, drops a box on the field and redraws through the same method.
 */
#include "game/progress/shop/PopupShop.h"

#include <memory>
#include <optional>
#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollRect.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/save/eBoxType.h"
#include "framework/save/eFeatureTip.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/progress/shop/ShopElement.h"
#include "game/progress/shop/ShopRules.h"
#include "game/progress/tutorial/FingerTarget.h"
#include "game/progress/tutorial/TutorialSystem.h"

POPUP_REGISTRATION(PopupShop, Shop) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupShop::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonGift", &PopupShop::ButtonGift),
      TemplateFields::Bind("ImageGift", &PopupShop::ImageGift),
      TemplateFields::Bind("TextGift", &PopupShop::TextGift),
      TemplateFields::Bind("SkeletonAnimationGift", &PopupShop::SkeletonAnimationGift),
      TemplateFields::Bind("ImageGiftPicture", &PopupShop::ImageGiftPicture),
      TemplateFields::Bind("ScrollRectList", &PopupShop::ScrollRectList),
      TemplateFields::Bind("RectTransformContent", &PopupShop::RectTransformContent),
      TemplateFields::Bind("ButtonClose", &PopupShop::ButtonClose),
  };
}

using Orvane::Framework::OVLog;

namespace {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// The gift picture while the gift is not due: grey (100/255), opaque.
constexpr engine::Color kGiftWaitingTint{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
constexpr float kGiftIdleTimeScale = 2.0f;

// Button, countdown and claim all compare the target time with this one clock, so they cannot
// disagree about the source of the time.
engine::DateTime Now() { return engine::GameClock().Now(); }

}  // namespace

void PopupShop::Awake() {
  // Guards against attaching the handlers twice, which would run a single tap twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonGift.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupShop, OnGiftClick));
  if (auto* button = ButtonClose.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupShop, OnCloseClick));
}

void PopupShop::Start() {
  // The gift is drawn first and does not wait for the rows, which come a frame later.
  SetGiftState();
  StartSequence(BuildRows());
}

// Rows are built in two steps a frame apart: the pictures first, the rows next frame.
engine::Sequence PopupShop::BuildRows() {
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  // The choice is made from the stage at build time and kept. The sprites are loaded in the same
  // order, so index i means the same cat in both lists.
  catIds_ = ShopRules::CatsOnSale(*cats, GameSystem::NowStage());
  std::vector<SpritePtr> sprites;
  sprites.reserve(catIds_.size());
  for (const std::string& id : catIds_)
    sprites.push_back(ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, cats->Asset(id)));
  co_await engine::NextFrame();
  // Without a content area the rows hang directly under the popup.
  engine::Transform* content = RectTransformContent ? RectTransformContent->transform() : transform();
  // Measures downwards from the upper edge, hence the minus sign when placing. With padding 20,
  // row height 100 and spacing 10, two rows stand at -20 and -130, and top ends at 240.
  float top = LIST_PADDING;
  for (std::size_t i = 0; i < catIds_.size(); ++i) {
    ShopElement* row = UIStation::LoadElement<ShopElement>(ElementTemplate, content);
    if (!row) {
      OVLog::Error("PopupShop: the row template ShopElement builds no ShopElement; the shop has no rows");
      // Every row comes from the same template, so after one failure the rest are not tried.
      break;
    }
    if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({0, -top});
      top += rect->sizeDelta().y + ROW_SPACING;
    }
    row->gameObject()->SetActive(true);
    row->SetData(catIds_[i], sprites[i]);
    // Rows follow the money only while the shop is open.
    if (!IsOpen()) row->RemoveListener();
    ShopElements_.emplace_back(row);
  }
  // Swaps the spacing after the last row for the lower padding: in the example above 240 - 10 + 20
  // = 250.
  if (auto* list = RectTransformContent.Get()) list->SetSizeDelta({0, top - ROW_SPACING + LIST_PADDING});
  rowsBuilt_ = true;
}

void PopupShop::Show() {
  GUIBase::Show();
  // The tip is handed over as a callback instead of being offered here; the shop may be closed by
  // the time it runs, which is why OfferGiftTip checks IsOpen.
  if (auto* group = RectTransformPopupGroup.Get())
    UIStation::Instance()->ShowPopupScale(group->transform(),
                                          ENGINE_BIND(void(), this, PopupShop, OfferGiftTip));
  // Brings the highest cat up to date before the rows are shown.
  CheckNowMaxCat();
  if (UISystem::HasInstance()) {
    UISystem* ui = UISystem::Instance();
    // These three overrides are taken back in Hide; one added here needs its counterpart there.
    ui->OverrideCanvasLevelGroup(true);
    ui->OverrideCanvasMoneyGroup(true);
    ui->OverrideCanvasGemGroup(true);
  }
  // On the first showing the rows may not be built yet. The loop then has nothing to do, and
  // BuildRows leaves the new rows listening if the shop is open.
  for (const auto& row : ShopElements_)
    if (ShopElement* shown = row.Get()) shown->Show();
  SetGiftState();
}

void PopupShop::OfferGiftTip() {
  if (!IsOpen() || !ButtonGift) return;
  // The button is on the interface, the finger in the field's world.
  const engine::Vector3 at =
      FingerAtInterface(ButtonGift->gameObject()->GetComponent<engine::RectTransform>(),
                        {GIFT_TIP_OFFSET.x, GIFT_TIP_OFFSET.y});
  TutorialSystem::Instance()->ShowTip(eFeatureTip::ShopGift, at, {}, true, true);
}

void PopupShop::Hide() {
  // Stops the rows from following the money while the shop is closed.
  for (const auto& row : ShopElements_)
    if (ShopElement* shown = row.Get()) shown->RemoveListener();
  if (UISystem::HasInstance()) {
    UISystem* ui = UISystem::Instance();
    ui->OverrideCanvasLevelGroup(false);
    ui->OverrideCanvasMoneyGroup(false);
    ui->OverrideCanvasGemGroup(false);
    // Passes on whether a gift is due at the moment of closing.
    ui->ShowTipsNewCat(ShopRules::GiftDue(Now(), PlayerDataSystem::Instance()->GetGiftTargetTime()));
  }
  GUIBase::Hide();
  // Takes away the finger that the gift tip may have put up.
  TutorialSystem::Instance()->SetFinger(false, std::nullopt, true);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

void PopupShop::OnCloseClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupShop::EscapeDo() { OnCloseClick(); }

void PopupShop::CheckNowMaxCat() {
  if (!PlatformManager::HasInstance()) return;
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const std::string* best = nullptr;
  int bestLevel = 0;
  for (const std::string& id : PlatformManager::Instance()->CatOnPlatformListID()) {
    const int level = cats->Level(id);
    // The first cat is taken whatever its level; after that only a strictly higher level wins, so
    // among equals the first one stays.
    if (!best || level > bestLevel) {
      best = &id;
      bestLevel = level;
    }
  }
  // The record can only rise: a field of weaker cats changes nothing, and the save happens only
  // when there is something new.
  if (best && bestLevel > record->GetMaxCatLv()) {
    OVLog::InfoFormat("PopupShop: the best cat on the field {0} becomes the highest cat ever", *best);
    record->SetMaxCat(*best);
    record->Save();
  }
}

void PopupShop::SetGiftState() {
  const LocalizationTable* texts = ResourceStation::LoadJson<LocalizationTable>();
  OfferPopups::UseLanguageFont(TextGift.Get());
  const bool due = ShopRules::GiftDue(Now(), PlayerDataSystem::Instance()->GetGiftTargetTime());
  // Both the button and its image stop reacting while the gift is not due.
  if (auto* button = ButtonGift.Get()) button->SetInteractable(due);
  if (auto* image = ImageGift.Get()) image->SetRaycastTarget(due);
  if (auto* figure = SkeletonAnimationGift.Get()) {
    // The figure's object is switched on before its animation is started, and is simply switched
    // off while waiting.
    figure->gameObject()->SetActive(due);
    if (due) {
      figure->SetTimeScale(kGiftIdleTimeScale);
      figure->Play("Idle", true);
    }
  }
  if (auto* picture = ImageGiftPicture.Get()) {
    engine::Color clear = engine::Color::White();
    clear.a = 0;
    // When due, the still picture turns fully transparent and the animated figure is seen instead.
    picture->SetColor(due ? clear : kGiftWaitingTint);
  }
  // Ends any earlier countdown first, so that no two of them write to the same text.
  countdown_.Cancel();
  if (due) {
    if (auto* text = TextGift.Get()) text->SetText(texts->LocalizationText("Button_Free"));
    return;
  }
  // A hidden shop starts no countdown; Show calls this method again and starts it then.
  if (gameObject()->activeInHierarchy()) countdown_ = StartSequence(GiftCountdown());
}

engine::Sequence PopupShop::GiftCountdown() {
  for (;;) {
    // Read anew each frame, so a changed target time takes effect at once.
    const engine::DateTime target = PlayerDataSystem::Instance()->GetGiftTargetTime();
    const engine::DateTime now = Now();
    if (ShopRules::GiftDue(now, target)) break;
    // The cast drops the fraction: with 90.7 seconds left the text is made from 90.
    if (auto* text = TextGift.Get())
      text->SetText(UsefullMethod::TimeString(static_cast<int>((target - now).TotalSeconds())));
    co_await engine::NextFrame();
  }
  // Leaving the loop means the gift is due, so this call switches to the free look.
  SetGiftState();
}

void PopupShop::OnGiftClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  TutorialSystem::Instance()->TouchTip(eFeatureTip::ShopGift);
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime now = Now();
  // Checked again at the tap, because the button only reflects the time of the last redraw.
  if (!ShopRules::GiftDue(now, record->GetGiftTargetTime())) return;
  PlatformManager* platforms = PlatformManager::Instance();
  // The place is sought before anything is changed: on a full field the player gets the message
  // and the gift stays due.
  const std::optional<engine::Vector2> place = ShopRules::PickFreePlace(platforms->EmptyLoc());
  if (!place) {
    OfferPopups::ShowNoSpace();
    return;
  }
  {
    // The next gift time and the dropped box reach the file together.
    PlayerDataSystem::SaveBatch gift(*record);
    // The next gift counts from the claim, not from the old target, so waiting longer does not
    // pile up gifts.
    record->SetGiftTargetTime(now.AddHours(GIFT_ADD_HOURS));
    platforms->CloneBox(place->x, place->y, eBoxType::Gift);
  }
  // Comes after the batch has closed and reads the new target, so the button turns grey and the
  // countdown starts.
  SetGiftState();
}

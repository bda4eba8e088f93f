/*
 * Presents the result of a merge and routes its closing through the current tutorial mode. Show
 * lets the mode react, resets the parts, sets the old cats' picture, takes the next cat's figure
 * from the pool and starts MergeAnimation, which reveals it. The check button and the back key
 * call the mode's Hide, which comes back through DoClose to this popup's Hide, where the figure
 * returns to the pool. isPlaying keeps the back key out until the animation has finished.
 */
#include "game/progress/popups/PopupNewCat.h"

#include "content/localization/LocalizationFonts.h"
#include "content/localization/LocalizationSource.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"
#include "game/collection/ShareControl.h"
#include "game/field/GameSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupPlacing.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "services/analytics/AnalyticsSystem.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupNewCat, NewCat) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("catAnchor", &PopupNewCat::catAnchor),
      TemplateFields::Bind("nameText", &PopupNewCat::nameText),
      TemplateFields::Bind("nameGroup", &PopupNewCat::nameGroup),
      TemplateFields::Bind("oldCatLeft", &PopupNewCat::oldCatLeft),
      TemplateFields::Bind("oldCatRight", &PopupNewCat::oldCatRight),
      TemplateFields::Bind("mergeSmoke", &PopupNewCat::mergeSmoke),
      TemplateFields::Bind("star", &PopupNewCat::star),
      TemplateFields::Bind("animator", &PopupNewCat::animator),
      TemplateFields::Bind("checkButton", &PopupNewCat::checkButton),
      TemplateFields::Bind("shareButton", &PopupNewCat::shareButton),
      TemplateFields::Bind("gemAdd1Group", &PopupNewCat::gemAdd1Group),
      TemplateFields::Bind("logo", [](PopupNewCat& p, engine::GameObject* logo) { p.logo = logo; }),
  };
}
using popup_placing::Place;
using popup_placing::PlaceOf;
using popup_placing::ScaleTo;

namespace {

constexpr float kSpreadX = 300;
constexpr float kShakeStrength = 50;
constexpr int kShakeVibrato = 100;
constexpr float kShakeRandomness = 90;
constexpr float kNameDelay = 0.5f;
constexpr float kButtonsDelay = 0.2f;
constexpr float kGrowFrom = 1.5f;
constexpr float kShrinkTime = 0.2f;
constexpr float kNameScale43 = 1.0f;
constexpr float kNameScaleOther = 0.8f;
constexpr std::string_view kDecorationMark = "i_";

// The banner comes with the ad manager; until then the popup only notes it.

void HideDecorations(engine::Transform* root) {
  for (engine::Transform* child : root->children()) {
    // The mark counts anywhere in the name, so "i_star" and "hi_hat" would both be hidden. The
    // search goes on below a hidden child too.
    if (child->gameObject()->Name().find(kDecorationMark) != std::string::npos)
      child->gameObject()->SetActive(false);
    HideDecorations(child);
  }
}

void SetAlpha(engine::UI::Image* image, float alpha) {
  if (!image) return;
  engine::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

engine::Tween MoveX(engine::UI::Image* image, float x, float duration) {
  engine::RectTransform* rect = popup_placing::RectOf(image);
  // A missing image still yields a tween of the same length, so a co_await on it keeps the
  // animation's timing.
  if (!rect) return engine::Tweens::Delay(duration);
  return engine::Tweens::To([rect] { return rect->anchoredPosition(); },
                            [rect](engine::Vector2 value) { rect->SetAnchoredPosition(value); },
                            engine::Vector2{x, rect->anchoredPosition().y}, duration)
      .SetTarget(rect);
}

engine::Tween Shake(engine::UI::Image* image, float duration) {
  engine::RectTransform* rect = popup_placing::RectOf(image);
  // As in MoveX, a missing image waits out the same time.
  if (!rect) return engine::Tweens::Delay(duration);
  return engine::Tweens::Shake([rect] { return rect->anchoredPosition(); },
                               [rect](engine::Vector2 value) { rect->SetAnchoredPosition(value); }, duration,
                               {kShakeStrength, kShakeStrength}, kShakeVibrato, kShakeRandomness)
      .SetTarget(rect);
}

// Grows a part from 1.5 times its size down to `to`; a missing part just waits.
engine::Tween Shrink(const engine::Component* part, float to) {
  if (!part) return engine::Tweens::Delay(kShrinkTime);
  // The size jumps to 1.5 at once, so a part placed in the same step first appears enlarged and
  // then shrinks to its final scale.
  ScaleTo(part, kGrowFrom);
  return engine::Tweens::Scale(part->transform(), to, kShrinkTime);
}

}  // namespace

void PopupNewCat::Awake() { Prepare(); }

void PopupNewCat::Prepare() {
  // Both Awake and Show call this; whichever comes first does the work, and the button handlers
  // are added a single time.
  if (bound_) return;
  bound_ = true;
  if (auto* button = checkButton.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupNewCat, OnCheck));
  if (auto* button = shareButton.Get()) button->onClick().Add(ENGINE_BIND(void(), this, PopupNewCat, Share));
  TutorialSystem* tutorial = TutorialSystem::Instance();
  // The box cloner's tip is tested first and decides alone while it has not been had. With that
  // tip and CatLv5 had but not CatLv8, the popup starts in CheckTipMode.
  if (!tutorial->HadTip(eFeatureTip::ClickBoxCloner))
    ToFinishedT1();
  else if (tutorial->HadTip(eFeatureTip::CatLv8))
    ToNormalMode();
  else
    ToCheckTipMode();
}

void PopupNewCat::Show(const std::string& id) {
  // Must come before the mode is used, or currMode could still be its default instead of the one
  // the tips call for.
  Prepare();
  // This call may switch currMode: FinishedT1 can move on to CheckTipMode, and CheckTouchTip to
  // NormalMode. The popup then closes by the new mode, not the one that was current here.
  currMode->Show(id);
  GUIBase::Show();

  isGetGemAdd1 = false;
  if (auto* group = gemAdd1Group.Get()) {
    group->gameObject()->SetActive(true);
    group->SetAnchoredPosition({0, 0});
  }
  ResetShowing();

  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  const std::string next = cats->Next(id);
  // A cat without a successor is only logged; TakeNewCat then spawns no figure, and the animation
  // still runs.
  if (next.empty()) OVLog::WarnFormat("PopupNewCat: cat {0} has no next cat", id);
  const auto oldSprite = ResourceStation::LoadAsset<SpritePtr>(eBundle::catsprite, cats->Asset(id));
  for (engine::UI::Image* image : {oldCatLeft.Get(), oldCatRight.Get()}) {
    if (!image) continue;
    image->SetSprite(oldSprite);
    // The previous merge left these images transparent, so they have to be made visible again.
    SetAlpha(image, 1);
    Place(image, OldCatPosition);
  }
  TakeNewCat(next);
  if (auto* text = nameText.Get()) {
    text->SetText(LocalizationSource::Text(cats->LocalName(next)));
    LocalizationFonts::ApplyTo(*text);
  }
  AnalyticsSystem::NewCat(cats->Level(next));

  // Two runs at once would pull the same images and buttons in different directions.
  merging_.Cancel();
  merging_ = StartSequence(MergeAnimation());
}

// Puts the name and buttons back to their hidden place, from which MergeAnimation brings them in.
// The logo goes off because it belongs only to the screenshot.
void PopupNewCat::ResetShowing() {
  if (auto* anim = animator.Get()) anim->Play("Wait");
  Place(nameGroup.Get(), HIDE_POS);
  Place(checkButton.Get(), HIDE_POS);
  Place(shareButton.Get(), HIDE_POS);
  if (auto* effect = star.Get()) effect->Stop();
  if (auto* mark = logo.Get()) mark->SetActive(false);
}

void PopupNewCat::TakeNewCat(const std::string& next) {
  // The earlier figure goes back first; once newCat is overwritten, nothing here could return it
  // to the pool.
  ReturnNewCat();
  newCatID = next;
  if (next.empty() || !catAnchor) return;
  const std::string asset = ResourceStation::LoadJson<CatTable>()->Asset(next);
  engine::GameObject* figure = ResourceStation::PoolSpawn(eBundle::cat1_ui, asset, catAnchor->transform());
  if (figure) {
    figure->transform()->SetLocalPosition({0, 0, 0});
    HideDecorations(figure->transform());
    newCat = figure;
  }
  // Keeps the spawned figure invisible under the anchor until MergeAnimation sets the scale to 1.
  ScaleTo(catAnchor.Get(), 0);
}

void PopupNewCat::ReturnNewCat() {
  // The Ref is empty after a return, so a second call, such as Hide followed by the next Show,
  // returns nothing twice.
  if (engine::GameObject* figure = newCat.Get()) ResourceStation::Pool().Despawn(figure);
  newCat.Reset();
}

engine::Sequence PopupNewCat::MergeAnimation() {
  isPlaying = true;
  engine::UI::Image* left = oldCatLeft.Get();
  engine::UI::Image* right = oldCatRight.Get();
  // The left image's tween is started without waiting; the await on the right one covers both,
  // since they last equally long. The cats part to x = -300 and 300, shake there and meet again at
  // 0, three steps of 0.25 seconds.
  MoveX(left, -kSpreadX, MergeTweenTime);
  co_await MoveX(right, kSpreadX, MergeTweenTime);
  Shake(left, MergeTweenTime);
  co_await Shake(right, MergeTweenTime);
  MoveX(left, 0, MergeTweenTime);
  co_await MoveX(right, 0, MergeTweenTime);

  // Both old pictures now lie on the same spot. They vanish in the same step as the new figure
  // gets its full scale, so the swap shows no gap.
  SetAlpha(oldCatLeft.Get(), 0);
  SetAlpha(oldCatRight.Get(), 0);
  if (auto* effect = mergeSmoke.Get()) effect->Play();
  if (auto* effect = star.Get()) effect->Play();
  MusicSystem::Instance()->PlaySound(SoundName::NewCat);
  ScaleTo(catAnchor.Get(), 1);
  if (engine::GameObject* figure = newCat.Get()) {
    if (auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>()) skeleton->Play("Idle", true);
  }
  if (auto* anim = animator.Get()) anim->Play("Show");

  co_await engine::WaitSeconds(kNameDelay);
  Place(nameGroup.Get(), NameGroupPosition);
  // The name shrinks from 1.5 to 1.0 on a 4:3 screen and to 0.8 on the others.
  const float nameScale = DpiRatioSystem::dpi == eDPI::DPI_4_3 ? kNameScale43 : kNameScaleOther;
  co_await Shrink(nameGroup.Get(), nameScale);
  co_await engine::WaitSeconds(kButtonsDelay);
  Place(checkButton.Get(), CheckButtonPosition);
  Place(shareButton.Get(), ShareButtonPosition);
  // Runs alongside the check button's shrink, which is the one awaited.
  Shrink(shareButton.Get(), 1);
  co_await Shrink(checkButton.Get(), 1);
  // Reached about 1.85 seconds after the start: 0.75 for the merge, 0.5 and 0.2 for the name, 0.2
  // and 0.2 for the buttons. From here on the back key closes the popup.
  isPlaying = false;
}

void PopupNewCat::CheckTouchTip() {
  // The level is the saved best, not that of the cat on show.
  const int level = PlayerDataSystem::Instance()->GetMaxCatLv();
  TutorialSystem* tutorial = TutorialSystem::Instance();
  switch (level) {
    case 3:
      tutorial->TouchTip(eFeatureTip::CatLv3);
      break;
    case 4:
      tutorial->TouchTip(eFeatureTip::CatLv4);
      break;
    case 5:
      tutorial->TouchTip(eFeatureTip::CatLv5);
      break;
    case 6:
      tutorial->TouchTip(eFeatureTip::CatLv6);
      break;
    case 7:
      tutorial->TouchTip(eFeatureTip::CatLv7);
      break;
    case 8:
      tutorial->TouchTip(eFeatureTip::CatLv8);
      break;
    default:
      // Level 9 lands here, as does level 2. The popup then closes through NormalMode, which turns
      // to PopupRate instead of the tutorial dispatcher.
      ToNormalMode();
      break;
  }
}

void PopupNewCat::Share() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Show clears this flag, so further taps in the same showing share again without another gem.
  if (!isGetGemAdd1) {
    isGetGemAdd1 = true;
    ValueSystem* values = ValueSystem::Instance();
    values->AddFreeGem(1);
    if (auto* group = gemAdd1Group.Get()) group->gameObject()->SetActive(false);
  }
  AnalyticsSystem::NewCatShare();
  // The capture look is on only for the frames of the screenshot.
  engine::Ref<PopupNewCat> self = this;
  // The callback holds a Ref because the popup may be gone by the time it runs; it then does
  // nothing.
  ShareControl::ShareScreenShot([self](bool share) {
    if (self) self->SetCaptureLook(share);
  });
}

// Buttons and logo swap places: true hides the buttons and shows the logo, false restores the
// normal look.
void PopupNewCat::SetCaptureLook(bool capturing) {
  popup_placing::SetActive(shareButton.Get(), !capturing);
  popup_placing::SetActive(checkButton.Get(), !capturing);
  if (auto* mark = logo.Get()) mark->SetActive(capturing);
}

void PopupNewCat::EscapeDo() {
  if (!isPlaying) OnCheck();
}

// Closing is left to the mode, since each one differs in what it runs around DoClose.
void PopupNewCat::OnCheck() { currMode->Hide(); }

void PopupNewCat::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupNewCat::Hide() {
  // Stopped before the figure is returned, or the sequence would go on to place buttons on a
  // closed popup.
  merging_.Cancel();
  // A cancelled animation does not reach its own reset of this flag.
  isPlaying = false;
  UISystem::Instance()->ShowTipsNewCat(true);
  ReturnNewCat();
  // Closed first, so the check that follows no longer counts this popup as open.
  GUIBase::Hide();
  if (auto* game = engine::World::Current().FindObjectOfType<GameSystem>()) game->ClosePopupCheck();
}

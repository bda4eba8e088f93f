/*
 * Plays one capsule from its fall to its opened card. Show resets the element and starts Drop,
 * which ends by starting the hand hint; a tap runs OpenCapsule, whose Reveal brings out the card
 * and then asks the owning popup for the next step through ShowGacha. SkipCapsule shortens that
 * path. Three handles, drop_, hand_ and pending_, hold the waiting sequences, and a step that
 * overtakes one must cancel it first, or the old sequence would still act on the new state.
 */
#include "game/gacha/GachaElement.h"

#include <algorithm>
#include <string>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/ItemTable.h"
#include "content/ui/UIStation.h"
#include "engine/tween/Tweens.h"
#include "game/gacha/GachaResult.h"
#include "game/gacha/GachaRewardElement.h"
#include "game/gacha/GachaScreenParts.h"
#include "game/gacha/PopupGachaShow.h"
#include "game/progress/popups/PopupPlacing.h"

using popup_placing::Place;
using popup_placing::RectOf;
using popup_placing::ScaleTo;
using popup_placing::SetActive;

namespace {

// All times are in seconds. The fall takes 0.5 + 0.25 + 0.125 = 0.875 s before the capsule rests.
constexpr float kDropTime = 0.5f;
constexpr float kBounceTime = 0.25f;
constexpr float kSettleTime = 0.125f;
constexpr float kHandDelay = 1.5f;
constexpr float kOpenPause = 0.15f;
constexpr float kCardGrowTime = 0.6f;
constexpr float kCardRiseTime = 0.42f;
constexpr float kNextAfterReveal = 2.5f;
constexpr float kNextAfterSkip = 1.5f;

}  // namespace

void GachaElement::Awake() {
  // Show calls Awake itself, so it can run more than once; without this guard each tap would be
  // bound again.
  if (bound_) return;
  bound_ = true;
  gacha_screen::OnTap(ImageOpen.Get(), ENGINE_BIND(void(), this, GachaElement, OpenCapsule));
  gacha_screen::OnTap(ImageSkip.Get(), ENGINE_BIND(void(), this, GachaElement, SkipCapsule));
}

GachaRewardElement* GachaElement::Card() {
  if (!card_ && RectCardParent)
    card_ = UIStation::LoadElement<GachaRewardElement>("GachaRewardElement", RectCardParent->transform());
  return card_;
}

GachaResult* GachaElement::Result() {
  if (!result_ && RectResultParent) {
    result_ = UIStation::LoadElement<GachaResult>("GachaResult", RectResultParent->transform());
    if (result_) {
      // The callback keeps a Ref instead of a bare pointer and reads owner_ at the time of the
      // tap, so it follows a later Show with another owner.
      engine::Ref<GachaElement> self(this);
      result_->onCheck = [self] {
        if (GachaElement* element = self.Get())
          if (PopupGachaShow* owner = element->owner_.Get()) owner->Hide();
      };
    }
  }
  return result_;
}

void GachaElement::Show(const GachaUIData& data, PopupGachaShow* owner) {
  Awake();
  StopPending();
  owner_ = owner;
  Gacha = data;
  // Rank indexes AnimationNumbers, so it is held to 0..2. Rank 1 plays "Idle_2", and a table rank
  // of 4 becomes 2 and plays "Idle_5".
  Rank = std::clamp<int>(ResourceStation::LoadJson<ItemTable>()->Rank(data.ID), 0, 2);
  const std::string number = std::to_string(AnimationNumbers[static_cast<std::size_t>(Rank)]);
  // The capsule figure is the element bundle's "GachaCapsule", built under its place on first use.
  if (!Capsule && RectCapsule)
    Capsule = UIStation::LoadElement<engine::SkeletonAnimation>("GachaCapsule", RectCapsule->transform());
  if (auto* capsule = Capsule.Get()) capsule->Play("Idle_" + number, true);
  if (GachaRewardElement* card = Card()) {
    card->Fill(data);
    // The card is filled at once but kept at scale 0, which hides it until Reveal or SkipCapsule
    // brings it out.
    ScaleTo(card, 0);
    Place(card, {0, 0});
  }
  IsOpen = IsFinish = IsSkip = false;
  SetActive(ImageOpen.Get(), true);
  SetActive(ImageSkip.Get(), false);
  if (GachaResult* result = Result()) result->Clear();
  drop_ = StartSequence(Drop());
}

void GachaElement::PlaceCapsuleY(float y) {
  if (auto* rect = RectCapsule.Get()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

void GachaElement::Puff() {
  engine::UI::Image* smoke = ImageSmoke.Get();
  if (!smoke) return;
  smoke->SetColor({1, 1, 1, 0.85f});
  ScaleTo(smoke, 0.5f);
  engine::Tweens::Scale(smoke->transform(), 1.3f, 0.35f).SetTarget(smoke);
  engine::Tweens::Fade([smoke] { return smoke->color(); }, [smoke](engine::Color c) { smoke->SetColor(c); },
                       0, 0.35f)
      .SetTarget(smoke);
}

engine::Sequence GachaElement::Drop() {
  moving_ = true;
  SetActive(ImageHand.Get(), false);
  engine::RectTransform* rect = RectCapsule.Get();
  // Without a capsule rect the moves are skipped, yet the state still settles and the hand still
  // comes.
  if (rect) {
    PlaceCapsuleY(DropFrom);
    co_await gacha_screen::MoveAnchoredY(rect, 0, kDropTime).SetEase(AnimationCurveDrop1);
    Puff();
    co_await gacha_screen::MoveAnchoredY(rect, BounceY, kBounceTime).SetEase(AnimationCurveDrop2);
    co_await gacha_screen::MoveAnchoredY(rect, RestY, kSettleTime).SetEase(AnimationCurveDrop2);
    Puff();
  }
  moving_ = false;
  // The hint has its own handle, so opening the capsule during the 1.5 s wait can cancel it alone.
  hand_ = StartSequence(ShowHandLater());
}

engine::Sequence GachaElement::ShowHandLater() {
  co_await engine::WaitSeconds(kHandDelay);
  SetActive(ImageHand.Get(), true);
  Place(ImageHand.Get(), HandPosition);
}

void GachaElement::OpenCapsule() {
  if (IsOpen) return;
  if (moving_) {
    // The skip button of a single draw opens at once, even mid-fall.
    drop_.Cancel();
    // A move still running would write over the rest position set next.
    if (auto* rect = RectCapsule.Get()) engine::Tweens::Kill(rect);
    PlaceCapsuleY(RestY);
    moving_ = false;
  }
  hand_.Cancel();
  SetActive(ImageHand.Get(), false);
  MusicSystem::Instance()->PlaySound(SoundName::GachaOpen);
  const std::string number = std::to_string(AnimationNumbers[static_cast<std::size_t>(Rank)]);
  if (auto* capsule = Capsule.Get()) capsule->Play("Open_" + number, false);
  GachaResult* result = Result();
  if (result) result->StartSmoke();
  IsOpen = true;
  SetActive(ImageOpen.Get(), false);
  SetActive(ImageSkip.Get(), true);
  if (result) result->PlayMarks(Gacha);
  // pending_ holds whichever sequence will call the owner next: Reveal here, NextLater after a
  // skip.
  pending_ = StartSequence(Reveal());
}

engine::Sequence GachaElement::Reveal() {
  co_await engine::WaitSeconds(kOpenPause + GachaResult::SmokeTime);
  if (GachaRewardElement* card = Card()) {
    // Growth and rise start together and are not awaited; the 0.6 s wait below covers the longer
    // of the two, as the rise takes 0.42 s.
    engine::Tweens::Scale(card->transform(), 1.0f, kCardGrowTime)
        .SetEase(AnimationCurveItemShow)
        .SetTarget(card);
    if (auto* rect = RectOf(card))
      gacha_screen::MoveAnchoredY(rect, CardRestY, kCardRiseTime).SetEase(AnimationCurveItemShowMove);
  }
  co_await engine::WaitSeconds(kCardGrowTime);
  // From here on a tap in SkipCapsule goes straight to the next item.
  IsFinish = true;
  if (GachaResult* result = Result()) result->Fill(Gacha);
  if (GachaRewardElement* card = Card()) card->ShowLevelAnimate();
  PopupGachaShow* owner = owner_.Get();
  if (!owner) co_return;
  // A single draw tells the owner at once; only a series waits 2.5 s so the item can be read.
  if (!owner->IsSeveral()) {
    owner->ShowGacha();
    co_return;
  }
  co_await engine::WaitSeconds(kNextAfterReveal);
  Next();
}

engine::Sequence GachaElement::NextLater(float seconds) {
  co_await engine::WaitSeconds(seconds);
  Next();
}

void GachaElement::Next() {
  if (PopupGachaShow* owner = owner_.Get()) owner->ShowGacha();
}

void GachaElement::SkipCapsule() {
  if (!IsOpen) return;
  if (IsFinish || IsSkip) {
    // Cancelled before Next, otherwise the waiting sequence would call ShowGacha a second time.
    pending_.Cancel();
    Next();
    return;
  }
  PopupGachaShow* owner = owner_.Get();
  // While a single item is still being revealed, a tap changes nothing and Reveal runs to its end.
  if (!owner || !owner->IsSeveral()) return;
  IsSkip = true;
  pending_.Cancel();
  if (GachaRewardElement* card = Card()) {
    // The scale tween is tied to the card and the move to its rect, so both are stopped before the
    // final pose is set.
    engine::Tweens::Kill(card);
    if (auto* rect = RectOf(card)) engine::Tweens::Kill(rect);
    ScaleTo(card, 1);
    Place(card, {0, CardRestY});
    card->ShowLevelAnimate();
  }
  if (GachaResult* result = Result()) {
    result->StopSmoke();
    result->PlayMarks(Gacha);
    result->Fill(Gacha);
  }
  pending_ = StartSequence(NextLater(kNextAfterSkip));
}

void GachaElement::StopPending() {
  pending_.Cancel();
  hand_.Cancel();
  drop_.Cancel();
  // Cancelling Drop midway skips its own reset of this flag.
  moving_ = false;
}

void GachaElement::ShowCheckButton() {
  if (GachaResult* result = Result()) result->ShowCheckButton();
}

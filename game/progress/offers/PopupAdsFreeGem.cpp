/*
 * Draws a gem amount at each showing, displays the matching picture and pays that amount once the
 * video's reward is reported. The amount is kept in RewardGem between the two steps, so the player
 * gets what was shown. Payment goes through ValueSystem first; the popup then hides and gems fly
 * to the counter as decoration.
 */
#include "game/progress/offers/PopupAdsFreeGem.h"

#include <algorithm>
#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "content/sound/MusicSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "game/field/income/FlyGem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/screen/CanvasMain.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupAdsFreeGem, PopupAdsFreeGem) {
  using engine::TemplateFields;
  // The pictures go into the array by amount, 4, 5 and 6 gems in slots 0, 1 and 2, which Show
  // relies on when it picks one.
  return OfferPopup::Fields(
      {TemplateFields::Bind("ButtonVideo", &PopupAdsFreeGem::ButtonVideo),
       TemplateFields::Bind("ImageGem4",
                            [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[0] = v; }),
       TemplateFields::Bind("ImageGem5",
                            [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[1] = v; }),
       TemplateFields::Bind(
           "ImageGem6", [](PopupAdsFreeGem& p, engine::Ref<engine::UI::Image> v) { p.ImageGems[2] = v; })});
}

void PopupAdsFreeGem::BindButtons() {
  if (auto* button = ButtonVideo.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupAdsFreeGem, OnVideoClick));
}

// Integer division drops the last digit: 40 to 49 give 4, 57 gives 5 and 69 gives 6. The clamp
// matters only for draws outside that range, such as 70, which gives 6 instead of 7.
int PopupAdsFreeGem::RewardFromDraw(int draw) { return std::clamp(draw / 10, MIN_REWARD, MAX_REWARD); }

void PopupAdsFreeGem::Show() {
  OfferPopup::Show();
  const int reward = RewardFromDraw(engine::Random::Range(40, 70));
  RewardGem = reward;
  // An offer of 5 turns on slot 5 - 4 = 1 and turns the others off, which also clears the picture
  // left from an earlier showing.
  for (std::size_t i = 0; i < ImageGems.size(); ++i)
    if (auto* gem = ImageGems[i].Get())
      gem->gameObject()->SetActive(static_cast<int>(i) == reward - MIN_REWARD);
}

void PopupAdsFreeGem::OnVideoClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_BallonCatGem();
  OfferPopups::WatchRewardedVideo(ENGINE_BIND(void(), this, PopupAdsFreeGem, OnVideoReward));
}

void PopupAdsFreeGem::OnVideoReward() {
  MusicSystem::Instance()->PlaySound(SoundName::WheelReward);
  AnalyticsSystem::FinishAds_BallonCatGem();
  // Falls back to the smallest offer if the reward arrives before any showing has drawn one.
  const int reward = RewardGem.value_or(MIN_REWARD);
  ValueSystem* values = ValueSystem::Instance();
  values->SetFreeGem(values->FreeGem() + reward);
  Orvane::Framework::OVLog::InfoFormat("PopupAdsFreeGem: {0} free gems", reward);
  // Taken before Hide, so the flight starts where the popup stood whatever hiding does to the
  // group; without a group it starts at the origin.
  const engine::Vector3 from =
      RectTransformPopupGroup ? RectTransformPopupGroup->transform()->position() : engine::Vector3{};
  Hide();
  CanvasMain* canvas = GameSystem::HasInstance() ? GameSystem::Instance()->canvasMain.Get() : nullptr;
  // The gems are already credited, so a missing canvas or gem text costs only the animation.
  if (canvas && canvas->RectTransformTextGem)
    FlyGem::Fly(from, canvas->RectTransformTextGem->transform()->position(), canvas->transform());
}

/*
 * Shows one achievement in a list row and carries a press of its button through to payment.
 * SetData fills the fixed parts and ends in Refresh, which reads progress and state from
 * AchievementManager. A press goes from OnGet to the reward popup, whose callback returns to
 * Reward while the row still holds the same achievement and otherwise goes straight to the
 * manager. Both ways pay through AchievementManager::Complete, which alone decides whether a
 * reward is due.
 */
#include "game/progress/AchievementElement.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/LocalizationTable.h"
#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/save/eAchievementState.h"
#include "framework/utility/UsefullMethod.h"
#include "game/field/GameSystem.h"
#include "game/field/income/FlyGem.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/offers/OfferPopups.h"
#include "game/progress/offers/PopupGetFreeGem.h"
#include "game/screen/CanvasMain.h"

namespace {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
// Must stay equal to the private constant of the same name in AchievementManager, or the icon and
// the granted reward would disagree.
constexpr std::uint8_t kProfitFreeGem = 101;

std::string Localized(const std::string& id) {
  return ResourceStation::LoadJson<LocalizationTable>()->LocalizationText(id);
}

void SetText(engine::UI::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Place(engine::RectTransform* rect, engine::Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

}  // namespace

void AchievementElement::Awake() {
  // A repeated Awake must not add a second listener, or one press would run OnGet twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonGet.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, AchievementElement, OnGet));
}

void AchievementElement::SetData(const std::string& id, const AchievementData& data) {
  id_ = id;
  data_ = data;
  gameObject()->SetName(id);
  if (auto* trophy = ImageTrophy.Get())
    trophy->SetSprite(
        ResourceStation::LoadAsset<SpritePtr>(eBundle::achievement, "trophy_" + std::to_string(data.Rank)));
  SetText(TextTitle.Get(), Localized(data.LocalName));
  std::string info = Localized(data.LocalInfo);
  // Only the first {0} is replaced: "Feed {0} cats" with Times 20 becomes "Feed 20 cats". A text
  // without the mark stays as it is.
  const auto mark = info.find("{0}");
  if (mark != std::string::npos) info.replace(mark, 3, std::to_string(data.Times));
  SetText(TextInfo.Get(), info);
  for (auto* text : {TextTitle.Get(), TextInfo.Get()})
    if (text) OfferPopups::UseLanguageFont(text);
  SetText(TextTarget.Get(), std::to_string(data.Times));
  if (auto* slider = SliderProgress.Get()) {
    slider->SetMinValue(0);
    // A target of 0 would give the slider an empty range, so the maximum is at least 1.
    slider->SetMaxValue(static_cast<float>(std::max<std::int64_t>(data.Times, 1)));
  }
  SetText(TextReward.Get(), UsefullMethod::MoneyString4Digit(data.ProfitValue));
  if (auto* icon = ImageReward.Get()) {
    icon->SetSprite(RewardIcon());
    icon->SetNativeSize();
  }
  Refresh();
}

std::shared_ptr<const engine::Sprite> AchievementElement::RewardIcon() const {
  return ResourceStation::LoadAsset<SpritePtr>(eBundle::achievement,
                                               data_.ProfitType == kProfitFreeGem ? "gem_s" : "coin_s");
}

void AchievementElement::Refresh() {
  AchievementManager* manager = AchievementManager::Instance();
  const std::int64_t progress = manager->NowValue(data_.Type);
  const eAchievementState state = manager->AchievementState(id_);
  if (auto* slider = SliderProgress.Get()) slider->SetValue(static_cast<float>(progress));
  // The text stops at the target while the slider is handed the raw progress: with 57 of 50 the
  // text reads 50 and SetValue gets 57.
  SetText(TextCurrent.Get(), std::to_string(std::min(progress, data_.Times)));
  if (auto* button = ButtonGet.Get()) button->SetInteractable(state == eAchievementState::Achieved);
  const bool completed = state == eAchievementState::Completed;
  // Button and stamp trade places: the one not wanted is parked at x 10000 and the other sits at
  // SHOW_POS.
  Place(RectFinish.Get(), completed ? SHOW_POS : engine::Vector2{10000, 0});
  Place(RectGet.Get(), completed ? engine::Vector2{10000, 0} : SHOW_POS);
}

void AchievementElement::OnGet() {
  if (armed_) {
    // The action leaves the member before it runs, so it fires once, and an action that arms the
    // row again is not wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has no specified content.
    auto armed = std::move(armed_);
    armed_ = nullptr;
    armed();
  }
  PopupGetFreeGem* popup = UIStation::Canvas<PopupGetFreeGem>();
  if (!popup) return;
  popup->Show();
  // The popup's picture says which kind the reward is (coins or gems).
  if (auto* icon = UIStation::Find<engine::UI::Image>(popup->transform(), "PopupGroup/Amount/Gem"))
    icon->SetSprite(RewardIcon());
  // The action names this row's achievement itself: whichever row opens the popup next, a reward
  // arriving later still pays the achievement it was asked for.
  engine::Ref<AchievementElement> self = this;
  // Copies, because a rebuild can give this row another achievement before the callback runs.
  const std::string id = id_;
  const AchievementData data = data_;
  popup->SetCallback(data_.ProfitValue, [self, id, data](int mul) {
    if (AchievementElement* row = self.Get(); row && row->id_ == id) {
      row->Reward(mul);
      return;
    }
    // The row is gone or holds another achievement by now, so the payment comes with the sound
    // only, without a refresh or a flight.
    if (AchievementManager::Instance()->Complete(id, data, mul))
      MusicSystem::Instance()->PlaySound(SoundName::LevelUp);
  });
}

void AchievementElement::Reward(int mul) {
  // Goes off before the payment; if Complete refuses, the button stays off until the next Refresh.
  if (auto* button = ButtonGet.Get()) button->SetInteractable(false);
  if (!AchievementManager::Instance()->Complete(id_, data_, mul)) return;
  MusicSystem::Instance()->PlaySound(SoundName::LevelUp);
  // Complete may have rebuilt the list and given this row another achievement, so this refresh
  // works on whatever id_ holds now.
  Refresh();
  // The gems (or coins) fly from the button to the gem bar.
  const engine::Vector3 from = (ButtonGet ? ButtonGet->transform() : transform())->position();
  // The flight is only for show: the reward is already granted, and without a main canvas or its
  // gem text it is left out.
  CanvasMain* canvas = GameSystem::HasInstance() ? GameSystem::Instance()->canvasMain.Get() : nullptr;
  if (canvas && canvas->RectTransformTextGem)
    FlyGem::Fly(from, canvas->RectTransformTextGem->transform()->position(), canvas->transform());
}

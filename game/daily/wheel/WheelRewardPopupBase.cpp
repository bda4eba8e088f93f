/*
 * Runs the common part of a wheel's reward popup, from binding the buttons to showing icon and
 * badge. Open keeps the sector in RewardIndex, and a tap on the collect button hands that number
 * to the derived class through SendReward. DoGet does not hide the popup itself, while DoClose
 * hides it without sending anything.
 */
#include "game/daily/wheel/WheelRewardPopupBase.h"

#include <string>

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/ui/UIStation.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utility/UsefullMethod.h"

void WheelRewardPopupBase::Awake() {
  // A second Awake must not add the listeners again, or one tap would send the reward twice.
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonGet.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, WheelRewardPopupBase, DoGet));
  if (auto* button = ButtonX.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, WheelRewardPopupBase, DoClose));
}

WheelRewardPopupBase::SpritePtr WheelRewardPopupBase::GemIcon() {
  return ResourceStation::LoadAsset<SpritePtr>(eBundle::itemsprite,
                                               std::string(UsefullMethod::ITEM_ID_FREEGEM));
}

void WheelRewardPopupBase::Open(int index) {
  GUIBase::Show();
  if (auto* group = RectTransformPopupGroup.Get()) UIStation::Instance()->ShowPopupScale(group->transform());
  RewardIndex = index;
}

void WheelRewardPopupBase::ShowIcon(const SpritePtr& icon) {
  if (engine::UI::Image* image = ImageRewardItemIcon.Get()) {
    image->SetSprite(icon);
    // Without a sprite there is no native size to take.
    if (icon) image->SetNativeSize();
  }
}

void WheelRewardPopupBase::ShowBadge(int badge) {
  engine::UI::Image* count = ImageCount.Get();
  if (!count) return;
  const bool shown = badge >= 0 && badge < static_cast<int>(SpritesCount.size()) &&
                     SpritesCount[static_cast<std::size_t>(badge)];
  if (!shown) {
    // Alpha 0 hides the badge while the object stays active; the shown path must therefore set
    // alpha back to 1.
    count->SetColor({1, 1, 1, 0});
    return;
  }
  count->SetSprite(SpritesCount[static_cast<std::size_t>(badge)]);
  count->SetColor({1, 1, 1, 1});
  count->SetNativeSize();
}

void WheelRewardPopupBase::DoGet() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  SendReward(RewardIndex);
}

void WheelRewardPopupBase::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

/*
 * Installs in Box the callback that unpacks a box's reward into PopupGift::Show. It has to run
 * before a box shows its prize; without a gift canvas the callback does nothing.
 */
#include "game/daily/gift/GiftComponents.h"

#include "content/ui/UIStation.h"
#include "engine/animation/Animator.h"
#include "engine/template/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/gift/PopupGift.h"
#include "game/field/box/Box.h"

void RegisterGiftComponents() {
  Box::SetGiftPopupShow([](const Box::GiftReward& reward) {
    if (PopupGift* popup = UIStation::Canvas<PopupGift>())
      popup->Show(reward.boxType, reward.bundle, reward.id, reward.afterAdsRecall, reward.parameter);
  });
}

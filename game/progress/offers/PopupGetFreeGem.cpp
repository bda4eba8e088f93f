/*
 * Holds one pending reward action and runs it with 1 when taken directly or 2 after a video.
 * SetCallback has to supply the amount and the action beforehand; either button moves the action
 * out, which leaves nothing for a second click.
 */
#include "game/progress/offers/PopupGetFreeGem.h"

#include <memory>
#include <string>
#include <utility>
#include "content/ui/PopupRegistration.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "content/sound/MusicSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/offers/OfferPopups.h"

POPUP_REGISTRATION(PopupGetFreeGem, PopupGetFreeGem) {
  using engine::TemplateFields;
  return OfferPopup::Fields({TemplateFields::Bind("TextAmount", &PopupGetFreeGem::TextAmount),
                             TemplateFields::Bind("ButtonTake", &PopupGetFreeGem::ButtonTake),
                             TemplateFields::Bind("ButtonVideo", &PopupGetFreeGem::ButtonVideo)});
}

void PopupGetFreeGem::BindButtons() {
  if (auto* button = ButtonTake.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupGetFreeGem, OnTakeClick));
  if (auto* button = ButtonVideo.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupGetFreeGem, OnVideoClick));
}

void PopupGetFreeGem::SetCallback(long long amount, RewardAction action) {
  if (auto* text = TextAmount.Get()) text->SetText("x" + std::to_string(amount));
  // Replaces an action still waiting from an earlier call without running it.
  m_cb = std::move(action);
}

void PopupGetFreeGem::OnTakeClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Taken out before it runs, so an action that sets a new callback does not have it wiped
  // afterwards.
  RewardAction action = std::move(m_cb);
  m_cb = nullptr;
  if (action) action(1);
  Hide();
}

void PopupGetFreeGem::OnVideoClick() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The reward leaves the popup with the video: a later opening cannot run it, and it runs only once.
  auto pending = std::make_shared<RewardAction>(std::move(m_cb));
  m_cb = nullptr;
  Hide();
  // The delegate holds the shared action and not the popup. Copies of the delegate share that one
  // action, so a second report finds it empty and stops.
  OfferPopups::WatchRewardedVideo(engine::Delegate<void()>([pending] {
    if (!*pending) return;
    RewardAction action = std::move(*pending);
    *pending = nullptr;
    action(2);
  }));
}

/*
 * Presents one reached level and its rewards, and holds back closing until the reward icons have
 * grown. Show fills in the texts, scales the icons to zero and starts GrowIcons; IconsGrown then
 * brings in the check button and clears isPlaying, which EscapeDo tests. growing_ is the handle of
 * that sequence, cancelled by a new Show and by Hide.
 */
#include "game/progress/popups/PopupLevelUp.h"

#include <string>
#include "content/ui/PopupRegistration.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/PlatformGenerateTable.h"
#include "content/ui/UIStation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "framework/log/OVLog.h"
#include "game/field/GameSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupPlacing.h"
#include "game/progress/tutorial/TutorialSystem.h"

using Orvane::Framework::OVLog;

POPUP_REGISTRATION(PopupLevelUp, LevelUp) {
  using engine::TemplateFields;
  return {
      TemplateFields::Bind("platformReward", &PopupLevelUp::platformReward),
      TemplateFields::Bind("gemReward", &PopupLevelUp::gemReward),
      TemplateFields::Bind("animator", &PopupLevelUp::animator),
      TemplateFields::Bind("checkButton", &PopupLevelUp::checkButton),
      TemplateFields::Bind("levelText", &PopupLevelUp::levelText),
      TemplateFields::Bind("platformAmount", &PopupLevelUp::platformAmount),
  };
}

using popup_placing::Place;
using popup_placing::ScaleTo;

void PopupLevelUp::Awake() {
  // Keeps DoClose from being added to the button twice, which would run every closing step twice
  // for one tap.
  if (bound_) return;
  bound_ = true;
  if (auto* button = checkButton.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupLevelUp, DoClose));
}

void PopupLevelUp::Show(int level) {
  GUIBase::Show();
  shownLevel = level;
  if (auto* text = levelText.Get()) text->SetText(std::to_string(level));
  Place(checkButton.Get(), HIDE_POS);
  ScaleTo(platformReward.Get(), 0);
  ScaleTo(gemReward.Get(), 0);
  if (auto* anim = animator.Get()) anim->Play("Show");
  MusicSystem::Instance()->PlaySound(SoundName::LevelUp);
  isPlaying = true;

  // The top level itself still shows platforms; from the next one on, the platform icon is off and
  // the gems take the middle place.
  const bool withPlatforms = level <= ValueSystem::MAX_LEVLEL;
  if (auto* platform = platformReward.Get()) {
    platform->gameObject()->SetActive(withPlatforms);
    if (withPlatforms) platform->SetAnchoredPosition(PlatformIconPosition);
  }
  if (auto* amount = platformAmount.Get()) {
    const int platforms = PlatformsOfLevel(level);
    // Three table rows for the level give "+3"; no rows give an empty text rather than "+0".
    amount->SetText(platforms > 0 ? "+" + std::to_string(platforms) : std::string());
  }
  Place(gemReward.Get(), withPlatforms ? GemIconPosition : GemIconAlonePosition);
  // A run left over from an earlier Show would otherwise bring in the check button too soon.
  growing_.Cancel();
  growing_ = StartSequence(GrowIcons(withPlatforms));
}

int PopupLevelUp::PlatformsOfLevel(int level) {
  const PlatformGenerateTable* table = ResourceStation::LoadJson<PlatformGenerateTable>();
  if (!table) return 0;
  const auto rows = table->LevelKeyData.find(level);
  return rows == table->LevelKeyData.end() ? 0 : static_cast<int>(rows->second.size());
}

engine::Sequence PopupLevelUp::GrowIcons(bool withPlatforms) {
  co_await engine::WaitSeconds(IconDelay);
  // Each growth is awaited, so the icons follow one another: 0.3 + 0.35 + 0.35 = 1 second with
  // both rewards, 0.65 with gems alone. An icon that is not bound is skipped and IconsGrown still
  // runs, so the popup can be closed.
  if (withPlatforms && platformReward)
    co_await engine::Tweens::Scale(platformReward->transform(), 1.0f, IconGrowTime);
  if (gemReward) co_await engine::Tweens::Scale(gemReward->transform(), 1.0f, IconGrowTime);
  IconsGrown();
}

void PopupLevelUp::IconsGrown() {
  Place(checkButton.Get(), CheckButtonPosition);
  isPlaying = false;
}

void PopupLevelUp::EscapeDo() {
  if (!isPlaying) DoClose();
}

void PopupLevelUp::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  // Hidden before the two checks below, so they run when this popup is already closed.
  Hide();
  TutorialSystem::Instance()->CheckTip();
  if (auto* game = engine::World::Current().FindObjectOfType<GameSystem>()) game->ClosePopupCheck();
}

void PopupLevelUp::Hide() {
  growing_.Cancel();
  GUIBase::Hide();
}

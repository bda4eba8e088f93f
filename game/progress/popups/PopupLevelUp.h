#pragma once
// The level-up popup, queued in the popup line (eUI::LevelUp) by a player
// level-up. It shows what the level brought: the new platforms (only up to
// ValueSystem::MAX_LEVLEL) and the free gems. The reward icons grow in one
// after the other; only then the check button appears, and until then the
// back key does nothing. Closing leaves the popup line and hands over to the
// tutorial's next-feature dispatcher and the game's popup checks.

#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PopupLevelUp : public GUIBase {
 public:
  // Where the icons stand with both rewards, with the gems alone, and the check button.
  static inline const engine::Vector2 PlatformIconPosition{-255, 40};
  static inline const engine::Vector2 GemIconPosition{255, 40};
  static inline const engine::Vector2 GemIconAlonePosition{0, 40};
  static inline const engine::Vector2 CheckButtonPosition{0, -375};
  static constexpr float IconDelay = 0.3f;
  static constexpr float IconGrowTime = 0.35f;

  engine::Ref<engine::RectTransform> platformReward;
  engine::Ref<engine::RectTransform> gemReward;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::UI::Button> checkButton;
  // Optional: shows the new level number.
  engine::Ref<engine::UI::Text> levelText;
  // Optional: "+N", the platforms the new level adds to the tower.
  engine::Ref<engine::UI::Text> platformAmount;

  // The platforms a level adds (its rows of the generation table).
  static int PlatformsOfLevel(int level);

  // The popup-line action of a level-up (AddToLine<PopupLevelUp>(level)).
  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(int level);
  void EscapeDo() override;
  // Check button and back key.
  void DoClose();
  void Hide() override;

  bool IsPlaying() const { return isPlaying; }
  int ShownLevel() const { return shownLevel; }

 protected:
  void Awake() override;

 private:
  engine::Sequence GrowIcons(bool withPlatforms);
  void IconsGrown();

  bool isPlaying = false;
  bool bound_ = false;
  int shownLevel = 0;
  engine::SequenceHandle growing_;
};

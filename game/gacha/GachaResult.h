#pragma once
// The result panel of an opened capsule: the item's name, kind and what its
// level now does, the rank picture (R and SR only), the "new" or "level up"
// mark, the opening smoke, and for a single-item draw the check button that
// closes the reveal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gacha/GachaUIData.h"

class GachaResult : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr engine::Vector2 CheckButtonPosition{0, -865};
  static constexpr std::string_view LocalTextFeature = "Feature_";
  static constexpr std::string_view LocalTextTips = "Gacha_{0}_Tips";
  // How long the opening smoke plays.
  static constexpr float SmokeTime = 0.4f;

  engine::Ref<engine::UI::Image> ImageSmoke;
  // Holds the texts and the rank picture; shown once the item is known.
  engine::Ref<engine::RectTransform> Panel;
  engine::Ref<engine::Animator> AnimatorNew;
  engine::Ref<engine::Animator> AnimatorLevelUp;
  engine::Ref<engine::UI::Text> TextName;
  engine::Ref<engine::UI::Text> TextFeature;
  engine::Ref<engine::UI::Text> TextTips;
  engine::Ref<engine::UI::Image> ImageRank;
  std::vector<SpritePtr> RankSprites;
  engine::Ref<engine::UI::Image> ButtonCheck;

  // What the check button does (the reveal screen hides).
  std::function<void()> onCheck;

  // Empty texts, marks waiting, rank picture clear, check button away.
  void Clear();
  void StartSmoke();
  void StopSmoke();
  // The "new" mark for a first copy, else "level up" when the level changed.
  void PlayMarks(const GachaUIData& data);
  // Rank picture, sound, name, kind and tips of the item.
  void Fill(const GachaUIData& data);
  void ShowCheckButton();

  // The localized tips of an item of that kind, rank and level ("" for platform looks).
  static std::string TipsText(const std::string& feature, int rank, int level);

 protected:
  void Awake() override;

 private:
  void Check();
  bool bound_ = false;
};

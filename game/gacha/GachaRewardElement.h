#pragma once
// An item card of the gacha screens: the head of what the item belongs to
// (the cat wearing a part, "Upgrade_Head" for power-ups, "Edit_Head" for
// platform looks), the item's icon, the rank's outline and light, and for
// counted items the level group with the count display ("Max" at level 5).
// The summary shows the level as it is now (ShowLevel); the reveal animates
// it from the old to the new count (ShowLevelAnimate). Plates, colours and
// backgrounds show no level. The rank light colours are the power-up info popup's.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gacha/GachaUIData.h"

class GachaRewardElement : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr engine::Vector2 LevelGroupPosition{-240, -270};
  static constexpr engine::Color LevelUpColor{1, 121 / 255.0f, 0, 1};
  static constexpr engine::Color LevelColor{90 / 255.0f, 58 / 255.0f, 26 / 255.0f, 1};
  static constexpr float LevelTextRaisedY = 100;

  engine::Ref<engine::UI::Image> ImageIcon;
  engine::Ref<engine::UI::Image> ImageRankLight;
  engine::Ref<engine::UI::Image> ImageRankOutline;
  std::vector<SpritePtr> RankOutlines;
  engine::Ref<engine::UI::Image> ImageHead;
  engine::Ref<engine::UI::Image> ImageNew;
  engine::Ref<engine::UI::Image> ImageLevelUp;
  engine::Ref<engine::RectTransform> RectLevelGroup;
  engine::Ref<engine::UI::Slider> SliderCount;
  engine::Ref<engine::UI::Text> TextCount;
  engine::Ref<engine::RectTransform> RectLevelTextGroup;
  engine::Ref<engine::UI::Text> TextOldLevel;
  engine::Ref<engine::UI::Text> TextNewLevel;

  GachaUIData Gacha;

  void Fill(const GachaUIData& data);
  void ShowLevel();
  void ShowLevelAnimate();

 private:
  bool ShowsLevel() const;
  void ShowCount(int level, std::int64_t count);
  void SetMark(engine::UI::Image* mark, bool shown);
};

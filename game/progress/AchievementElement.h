#pragma once
// One row of the achievements list: trophy, title, what to do, the progress
// bar with current and target counts, the reward, and the get button that
// opens the reward popup (pressable only while the reward waits). A
// completed row shows its finish stamp where the button was.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/tables/AchievementData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Sprite;
namespace UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace engine

class AchievementElement : public engine::Component {
 public:
  static constexpr engine::Vector2 SHOW_POS{300, 40};

  engine::Ref<engine::UI::Image> ImageTrophy;
  engine::Ref<engine::UI::Text> TextTitle;
  engine::Ref<engine::UI::Text> TextInfo;
  engine::Ref<engine::UI::Slider> SliderProgress;
  engine::Ref<engine::UI::Text> TextCurrent;
  engine::Ref<engine::UI::Text> TextTarget;
  engine::Ref<engine::UI::Button> ButtonGet;
  engine::Ref<engine::UI::Image> ImageReward;
  engine::Ref<engine::UI::Text> TextReward;
  engine::Ref<engine::RectTransform> RectGet;     // where the get button sits
  engine::Ref<engine::RectTransform> RectFinish;  // where the finish stamp sits

  // Takes the row's achievement and fills every text and picture, then refreshes.
  void SetData(const std::string& id, const AchievementData& data);
  // Progress, counts, and which of button and stamp shows, from the current state.
  void Refresh();
  // The reward action run by the reward popup: 1 taken, 2 doubled.
  void Reward(int mul);
  // Opens the reward popup for this row (the get button).
  void OnGet();

  // Told once, the next time the get button is pressed (the first row of the tip mode).
  void ArmOnce(std::function<void()> action) { armed_ = std::move(action); }

  const std::string& Id() const { return id_; }
  const AchievementData& Data() const { return data_; }

 protected:
  void Awake() override;

 private:
  // "gem_s" for a gem reward, "coin_s" for coins.
  std::shared_ptr<const engine::Sprite> RewardIcon() const;

  std::string id_;
  AchievementData data_;
  bool bound_ = false;
  std::function<void()> armed_;
};

#pragma once
// The offline-earnings popup. The game system has already added the money
// when it queues this popup (eUI::Offline); the popup shows the amount and
// how long the player was away against the limit of the max-away power-up.
// Its double button pays the amount once more for a watched rewarded video
// (the grant runs only on the video's reward); the gacha-menu button leaves
// for the gacha menu and the popup comes back unchanged when the menu closes. Closing runs the game's
// rollover check (the popup kit takes its entry out of the popup line).

#include <cstdint>
#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
class Text;
}  // namespace UI
}  // namespace engine

class PopupOffline : public GUIBase {
 public:
  static constexpr const char* RED_COLOR = "#FF0000FF";
  static constexpr const char* NORMAL_COLOR = "#9250CAFF";
  // The doubling's show: a pause, the count-up, the number growing to twice its size, a pause, then hide.
  static constexpr float DOUBLE_START_DELAY = 0.5f;
  static constexpr float DOUBLE_COUNT_SECONDS = 0.9f;
  static constexpr float DOUBLE_GROW_SECONDS = 1.5f;
  static constexpr float DOUBLE_END_DELAY = 0.5f;

  std::int64_t profit = 0;
  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonDouble;
  engine::Ref<engine::UI::Button> ButtonGachaMenu;
  engine::Ref<engine::UI::Button> ButtonX;
  engine::Ref<engine::UI::Text> TextProfit;
  engine::AnimationCurve AnimationCurveProfit;
  engine::Ref<engine::RectTransform> RectTransformGachaMenuGroup;
  engine::Ref<engine::UI::Text> TextTitle;
  engine::Ref<engine::RectTransform> RectTransformButtonGroup;
  engine::Ref<engine::UI::Text> TextTime;

  // The popup-line action of the offline earnings (AddToLine<PopupOffline>(profit, minutes)).
  // The base Show() stays callable beside this one.
  using GUIBase::Show;
  void Show(std::int64_t profit, int minutes);
  // The popup is open already: shows the new amount and minutes.
  void UpdateValue(std::int64_t profit, int minutes);
  void ShowMaxAway(int minutes);
  void EscapeDo() override;
  void Hide() override;

  void OnDoubleClick();
  // The rewarded video of the double button was watched to its reward.
  void OnDoubleReward();
  void OnGachaMenuClick();
  void OnCloseClick();

  // Hours of `minutes`, to one decimal rounded half to even: 90 -> "1.5", 120 -> "2", 0 -> "0.0".
  static std::string HoursText(int minutes);
  // The colour of the away line: red once the limit was reached.
  static const char* AwayColor(int minutes, int limitMinutes);

 protected:
  void Awake() override;

 private:
  void ShowProfit(std::int64_t value);
  engine::Sequence ShowDoubled();
  engine::Sequence ShowAgainAfterMenu();
  bool bound_ = false;
  float shownProfit_ = 0;
};

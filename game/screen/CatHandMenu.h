#pragma once
// The fold-out side menu of the game screen: a paw (in the bottom menu, right
// of the box cloner, where it covers no platform) that slides a strip of
// buttons (options, achievements, sharing, lucky wheel, platform editor,
// daily reward) in from the left edge and back. The strip shows once the
// third cat level is reached and widens as the feature tips unlock more
// buttons; it closes by itself 10 s after opening, when the paw is tapped
// again or when one of its buttons is used. Buttons with something waiting
// carry a marker; the paw's marker is their sum, so it shows while any of
// them does (and hides while the strip is open).
//
// The hub (UISystem) starts it and forwards the tip markers; the game system
// asks it to re-check the buttons whenever features may have unlocked. Its
// taps go out through CatHandMenuRoutes.

#include <memory>
#include <string>
#include <vector>

#include "content/ui/CatHandMenuSeam.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/screen/CatHandMenuRoutes.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace engine

class CatHandMenu : public CatHandMenuSeam {
 public:
  static constexpr float MENU_TARGET_X3 = 865;
  static constexpr float MENU_TARGET_X2 = 445;
  static constexpr float MENU_TARGET_X1 = 305;
  static constexpr float MENU_SHOW_TIME = 0.25f;
  static constexpr float MENU_STAY_TIME = 10;
  static constexpr float MOVING_DURATION = 0.8f;
  static constexpr float OVER_OFFSET = 30;
  static constexpr float BACK_DURATION = 0.2f;
  static constexpr float ORGL_POS_X = 0;
  static constexpr float HIDE_POS_X = -200;

  // ---- scene references (set by the template)
  engine::Ref<engine::UI::Button> buttonPaw;
  engine::Ref<engine::RectTransform> thisRectTransform;  // the strip that slides
  engine::Ref<engine::RectTransform> menuRoot;           // the whole menu (paw and strip) that appears
  engine::Ref<engine::UI::Button> Option;
  engine::Ref<engine::UI::Button> Achievement;
  engine::Ref<engine::UI::Button> Share;
  engine::Ref<engine::UI::Button> DailyWheel;
  engine::Ref<engine::UI::Button> Place;
  engine::Ref<engine::UI::Button> Daily;
  engine::Ref<engine::UI::Image> Tip_HandMenu;
  engine::Ref<engine::UI::Image> Tip_Achievement;
  engine::Ref<engine::UI::Image> Tip_DailyWheel;
  engine::Ref<engine::UI::Image> Tip_Place;
  engine::Ref<engine::UI::Image> Tip_Daily;

  // ---- state
  bool IsMenuShow = false;
  float MENU_TARGET_X = MENU_TARGET_X3;
  engine::SequenceHandle MenuStayTimer;

  CatHandMenu();

  // Replaces where taps and sounds go; nullptr restores the game's routes.
  void SetRoutes(std::shared_ptr<CatHandMenuRoutes> routes);
  CatHandMenuRoutes& Routes() const { return *routes_; }

  // ---- the hub's calls
  void Initialize() override;
  void ShowTipsNewPlateItem(bool show) override { TipsPlace(show); }
  void ShowTipsDailyWheel(bool show) override { TipsDailyWheel(show); }
  void ShowTipDaily(bool show) override { TipsDaily(show); }
  void SwitchButton() override;

  // ---- markers
  void TipsAchievement(bool show);
  void TipsDailyWheel(bool show);
  void TipsPlace(bool show);
  void TipsDaily(bool show);
  // The paw's marker becomes the sum of the four button markers.
  void TipHaveGet();
  // An achievement became ready: its marker shows once achievements are unlocked.
  void TipAchievementFinish();

  // Opens or closes the strip (a tap on the paw).
  void DoMenu();
  // Makes the whole menu appear (with its animation) or disappear.
  void Slide(bool show);

  // ---- button taps
  void OnOption();
  void OnAchievement();
  void OnShare();
  void OnDailyWheel();
  void OnPlace();
  void OnDaily();

  // ---- read access (automation dump, tests)
  bool Shown() const;
  // Object names of the buttons shown in the strip, in strip order.
  std::vector<std::string> ShownButtons() const;
  // Each marker's button (the paw too) and whether its marker is visible.
  std::vector<std::pair<std::string, bool>> Markers() const;
  // {"shown", "open", "width", "buttons", "markers"} as JSON text.
  std::string DumpJson() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What every strip button does first: the sound, closing the strip, and hiding its marker (if any).
  void UseButton(engine::UI::Image* marker);
  void SlideIn();
  void SlideOut();
  void Tint(engine::UI::Image* marker, bool show);
  engine::Sequence StayThenClose();
  engine::Sequence Appear();
  void StopStripMoves();
  std::vector<engine::UI::Button*> MenuButtons() const;

  std::shared_ptr<CatHandMenuRoutes> routes_;
  bool bound_ = false;
  engine::SequenceHandle appearance_;
};

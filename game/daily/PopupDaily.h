#pragma once
// The daily login reward: a calendar of ten days. Each game day the player
// collects the current day's prize once, plainly or doubled for a watched
// rewarded video (the two are exclusive: both buttons go at once). Gem days
// pay free gems; machine days open the gacha's draw screens with one draw, or
// two doubled, once the stamp animation has played. The close button (and the
// back key, which does the same) is there only when today's prize is taken or
// after the stamp animation; a popup closed by the player is not queued again
// before the next game day.
//
// Opened at the day rollover and by the tutorial (both through the popup line
// under eUI::Daily, ShowDailyDrop), and from the cat hand menu (Open).

#include <any>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/daily/DailyCalendar.h"

namespace engine {
class RectTransform;
namespace UI {
class Button;
}  // namespace UI
}  // namespace engine

class DailyElement;

class PopupDaily : public GUIBase {
 public:
  static inline const engine::Vector2 ButtonGetPos{-231, -190};
  static inline const engine::Vector2 ButtonDoubleGetPos{216, -190};
  static inline const engine::Vector2 ButtonXPos{0, -185};

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::RectTransform> RectTransformButtonGet;
  engine::Ref<engine::RectTransform> RectTransformButtonDoubleGet;
  engine::Ref<engine::RectTransform> RectTransformButtonX;
  engine::Ref<engine::UI::Button> ButtonGet;
  engine::Ref<engine::UI::Button> ButtonDoubleGet;
  engine::Ref<engine::UI::Button> ButtonX;
  std::vector<engine::Ref<DailyElement>> DailyElements;
  bool IsInit = false;

  // The popup-line action (parameters unused).
  static void ShowDailyDrop(const std::vector<std::any>& parameters);
  // Opens the popup now (the cat hand menu's button).
  static void Open();

  void Show() override;
  void Hide() override;
  void EscapeDo() override;

  void DoGet();
  void DoDoubleGet();
  void DoClose();
  // Brings the cells and buttons up to date with the record (also after a rollover while open).
  void Refresh();

  // Any cell's stamp animation is running.
  bool AnyStampRunning() const;
  // A screen opened by a prize (the daily reward count or a gacha draw screen) is open, or a machine
  // day's draw is still to open one.
  static bool PrizeScreenOpen();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowButtons(bool collected);
  void Collect(bool doubled);
  void PayToday(bool doubled);
  engine::Sequence DrawAfterStamp(eDailyPrize prize, int draws);
  void OnDayRollover();
  bool bound_ = false;
  static inline bool drawPending_ = false;
};

#pragma once
// The main scene's controller. It starts the play field in a fixed order,
// answers the back key, runs the timed boosts (speed-up x2, profit x5) and
// the time-limited starter-pack offer, pays money and boxes for the time the
// player was away, detects the daily rollover at 08:00, stamps the leave time
// and saves when the app is paused or closed, keeps the observer lists
// through which cats and boxes follow speed-up and decoration changes, owns
// the play-field touch mask and the scenery (background, back mask, wooden
// floor) that follows the screen fitting.
//
// Opened without the start-up sequence (the IsLoading flag unset) it sends
// the player back to the start-up scene and does nothing else.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/screen/DpiViewFit.h"
#include "content/screen/IDpiObserver.h"
#include "content/ui/UiLineUp.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"
#include "framework/singleton/SingletonMono.h"
#include "framework/update/IUpdateMono.h"
#include "game/field/IDecorationObserver.h"
#include "game/field/ISpeedUpObserver.h"
#include "game/screen/PlayerNotice.h"

namespace engine {
class Camera;
class SpriteRenderer;
class RectTransform;
class Canvas;
namespace EventSystems {
class Physics2DRaycaster;
}
}  // namespace engine

class BoxCloner;
class CanvasMain;

class GameSystem : public SingletonMono<GameSystem>, public IUpdateMono, public IDpiObserver {
 public:
  static constexpr int StartupSceneBuildIndex = 0;
  static constexpr int TargetHour = 8;
  static constexpr double PROFIT_PER_SECOND = 0.25;
  // Offline boxes: one try per this many seconds away, 6 s less per box-time level.
  static constexpr int OFFLINE_BOX_INTERVAL = 60;
  static constexpr int OFFLINE_BOX_INTERVAL_STEP = 6;
  // Offline money: extra minutes of the cap per max-away level.
  static constexpr int OFFLINE_MINUTES_PER_LEVEL = 240;
  static constexpr float RARE_OFFLINE_BOX_CHANCE = 0.01f;
  static constexpr float BACK_MASK_ALPHA = 0.5f;

  bool IsCatDrag = false;
  engine::Ref<BoxCloner> boxCloner;    // set by the main scene builder
  engine::Ref<CanvasMain> canvasMain;  // set by the main scene builder
  // Scene references, set by the main scene builder (else found by child name at creation).
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::EventSystems::Physics2DRaycaster> physics2DRaycaster;
  engine::Ref<engine::SpriteRenderer> backGround;
  engine::Ref<engine::SpriteRenderer> backMask;
  engine::Ref<engine::SpriteRenderer> wood;
  engine::Ref<engine::Canvas> moneyEarn;  // the canvas of the floating income numbers

  // The starter-pack popup is reached through this until it is in the game.
  static inline engine::Delegate<void(const std::string&)>
      NoobPackPopupTimeText;  // the open pack popup's time
  // Raised after the 08:00 rollover has reset the day's counters, so open daily popups and wheels refresh.
  static inline engine::Event<void()> DayRolledOver;

  bool Initialised() const { return initialised_; }

  bool IsRun2X() const { return IsRun2X_; }
  bool IsRunProfit5X() const { return IsRunProfit5X_; }
  int Run2XMultiple() const { return IsRun2X_ ? 2 : 1; }
  float CameraSize() const;
  static int NowStage();
  engine::Camera* MainCamera() const;

  void RegisterSpeedUp(ISpeedUpObserver* observer);
  void UnRegisterSpeedUp(ISpeedUpObserver* observer);
  void RegisterDecoration(IDecorationObserver* observer);
  void UnRegisterDecoration(IDecorationObserver* observer);
  void NotifySpeedUp(bool isSpeedUp);
  void NotifyDecoration(const std::string& itemId);
  const std::vector<ISpeedUpObserver*>& SpeedUpObservers() const { return speedUpObservers; }
  const std::vector<IDecorationObserver*>& DecorationObservers() const { return decorationObservers; }
  void RefreshMoneyPerSec();

  void ShowPlatformBrigt(const std::string& id, const std::string& platformName);
  void HidePlatformBright();

  void CheckSpeedUp();
  void DoPlaySpeedUp();
  void CheckProfit5X();
  void DoPlayProfit5X();
  void SwitchMusic();

  void StartNoobPack();
  void EndNoobPack(bool isFromBuy);
  void CheckNoobPack();
  void CheckBuyNoobPack();
  int TempRemaiNoobPackTime() const { return TempRemaiNoobPackTime_; }
  bool NoobPackCountingDown() const { return NoobPackTimeCoroutine.IsRunning(); }

  void ClosePopupCheck();
  void ClosePopupCheckOnlyNextDay();

  // The three steps the delayed checks run once the field stands (public for the developer tools and tests).
  void MathOfflineMoney();
  void MathOfflineBox();
  void MathNextDay();
  // The player closed the daily popup without collecting: the rollover check does not queue it again
  // before the next game day (the hand menu's button still opens it).
  void DismissDailyPopup() { dailyPopupDismissed_ = true; }

  void Set_P2D_Raycaster_EventMask(int mask);
  void RecoverEventMask();
  void ActiveButtons();

  void SetBackground(const std::string& name);
  void ShowBackMask(float duration);
  void HideBackMask(float duration);
  void ChangeToShareMode(bool on);
  void AdjustView(float cameraSize, float width, float height);
  void UpdateValue(const AdjustValue& value) override;
  // The share of the screen's height that the banner strip under the main screen's bottom menu covers;
  // the field's view is fitted to the screen above it (DpiViewFit::SetBottomCover).
  void SetViewBottomCover(float share);
  float ViewBottomCover() const;

  void SetBoxClonerActive(bool flag);
  void SetCloneBoxLayer(int layer);
  void SetBoxClonerSetNowState();

  void EscapeDo();

  // The next daily rollover moment after `now`: today at TargetHour, or tomorrow once that hour has begun.
  static engine::DateTime NextRolloverMoment(engine::DateTime now);
  // Minutes of absence that are paid: none below offlineMin, at most offlineMax + 240 per max-away level.
  static int PaidOfflineMinutes(int awayMinutes, int offlineMin, int offlineMax, int maxAwayLevel);
  // Coins for `minutes` of absence with these cats on the field (row profit per cat, no boosts), 64-bit.
  static std::int64_t OfflineProfit(const std::vector<std::string>& catIds, int minutes);
  // Box tries for `secondsAway` at a box-time level (one per 60 s, 6 s sooner per level).
  static std::int64_t OfflineBoxTries(std::int64_t secondsAway, int boxTimeLevel);

  // IUpdateMono
  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override;
  bool IsActive() override;

  ~GameSystem() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Tells the player when their progress could not be read or cannot be saved.
  PlayerNotice playerNotice_;
  void InitGame();
  void FindScenery();
  void SaveOnLeave();
  void StartDelayedChecks();
  engine::Sequence DelayedChecks();
  engine::Sequence MusicWait();
  engine::Sequence SpeedUpCountdown();
  engine::Sequence Profit5XCountdown();
  engine::Sequence NoobPackCountdown();
  engine::Sequence FadeBackMask(float alpha, float duration);
  void UnregisterDpi();
  static engine::DateTime Now();

  std::vector<ISpeedUpObserver*> speedUpObservers;
  std::vector<IDecorationObserver*> decorationObservers;
  int orgLayerMask = 0;
  bool IsRun2X_ = false;
  bool IsRunProfit5X_ = false;
  int TempRemaiNoobPackTime_ = 0;
  engine::SequenceHandle NoobPackTimeCoroutine;
  engine::SequenceHandle speedUpCountdown_;
  engine::SequenceHandle profit5XCountdown_;
  engine::SequenceHandle delayedChecks_;
  engine::SequenceHandle backMaskFade_;
  DpiViewFit viewFit_;
  // The absence last paid for (its leave time and counted minutes): a later offline step for the same
  // absence only shows what is pending and pays nothing again.
  std::optional<engine::DateTime> creditedLeaveTime_;
  int creditedMinutes_ = 0;
  bool initialised_ = false;
  // The stored leave time opens an absence that the delayed checks have not
  // paid yet (from the scene's start or a return from pause until the checks
  // ran). While it is open a pause saves but keeps that leave time, so a
  // pause before the checks never wipes out the earlier absence.
  bool absenceUnpaid_ = true;
  bool dailyPopupDismissed_ = false;
  bool registeredDpi_ = false;
};

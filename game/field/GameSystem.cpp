/*
 * Runs the main scene: start-up, the two timed boosts, the starter pack, pay for time away, the
 * daily rollover and the scenery. Awake finds the scenery and Start initialises the other systems,
 * but both do their work only when the preferences are loaded. Boosts and pack keep their end
 * times in the player record; a check compares them with the clock, and a countdown sequence leads
 * to the ending. Leaving stamps the record, and the delayed checks after a start or return pay for
 * the absence. Observers registered here hear of boosts and decorations, and the cats among them
 * make up the income rate.
 */
#include "game/field/GameSystem.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <limits>

#include "content/preload/PreLoadSystem.h"
#include "content/resources/ResourceDecoders.h"
#include "content/resources/ResourceStation.h"
#include "content/screen/DpiRatioSystem.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/CatTable.h"
#include "content/tables/ValueTable.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/GameClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/PlayerDataSystem.h"
#include "framework/update/UpdateSystem.h"
#include "framework/utility/UsefullMethod.h"
#include "game/collection/LogoShare.h"
#include "game/field/box/BoxCloner.h"
#include "game/field/cat/Cat.h"
#include "game/field/income/CatEarnMoney.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupOffline.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "game/screen/CanvasMain.h"
#include "game/screen/PopupQuit.h"
#include "services/login/SceneLoader.h"

using Orvane::Framework::OVLog;

namespace {

constexpr const char* kBallIdle = "Idle";
constexpr const char* kBallSpeedUp = "SpeedUp";
// The same text as kBallIdle, but played on the 2X group, so the two can change independently.
constexpr const char* k2XIdle = "Idle";
constexpr const char* k2XWait = "Wait";
constexpr const char* kLanternShow = "SpeedUpShow";
constexpr const char* kLanternHide = "Hide";

bool HadTip(eFeatureTip tip) { return TutorialSystem::Instance()->HadTip(tip); }

// Whole seconds from now to the end; negative once it has passed.
int SecondsLeft(engine::DateTime now, engine::DateTime end) {
  // The division drops the fraction, so 59.9 seconds left reads as 59.
  return static_cast<int>((end - now).Ticks() / engine::TimeSpan::TicksPerSecond);
}

}  // namespace

GameSystem::~GameSystem() { UnregisterDpi(); }

engine::DateTime GameSystem::Now() { return engine::GameClock().Now(); }

// ---- Creation, start and leaving ----

void GameSystem::Awake() {
  // When the scene was opened without the start-up scene, that one is loaded first. initialised_
  // stays false, which keeps Start from joining the update list and SaveOnLeave from writing a
  // record.
  if (!PlayerPrefsSystem::IsLoading()) {
    engine::SceneManager::LoadScene(StartupSceneBuildIndex);
    return;
  }
  initialised_ = true;
  FindScenery();
  SetBackground("background_" + std::to_string(PlayerPrefsSystem::BackGround()));
  // The fit takes the camera and the three sprites, so FindScenery has to run first.
  viewFit_ = DpiViewFit(mainCamera, backGround, backMask, wood);
  DpiRatioSystem::Instance()->Register(this);
  registeredDpi_ = true;
}

void GameSystem::FindScenery() {
  engine::Transform* self = transform();
  auto sprite = [self](engine::Ref<engine::SpriteRenderer>& into, const char* name) {
    // A reference that is already set wins; the lookup by child name only fills the gaps, and a
    // missing child is logged without stopping the start.
    if (into) return;
    if (engine::Transform* child = self->Find(name))
      into = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!into) OVLog::Warn(OVLog::Format("GameSystem: no sprite \"{0}\" under the game system", name));
  };
  sprite(backGround, "BackGround");
  sprite(backMask, "BackMask");
  sprite(wood, "Wood");
  if (!mainCamera) mainCamera = engine::Camera::main();
  if (!physics2DRaycaster && mainCamera)
    physics2DRaycaster = mainCamera->gameObject()->GetComponent<engine::EventSystems::Physics2DRaycaster>();
}

void GameSystem::Start() {
  // The main screen placed its bottom menu before the field existed; the first fitting of the view
  // (brought by InitGame) has to leave out the banner strip it may stand on.
  if (const CanvasMain* canvas = canvasMain.Get()) viewFit_.SetBottomCover(canvas->BannerCover());
  InitGame();
  // Joining the update list comes after InitGame, so UpdateDo does not run on systems that are not
  // set up yet.
  if (initialised_) UpdateSystem::Instance()->AddToList(this);
}

void GameSystem::InitGame() {
  if (!PlayerPrefsSystem::IsLoading()) return;
  PreLoadSystem::PreLoad();
  UIStation::PreloadAssets();
  PlatformManager::Instance()->Initialize();
  CatEarnMoney::InitLoop();
  ValueSystem::Instance()->InitValue();
  AchievementManager::Instance()->Initialize();
  UISystem::Instance()->Initialize();
  // The three checks read saved end times, so a boost or pack that was running at the last exit
  // goes on after a restart.
  CheckSpeedUp();
  CheckProfit5X();
  CheckNoobPack();
  StartDelayedChecks();
  StartSequence(MusicWait());
}

void GameSystem::StartDelayedChecks() {
  // A return from pause while the previous checks still wait replaces them: the checks run once.
  delayedChecks_.Cancel();
  delayedChecks_ = StartSequence(DelayedChecks());
}

engine::Sequence GameSystem::DelayedChecks() {
  if (!PlayerPrefsSystem::IsLoading()) co_return;
  // Nothing is paid while the scene loader is still initialising; the short wait after it counts
  // real seconds.
  co_await engine::WaitUntil([] { return !SceneLoader::Initializing; });
  co_await engine::WaitRealSeconds(0.1);
  MathOfflineMoney();
  MathOfflineBox();
  // Cleared only after money and boxes have both read the start of the absence. From here on the
  // next leave may stamp a new time.
  absenceUnpaid_ = false;
  MathNextDay();
  // Stands after the payments and the day change, so the starter pack tip is looked at last.
  CheckBuyNoobPack();
}

engine::Sequence GameSystem::MusicWait() {
  co_await engine::WaitUntil([] { return !SceneLoader::Initializing; });
  MusicSystem::Instance()->SetMusicSystem();
  SwitchMusic();
}

void GameSystem::OnApplicationPause(bool paused) {
  if (paused) {
    SaveOnLeave();
  } else if (initialised_) {
    PlayerDataSystem::Instance()->KeepBoostsWhenTheClockWentBack();
    StartDelayedChecks();
  }
}

void GameSystem::OnApplicationQuit() { SaveOnLeave(); }

void GameSystem::SaveOnLeave() {
  if (!initialised_) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  // Pause and quit both come here, often in a row. Leaving at 10:00, returning at 12:00 and
  // pausing again before the checks ran keeps 10:00 as the leave time, so the first two hours are
  // not lost.
  if (!absenceUnpaid_) record->SetLeaveStageTime(Now());
  absenceUnpaid_ = true;  // until the checks after the return have paid this one
  record->Save();
}

void GameSystem::OnDestroy() { UnregisterDpi(); }

void GameSystem::UnregisterDpi() {
  // Both OnDestroy and the destructor call this; the flag makes the second call do nothing.
  if (registeredDpi_) DpiRatioSystem::Instance()->UnRegister(this);
  registeredDpi_ = false;
}

// ---- Per frame and the back key ----

void GameSystem::UpdateDo() {
  playerNotice_.Update();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) EscapeDo();
}

bool GameSystem::IsEnable() { return enabled(); }

bool GameSystem::IsActive() { return gameObject()->activeSelf(); }

void GameSystem::EscapeDo() {
  // Under the login screen nothing can be seen: a quit popup opened there would only come up over the
  // tutorial after the login.
  if (SceneLoader::OverlayActive()) return;
  // An open popup that swallows the back key blocks it completely, even when another popup that
  // could close is open too.
  for (const aUIAttribute::Entry& row : aUIAttribute::kRows)
    if (aUIAttribute::SwallowsBackKey(row.ui) && UIStation::IsOpen(row.ui)) return;
  // Only the first open popup in this order gets the key, so one press closes at most one layer.
  // The quit popup comes up when none of them is open.
  for (eUI ui : aUIAttribute::BackKeyOrder()) {
    if (!UIStation::IsOpen(ui)) continue;
    if (GUIBase* popup = UIStation::collection[ui].Get()) popup->EscapeDo();
    return;
  }
  if (PopupQuit* quit = UIStation::Canvas<PopupQuit>()) quit->Show();
}

// ---- Camera and observers ----

float GameSystem::CameraSize() const {
  const engine::Camera* camera = MainCamera();
  // Without a camera the size is 0, so a caller that divides by it has to check first.
  return camera ? camera->orthographicSize() : 0.0f;
}

int GameSystem::NowStage() { return engine::World::Current().ActiveSceneIndex(); }

engine::Camera* GameSystem::MainCamera() const {
  if (engine::Camera* camera = mainCamera.Get()) return camera;
  return engine::Camera::main();
}

// Null and repeated registrations are ignored. A cat listed twice would be told twice and would
// count twice in RefreshMoneyPerSec. The list holds plain pointers and owns nothing, so an
// observer has to unregister before it is destroyed.
void GameSystem::RegisterSpeedUp(ISpeedUpObserver* observer) {
  if (observer &&
      std::find(speedUpObservers.begin(), speedUpObservers.end(), observer) == speedUpObservers.end())
    speedUpObservers.push_back(observer);
}

void GameSystem::UnRegisterSpeedUp(ISpeedUpObserver* observer) { std::erase(speedUpObservers, observer); }

void GameSystem::RegisterDecoration(IDecorationObserver* observer) {
  if (observer && std::find(decorationObservers.begin(), decorationObservers.end(), observer) ==
                      decorationObservers.end())
    decorationObservers.push_back(observer);
}

void GameSystem::UnRegisterDecoration(IDecorationObserver* observer) {
  std::erase(decorationObservers, observer);
}

void GameSystem::NotifySpeedUp(bool isSpeedUp) {
  // A copy: an observer may leave the game (and unregister) while it is told.
  const std::vector<ISpeedUpObserver*> observers = speedUpObservers;
  for (ISpeedUpObserver* observer : observers) observer->ChangeShow(isSpeedUp);
  // The rate is summed after every observer has heard of the change, so it reflects their new
  // state.
  RefreshMoneyPerSec();
}

void GameSystem::NotifyDecoration(const std::string& itemId) {
  const std::vector<IDecorationObserver*> observers = decorationObservers;
  for (IDecorationObserver* observer : observers) observer->CheckDecoration(itemId);
  RefreshMoneyPerSec();
}

// Adds up the earnings of the registered cats; other observers fail the cast and are passed over.
// The sum stays a double through both factors and is cut to whole coins once at the end, so
// fractions of single cats are not lost.
void GameSystem::RefreshMoneyPerSec() {
  double sum = 0;
  for (ISpeedUpObserver* observer : speedUpObservers)
    if (Cat* cat = dynamic_cast<Cat*>(observer)) sum += static_cast<double>(cat->MathEarn());
  const double perSecond = sum * PROFIT_PER_SECOND * Run2XMultiple();
  ValueSystem::Instance()->SetMoneyPer(static_cast<std::int64_t>(std::trunc(perSecond)));
}

void GameSystem::ShowPlatformBrigt(const std::string& id, const std::string& platformName) {
  for (Platform* platform : PlatformManager::Instance()->AllPlatforms()) {
    const Cat* cat = platform->Cat();
    // Lights the platforms whose cat has the same ID, leaving out the named one, and does not dim
    // any; HidePlatformBright does that for all platforms.
    if (cat && cat->ID == id && platform->gameObject()->Name() != platformName) platform->EnableBright(true);
  }
}

void GameSystem::HidePlatformBright() {
  for (Platform* platform : PlatformManager::Instance()->AllPlatforms()) platform->EnableBright(false);
}

// ---- Boosts ----

void GameSystem::CheckSpeedUp() {
  // Serves start-up as well as the end of the countdown. The end moment itself still counts as
  // boosted, matching the countdown's loop condition.
  if (Now() <= PlayerDataSystem::Instance()->GetSpeedUpEndTime()) {
    DoPlaySpeedUp();
    return;
  }
  // The flag has to fall before SwitchMusic, which reads it to choose the track.
  IsRun2X_ = false;
  if (CanvasMain* canvas = canvasMain.Get()) {
    canvas->PlayBallAnimate(kBallIdle);
    canvas->Play2XGroupAnimate(k2XIdle);
    canvas->SetTimeString("");
    canvas->PlayParticleTipsSpeedUp(false);
  }
  SwitchMusic();
  NotifySpeedUp(false);
}

void GameSystem::DoPlaySpeedUp() {
  IsRun2X_ = true;
  if (CanvasMain* canvas = canvasMain.Get()) {
    canvas->PlayBallAnimate(kBallSpeedUp);
    canvas->Play2XGroupAnimate(k2XWait);
    canvas->PlayLaternAnimate(kLanternShow);
    canvas->PlayParticleTipsSpeedUp(true);
  }
  MusicSystem::Instance()->PlayBGM(MusicSystem::kBGMStage1Bundle, BGMName::Stage1SpeedUp, true);
  NotifySpeedUp(true);
  // A new grant during a running boost comes through here again; cancelling first leaves a single
  // countdown writing the time text.
  speedUpCountdown_.Cancel();
  speedUpCountdown_ = StartSequence(SpeedUpCountdown());
}

engine::Sequence GameSystem::SpeedUpCountdown() {
  // The end time is read every frame, so a grant that extends it needs no restart.
  while (Now() <= PlayerDataSystem::Instance()->GetSpeedUpEndTime()) {
    if (CanvasMain* canvas = canvasMain.Get())
      canvas->SetTimeString(
          UsefullMethod::TimeString(SecondsLeft(Now(), PlayerDataSystem::Instance()->GetSpeedUpEndTime())));
    co_await engine::NextFrame();
  }
  if (CanvasMain* canvas = canvasMain.Get()) canvas->PlayLaternAnimate(kLanternHide);
  // The loop ends only when the end time has passed, so this normally takes the branch that resets
  // the screen, the music and the observers.
  CheckSpeedUp();
}

void GameSystem::CheckProfit5X() {
  if (Now() <= PlayerDataSystem::Instance()->GetProfit5XEndTime()) {
    DoPlayProfit5X();
    return;
  }
  IsRunProfit5X_ = false;
  if (CanvasMain* canvas = canvasMain.Get()) {
    canvas->PlayParticleProfit5X(false);
    canvas->Show5XTips(false);
  }
  // The track depends on both boosts: when the 5X profit ends while the 2X speed still runs, the
  // fast music keeps playing.
  SwitchMusic();
  RefreshMoneyPerSec();
}

void GameSystem::DoPlayProfit5X() {
  IsRunProfit5X_ = true;
  if (CanvasMain* canvas = canvasMain.Get()) {
    canvas->PlayParticleProfit5X(true);
    canvas->Show5XTips(true);
  }
  RefreshMoneyPerSec();
  MusicSystem::Instance()->PlayBGM(MusicSystem::kBGMStage1Bundle, BGMName::Stage1SpeedUp, true);
  profit5XCountdown_.Cancel();
  profit5XCountdown_ = StartSequence(Profit5XCountdown());
}

engine::Sequence GameSystem::Profit5XCountdown() {
  // The condition reads the record each time it is tested, so a later end time simply lengthens
  // the wait.
  co_await engine::WaitUntil([] { return Now() > PlayerDataSystem::Instance()->GetProfit5XEndTime(); });
  CheckProfit5X();
}

void GameSystem::SwitchMusic() {
  const BGMName bgm = IsRun2X_ || IsRunProfit5X_ ? BGMName::Stage1SpeedUp : BGMName::Stage1;
  MusicSystem::Instance()->PlayBGM(MusicSystem::kBGMStage1Bundle, bgm, true);
}

// ---- Starter pack ----

void GameSystem::CheckBuyNoobPack() {
  TutorialSystem* tutorial = TutorialSystem::Instance();
  // Returns for a player who has neither the tip nor a level 8 cat: a best level of 7 stops here,
  // 8 goes on and touches the tip once. With the tip already had, only CheckTip runs.
  if (!tutorial->HadTip(eFeatureTip::CatLv8) && PlayerDataSystem::Instance()->GetMaxCatLv() < 8) return;
  if (!tutorial->HadTip(eFeatureTip::CatLv8)) tutorial->TouchTip(eFeatureTip::CatLv8);
  tutorial->CheckTip();
}

void GameSystem::StartNoobPack() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  record->SetBuyNoobPackState(1);
  const int hours = ResourceStation::LoadJson<ValueTable>()->NoobPackAddHour();
  record->SetNoobPackEndTime(Now().AddHours(hours));
  // CheckNoobPack reads the state and the end time from the record, so both have to be written
  // before this call.
  CheckNoobPack();
}

void GameSystem::CheckNoobPack() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const std::uint8_t state = record->GetBuyNoobPackState();
  // All four conditions must hold. State 0 or 3 keeps the group hidden even when the end time lies
  // ahead.
  const bool running =
      HadTip(eFeatureTip::CatLv8) && state != 0 && state != 3 && Now() <= record->GetNoobPackEndTime();
  if (CanvasMain* canvas = canvasMain.Get()) canvas->ShowNoobPackGroup(running);
  // A running countdown is left alone, since it reads the end time afresh every frame and follows
  // a changed one by itself.
  if (running && !NoobPackTimeCoroutine.IsRunning())
    NoobPackTimeCoroutine = StartSequence(NoobPackCountdown());
}

engine::Sequence GameSystem::NoobPackCountdown() {
  while (Now() <= PlayerDataSystem::Instance()->GetNoobPackEndTime()) {
    TempRemaiNoobPackTime_ =
        std::max(0, SecondsLeft(Now(), PlayerDataSystem::Instance()->GetNoobPackEndTime()));
    const std::array<std::string, 2>& parts = UsefullMethod::TimeStringSpecial(TempRemaiNoobPackTime_);
    if (CanvasMain* canvas = canvasMain.Get()) {
      canvas->UpdateTextNoobPackTimeNum(parts[0]);
      canvas->UpdateTextNoobPackTime(parts[1]);
    }
    // The popup's text is fed through a callback and only while the popup is open, so an unset
    // callback or a closed popup costs nothing.
    if (UIStation::IsOpen(eUI::NoobPack) && NoobPackPopupTimeText)
      NoobPackPopupTimeText(UsefullMethod::TimeString(TempRemaiNoobPackTime_));
    co_await engine::NextFrame();
  }
  EndNoobPack(false);
}

void GameSystem::EndNoobPack(bool isFromBuy) {
  NoobPackTimeCoroutine.Cancel();
  // After a purchase the popup is left to the caller; when the time runs out it is closed through
  // its own back-key path.
  if (!isFromBuy && UIStation::IsOpen(eUI::NoobPack))
    if (GUIBase* popup = UIStation::collection[eUI::NoobPack].Get()) popup->EscapeDo();
  if (CanvasMain* canvas = canvasMain.Get()) canvas->ShowNoobPackGroup(false);
}

// ---- What is due when popups close ----

void GameSystem::ClosePopupCheck() {
  if (UIStation::HaveAnyPopupOpen()) return;
  // A pending offline amount goes first. Once MathOfflineMoney has taken it, the stored amount is
  // 0 and the next close reaches the day check, so the two popups do not come up together.
  if (PlayerPrefsSystem::SaveOffline() != 0) {
    MathOfflineMoney();
  } else {
    MathNextDay();
  }
}

void GameSystem::ClosePopupCheckOnlyNextDay() {
  if (!UIStation::HaveAnyPopupOpen()) MathNextDay();
}

// ---- Time away ----

int GameSystem::PaidOfflineMinutes(int awayMinutes, int offlineMin, int offlineMax, int maxAwayLevel) {
  if (awayMinutes < offlineMin) return 0;
  // With a minimum of 5, a maximum of 120 and level 0, 4 minutes away pay nothing, 60 pay 60 and
  // 200 pay 120. Each level raises the cap by OFFLINE_MINUTES_PER_LEVEL.
  const int cap = offlineMax + OFFLINE_MINUTES_PER_LEVEL * maxAwayLevel;
  return std::min(cap, awayMinutes);
}

std::int64_t GameSystem::OfflineProfit(const std::vector<std::string>& catIds, int minutes) {
  const CatTable* cats = ResourceStation::LoadJson<CatTable>();
  std::int64_t sum = 0;
  // The minutes are widened before the multiplication so that a long absence does not overflow an
  // int.
  for (const std::string& id : catIds) sum += static_cast<std::int64_t>(minutes) * cats->Profit(id);
  // Dividing the sum loses less than dividing per cat: two cats with profit 3 over one minute give
  // 6 / 4 = 1, while 3 / 4 twice would give 0.
  return sum / 4;
}

std::int64_t GameSystem::OfflineBoxTries(std::int64_t secondsAway, int boxTimeLevel) {
  if (secondsAway <= 0) return 0;
  const int interval = OFFLINE_BOX_INTERVAL - OFFLINE_BOX_INTERVAL_STEP * boxTimeLevel;
  // Each level shortens the interval, so a high enough level would bring it to zero or below. The
  // check prevents a division by zero and a negative number of tries.
  if (interval <= 0) {
    OVLog::Error(OVLog::Format("GameSystem: box-time level {0} leaves no interval between offline boxes",
                               boxTimeLevel));
    return 0;
  }
  return secondsAway / interval;
}

// Paying twice for one absence: the delayed checks pay for the time since LeaveStageTime, and a later
// close of a popup with an amount pending runs this step again while LeaveStageTime has not moved. The
// absence paid for is remembered (its leave time and minutes); a second run for the same absence pays
// nothing new and only brings the pending amount to the offline popup, once. A new leave time (pause,
// restart) is a new absence and is paid as usual.
void GameSystem::MathOfflineMoney() {
  if (!PlayerPrefsSystem::IsLoading()) return;
  if (!HadTip(eFeatureTip::CatLv4)) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime leave = record->AbsenceStart();
  const engine::DateTime now = Now();
  // creditedLeaveTime_ is empty until the first payment of this run, so the first absence always
  // counts as unpaid.
  const bool alreadyPaid = creditedLeaveTime_ && *creditedLeaveTime_ == leave;
  std::int64_t amount = 0;
  int minutes = creditedMinutes_;
  if (!alreadyPaid) {
    // A leave time in the future, as after the clock was set back, pays nothing and leaves a
    // pending amount stored.
    if (!(now > leave)) return;
    // The minutes are capped while still 64 bits wide, so the cast to int cannot overflow.
    const auto away = static_cast<int>(std::min<std::int64_t>(
        (now - leave).Ticks() / engine::TimeSpan::TicksPerMinute, std::numeric_limits<int>::max()));
    const ValueTable* values = ResourceStation::LoadJson<ValueTable>();
    minutes = PaidOfflineMinutes(away, values->OfflineMin(), values->OfflineMax(), record->GetMaxAwayLevel());
    if (minutes == 0) return;
    amount = OfflineProfit(PlatformManager::Instance()->CatOnPlatformListID(), minutes);
    ValueSystem* value = ValueSystem::Instance();
    // The money is credited here, before it is decided how to show it, so the credit does not
    // depend on a popup opening.
    value->AddMoney(amount);
    creditedLeaveTime_ = leave;
    creditedMinutes_ = minutes;
  }
  // A pending amount only joins the figure to be shown: 300 pending and 500 new are shown as 800,
  // although this run credited just 500. It is cleared first because the branch for other open
  // popups may store the new total again.
  if (const std::int64_t pending = PlayerPrefsSystem::SaveOffline(); pending != 0) {
    amount += pending;
    PlayerPrefsSystem::SetSaveOffline(0);
  }
  if (amount == 0) return;
  // An open offline popup is updated in place. Behind another popup the total is stored until
  // ClosePopupCheck finds it, and otherwise the popup is queued at once.
  if (UIStation::IsOpen(eUI::Offline)) {
    if (PopupOffline* popup = UIStation::Canvas<PopupOffline>()) popup->UpdateValue(amount, minutes);
  } else if (UIStation::HaveAnyPopupOpen()) {
    PlayerPrefsSystem::SetSaveOffline(amount);
  } else {
    UIStation::Instance()->AddToLine<PopupOffline>(amount, minutes);
  }
}

void GameSystem::MathOfflineBox() {
  if (!PlayerPrefsSystem::IsLoading()) return;
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime leave = record->AbsenceStart();
  const engine::DateTime now = Now();
  if (!(now > leave) || !TutorialSystem::Instance()->HasOffline()) return;
  const std::int64_t tries =
      OfflineBoxTries((now - leave).Ticks() / engine::TimeSpan::TicksPerSecond, record->GetBoxTimeLevel());
  PlatformManager* platforms = PlatformManager::Instance();
  for (std::int64_t i = 0; i < tries; ++i) {
    // The free places are asked for again on each try, because the box just placed may have taken
    // one. The break ends a long absence as soon as the field is full, however many tries remain.
    const std::vector<engine::Vector2> free = platforms->EmptyLoc();
    if (free.empty()) break;
    // The upper bound of the integer range is exclusive, so the size itself is never drawn as an
    // index.
    const engine::Vector2 at =
        free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    const eBoxType type =
        engine::Random::Value() <= RARE_OFFLINE_BOX_CHANCE ? eBoxType::Rare : eBoxType::Common;
    platforms->CloneBox(at.x, at.y, type);
  }
}

engine::DateTime GameSystem::NextRolloverMoment(engine::DateTime now) {
  engine::DateTime moment = now.Date().AddHours(TargetHour);
  // If TargetHour were 5, 04:59 would give 05:00 the same day and 05:00 would give 05:00 the next
  // day. The result therefore lies after now.
  if (now.Hour() >= TargetHour) moment = moment.AddDays(1);
  return moment;
}

void GameSystem::MathNextDay() {
  PlayerDataSystem* record = PlayerDataSystem::Instance();
  const engine::DateTime now = Now();
  // The next moment is reckoned from now, not from the old one, so an absence of several days
  // causes one rollover and adds one login day. A second call on the same day skips this block.
  if (now >= record->GetTommorow()) {
    record->ResetTodayUseWheelTimes();
    record->ResetTodayUseNewWheelTimes();
    record->ResetRecordGetWheelRewardIndexes();
    record->SetTommorow(NextRolloverMoment(now));
    record->SetIsTodayGetDaily(false);
    record->AddLoginDays();
    dailyPopupDismissed_ = false;
    UISystem::Instance()->NextDayTip(true);
    // Listeners are told after the counters and the daily flag are reset, so they read the values
    // of the new day.
    DayRolledOver.Invoke();
  }
  // The daily popup is queued only if today's gift is still open, the popup was not dismissed
  // since the last rollover, the level 5 tip was had and the offline popup is not showing.
  if (record->GetIsTodayGetDaily() || dailyPopupDismissed_ || !HadTip(eFeatureTip::CatLv5) ||
      UIStation::IsOpen(eUI::Offline))
    return;
  UIStation::Instance()->AddToLine(eUI::Daily);
}

// ---- Touch mask and buttons ----

void GameSystem::Set_P2D_Raycaster_EventMask(int mask) {
  engine::EventSystems::Physics2DRaycaster* raycaster = physics2DRaycaster.Get();
  if (!raycaster) {
    OVLog::Warn("GameSystem: no play-field ray-caster to set the touch mask on");
    return;
  }
  // The current mask is kept for RecoverEventMask. There is room for one only, so calls must come
  // in pairs: a second set before the recovery would store the temporary mask as the one to
  // restore.
  orgLayerMask = raycaster->eventMask();
  raycaster->SetEventMask(mask);
}

void GameSystem::RecoverEventMask() {
  if (engine::EventSystems::Physics2DRaycaster* raycaster = physics2DRaycaster.Get())
    raycaster->SetEventMask(orgLayerMask);
}

void GameSystem::ActiveButtons() {
  if (CanvasMain* canvas = canvasMain.Get()) {
    canvas->SlideOnTop(HadTip(eFeatureTip::Finished_T1));
    canvas->DropAlbumBtn(HadTip(eFeatureTip::CatLv3));
    // One tip opens four controls, so it is looked up once and the same answer goes to all of
    // them.
    const bool lv4 = HadTip(eFeatureTip::CatLv4);
    canvas->Roll2X(lv4);
    canvas->DropGacha(lv4);
    canvas->ActiveIAP(lv4);
    canvas->RunNinjaCatLoop(lv4);
    canvas->ActiveState(HadTip(eFeatureTip::CatLv5));
    canvas->DropShop(HadTip(eFeatureTip::CatLv6));
  }
  UISystem::Instance()->SwitchButton();
}

// ---- Scenery ----

void GameSystem::SetBackground(const std::string& name) {
  engine::SpriteRenderer* renderer = backGround.Get();
  if (!renderer) return;
  SpritePtr sprite = ResourceStation::LoadAsset<SpritePtr>(eBundle::background, name);
  // An unknown name leaves the present background standing.
  if (!sprite) {
    OVLog::Warn(OVLog::Format("GameSystem: no background sprite \"{0}\"", name));
    return;
  }
  renderer->SetSprite(std::move(sprite));
}

void GameSystem::ShowBackMask(float duration) {
  backMaskFade_.Cancel();
  backMaskFade_ = StartSequence(FadeBackMask(BACK_MASK_ALPHA, duration));
}

void GameSystem::HideBackMask(float duration) {
  backMaskFade_.Cancel();
  backMaskFade_ = StartSequence(FadeBackMask(0, duration));
}

namespace {

// The mask's fade, built outside the coroutine: GCC 12 destroys the temporaries of a co_await operand
// (here the getter and setter) twice, which freed the mask's life token under its other references.
engine::Tween FadeMask(engine::SpriteRenderer* mask, float alpha, float duration) {
  // The tween may outlive the renderer, so getter and setter hold a Ref and test it on every use.
  engine::Ref<engine::SpriteRenderer> ref = mask;
  return engine::Tweens::Fade([ref] { return ref ? ref->color() : engine::Color{}; },
                              [ref](engine::Color c) {
                                if (ref) ref->SetColor(c);
                              },
                              alpha, duration)
      .SetTarget(mask);
}

}  // namespace

engine::Sequence GameSystem::FadeBackMask(float alpha, float duration) {
  engine::SpriteRenderer* mask = backMask.Get();
  if (!mask) co_return;
  // A fade still running (the editor switched pages quickly) gives way to the new one.
  engine::Tweens::Kill(mask);
  const engine::Tween fade = FadeMask(mask, alpha, duration);
  co_await fade;
}

void GameSystem::ChangeToShareMode(bool on) {
  if (CanvasMain* canvas = canvasMain.Get()) canvas->ChangeToShareMode(on);
  // In share mode the canvas of the earned money moves from the main UI's sorting layer to the
  // default one, and leaving the mode puts it back.
  if (engine::Canvas* canvas = moneyEarn.Get())
    canvas->SetSortingLayerName(
        std::string(on ? UsefullMethod::SORTINGLAYER_Default : UsefullMethod::SORTINGLAYER_MainUI));
  LogoShare::Show(on);
}

void GameSystem::AdjustView(float cameraSize, float width, float height) {
  viewFit_.AdjustView(cameraSize, width, height);
}

void GameSystem::UpdateValue(const AdjustValue& value) { viewFit_.UpdateValue(value); }

void GameSystem::SetViewBottomCover(float share) { viewFit_.SetBottomCover(share); }

float GameSystem::ViewBottomCover() const { return viewFit_.BottomCover(); }

// ---- Box cloner ----

void GameSystem::SetBoxClonerActive(bool flag) {
  // The cloner may be absent; this and the two calls below then do nothing.
  if (BoxCloner* cloner = boxCloner.Get()) cloner->SetActive(flag);
}

void GameSystem::SetCloneBoxLayer(int layer) {
  if (BoxCloner* cloner = boxCloner.Get()) cloner->SetCloneBoxLayer(layer);
}

void GameSystem::SetBoxClonerSetNowState() {
  if (BoxCloner* cloner = boxCloner.Get()) cloner->SetNowState();
}

// The main scene's controller: the pure time rules (paid minutes, box tries,
// the 08:00 rollover), then the scene itself: offline money and boxes, the
// rollover, the back key, the boosts, saving on pause and the developer panel.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "content/preload/Loading.h"
#include "content/ui/GUIBase.h"
#include "content/ui/UIStation.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/platform/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/RootMaster.h"
#include "framework/utility/UsefullMethod.h"
#include "game/boot/CommandLine.h"
#include "game/field/Cheater.h"
#include "game/field/GameSystem.h"
#include "game/field/cat/Cat.h"
#include "game/field/platform/Platform.h"
#include "game/field/platform/PlatformManager.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/popups/PopupNewCat.h"
#include "game/progress/popups/PopupOffline.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "game/screen/PopupQuit.h"
#include "support/GameFieldFixture.h"

namespace {

using engine::DateTime;

// Tests the static time rules with plain tables first, then the running main scene in a headless
// engine. Time is moved by hand: a test writes a leave or end time into the player record, or
// makes the clock jump, and then calls the controller or runs a few frames. Results are read as
// differences in money, boxes and item counts, and from the popups that are open or queued. Tests
// about income clear the field and place known cats first. The two later fixtures leave the scene
// unopened, because they test what happens while it starts.
constexpr int kOffset = 8 * 60;

// Builds a moment to the minute with one fixed offset of 480 minutes, so the cases do not depend
// on the time zone of the machine.
DateTime At(int year, int month, int day, int hour, int minute) {
  return DateTime::FromParts(year, month, day, hour, minute, 0, 0, kOffset);
}

// ---- the time rules ----

TEST(GameSystemRules, PaidMinutesStartAtTheMinimumAndStopAtTheCapOfTheLevel) {
  struct Case {
    const char* name;
    int away, level, paid;
  };
  // Minimum 5 minutes, cap 120 minutes plus 240 per max-away level.
  const std::vector<Case> cases = {
      {"below the minimum pays nothing", 4, 0, 0},       {"the minimum itself is paid", 5, 0, 5},
      {"inside the cap, every minute", 119, 0, 119},     {"over the cap at level 0", 500, 0, 120},
      {"level 1 raises the cap to 360", 500, 1, 360},    {"level 5 cap is 1320", 5000, 5, 1320},
      {"under a high cap, every minute", 1000, 5, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At level 5 the cap is 120 + 5 x 240 = 1320 minutes, so 5000 minutes pay 1320 and 1000 are
    // paid in full. An absence under the minimum pays 0 and is not raised to 5.
    EXPECT_EQ(GameSystem::PaidOfflineMinutes(c.away, 5, 120, c.level), c.paid);
  }
}

TEST(GameSystemRules, OneBoxTryPerIntervalOfTheBoxTimeLevel) {
  struct Case {
    std::int64_t seconds;
    int level;
    std::int64_t tries;
  };
  // Only whole intervals count: at level 0 one takes 60 s, so 59 s give no try and 119 s give one.
  // Level 5 gets 120 tries from an hour, one per 30 s. A negative time, as after a clock set back,
  // gives 0 and no negative count.
  const std::vector<Case> cases = {{3600, 0, 60}, {3600, 5, 120}, {59, 0, 0},  {119, 0, 1},
                                   {0, 0, 0},     {-30, 0, 0},    {540, 1, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(GameSystem::OfflineBoxTries(c.seconds, c.level), c.tries)
        << c.seconds << " s, level " << c.level;
}

TEST(GameSystemRules, TheRolloverIsTheNext0800) {
  struct Case {
    const char* name;
    DateTime now, next;
  };
  // The result lies strictly after the given moment. If 08:00 returned itself, the stored moment
  // would be due again at once and the same day could roll over twice.
  const std::vector<Case> cases = {
      {"07:59 rolls over at 08:00 the same day", At(2026, 3, 10, 7, 59), At(2026, 3, 10, 8, 0)},
      {"08:00 exactly waits for tomorrow", At(2026, 3, 10, 8, 0), At(2026, 3, 11, 8, 0)},
      {"just after midnight: this morning", At(2026, 3, 10, 0, 0), At(2026, 3, 10, 8, 0)},
      {"late evening: tomorrow", At(2026, 3, 10, 23, 30), At(2026, 3, 11, 8, 0)},
      {"the last day of the year", At(2026, 12, 31, 9, 0), At(2027, 1, 1, 8, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameSystem::NextRolloverMoment(c.now).ToIso8601(), c.next.ToIso8601());
  }
}

// ---- the scene ----

// A popup of the test, filed in the station under an identity and opened or closed at will.
class StandInPopup : public GUIBase {
 public:
  int escapes = 0;
  // Counts the key and does not close the popup, so a test can tell which popups were asked and
  // the open ones stay as they were.
  void EscapeDo() override { ++escapes; }
};

class GameSystemTest : public gamefield_test::GameFieldTest {
 protected:
  GameSystemTest() {
    WriteContent();
    OpenMain();
  }

  StandInPopup* OpenStandIn(eUI ui) {
    auto* object =
        engine::GameObject::Create("StandIn" + std::string(ToName(ui)), UIStation::Instance()->transform());
    auto* popup = object->AddComponent<StandInPopup>();
    // Replaces whatever the station holds under this identity, so lookups by identity find this
    // popup from here on. It is filed before Show so that it is already known when it opens.
    UIStation::collection[ui] = popup;
    popup->Show();
    return popup;
  }

  // Puts cats of these kinds on free platforms.
  void PlaceCats(const std::vector<std::string>& ids) {
    PlatformManager* manager = PlatformManager::Instance();
    for (const std::string& id : ids) {
      // Asked again for each cat, because the cat placed before has taken one of the free places.
      const std::vector<engine::Vector2> free = manager->EmptyLoc();
      ASSERT_FALSE(free.empty()) << "no free platform for " << id;
      manager->CloneCat(free.front().x, free.front().y, id);
    }
  }
  // Clears every cat the field starts with, so a test decides what earns.
  void ClearField() {
    for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
      if (::Cat* cat = platform->Cat()) cat->MoveOutGame();
    // Runs two frames so that the cats have left before a test counts free platforms or income.
    test::RunFrames(engine, 2);
  }
  // Moves the recorded leave time back and leaves the clock alone, so nothing else in the scene
  // sees time pass.
  void AwayFor(double minutes) { Record()->SetLeaveStageTime(Now().AddMinutes(-minutes)); }
  std::int64_t Money() { return ValueSystem::Instance()->Money(); }
  // The amount queued for the offline popup, or -1 when it is not queued.
  std::int64_t QueuedOffline() {
    UiLineUp* line = UIStation::Instance()->uiLineUp.get();
    const auto it = line->actions.find(static_cast<int>(eUI::Offline));
    // -1 keeps "not queued" apart from a queued amount of 0.
    if (it == line->actions.end()) return -1;
    // Queued arguments are kept as text, and the amount is the first of them.
    return std::stoll(it->second.arguments.at(0));
  }
  int BoxCount() {
    int boxes = 0;
    for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
      boxes += platform->HasBox() ? 1 : 0;
    return boxes;
  }
};

TEST_F(GameSystemTest, OfflineMoneyPaysTheCountedMinutesOfEveryCatAndQueuesThePopup) {
  // Offline pay depends on this tip having been seen; without it the amounts below would all be 0.
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  ClearField();
  // Profits of the shipped table: Cat1_1 4, Cat1_3 19; 4 + 4 + 19 = 27 a minute, divided by 4.
  PlaceCats({"Cat1_1", "Cat1_1", "Cat1_3"});
  struct Case {
    const char* name;
    double away;
    std::int64_t maxAwayItems;
    std::int64_t paid;
  };
  // 60 x 27 / 4 = 405, 120 x 27 / 4 = 810 and 360 x 27 / 4 = 2430. The last case uses 601 minutes
  // so that its leave time differs from the one before and it counts as a separate absence.
  const std::vector<Case> cases = {
      {"below the minimum: nothing", 4, 0, 0},
      {"an hour: 60 x 27 / 4", 60, 0, 405},
      {"ten hours, capped at 120 minutes", 600, 0, 810},
      {"a new absence with max-away level 1: 360 minutes", 601, 1, 2430},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count of item 19011 is the max-away level. It is set to 0 before adding, so a case does
    // not inherit the level of the one before.
    Record()->SetItemCount("19011", 0);
    Record()->AddItemCount("19011", c.maxAwayItems);
    // An entry left in the queue by the previous case would be read as the result of this one.
    UIStation::Instance()->RemoveAction(eUI::Offline);
    AwayFor(c.away);
    const std::int64_t before = Money();
    Game()->MathOfflineMoney();
    EXPECT_EQ(Money() - before, c.paid);
    EXPECT_EQ(QueuedOffline(), c.paid == 0 ? -1 : c.paid);
  }
}

TEST_F(GameSystemTest, AnEmptyFieldEarnsNothingOfflineAndShowsNoPopup) {
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  ClearField();
  // Ten hours is far over the minimum, so the missing pay can come only from the empty field.
  AwayFor(600);
  const std::int64_t before = Money();
  Game()->MathOfflineMoney();
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(QueuedOffline(), -1);
}

// The same cat and hour would pay 60 x 19 / 4 = 285 if the tip had been seen.
TEST_F(GameSystemTest, WithoutTheFourthCatTipNothingIsPaidOffline) {
  ClearField();
  PlaceCats({"Cat1_3"});
  AwayFor(60);
  const std::int64_t before = Money();
  Game()->MathOfflineMoney();
  EXPECT_EQ(Money(), before);
  EXPECT_EQ(QueuedOffline(), -1);
}

TEST_F(GameSystemTest, AnAmountEarnedBehindAnOpenPopupIsPaidOnceAndShownOnceWhenItCloses) {
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  ClearField();
  PlaceCats({"Cat1_3", "Cat1_3"});  // 38 a minute
  // Which popup is open does not matter here; any one that is not the offline popup stands in the
  // way.
  StandInPopup* other = OpenStandIn(eUI::Option);
  AwayFor(60);
  const std::int64_t before = Money();
  Game()->MathOfflineMoney();
  // 60 x 38 / 4 = 570. The money is added at once even though the popup has to wait; what is kept
  // back is the amount to show.
  EXPECT_EQ(Money() - before, 570);
  EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), 570) << "kept for later while a popup is open";
  EXPECT_EQ(QueuedOffline(), -1);

  other->Hide();
  // The check moves the kept amount into the queue and clears it, without touching the money
  // again.
  Game()->ClosePopupCheck();
  EXPECT_EQ(Money() - before, 570) << "the same absence is not paid again";
  EXPECT_EQ(QueuedOffline(), 570);
  EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), 0);

  // Taking the entry out of the queue stands for the popup having been shown; a second check must
  // then find nothing to queue.
  UIStation::Instance()->RemoveAction(eUI::Offline);
  Game()->ClosePopupCheck();
  EXPECT_EQ(QueuedOffline(), -1) << "shown once";
  EXPECT_EQ(Money() - before, 570);
}

// The new-cat popup closes before it looks for earnings kept behind it, so an amount kept while it was
// open opens the welcome-back popup as soon as the player closes it (it stayed kept for good when the
// check still counted the new-cat popup as open).
TEST_F(GameSystemTest, ClosingTheNewCatPopupOpensTheWelcomeBackForAnAmountKeptBehindIt) {
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  ClearField();
  PlaceCats({"Cat1_3", "Cat1_3"});  // 38 a minute
  UIStation::Instance()->AddToLine<PopupNewCat>(std::string("Cat1_3"));
  // The popup goes through the station's queue and does not open on the spot, so frames must pass
  // before it can be expected on screen.
  test::RunFrames(engine, 60);
  PopupNewCat* newCat = UIStation::Canvas<PopupNewCat>();
  ASSERT_TRUE(UIStation::IsOpen(eUI::NewCat));
  AwayFor(60);
  const std::int64_t before = Money();
  Game()->MathOfflineMoney();
  ASSERT_EQ(PlayerPrefsSystem::SaveOffline(), 570) << "kept behind the new-cat popup";
  EXPECT_FALSE(UIStation::IsOpen(eUI::Offline));

  ASSERT_NE(newCat->checkButton.Get(), nullptr);
  // Pressed through the real button, since the order of closing and checking inside its handler is
  // what the test is about.
  newCat->checkButton->Press();
  test::RunFrames(engine, 2);
  EXPECT_FALSE(UIStation::IsOpen(eUI::NewCat));
  EXPECT_TRUE(UIStation::IsOpen(eUI::Offline));
  EXPECT_EQ(UIStation::Canvas<PopupOffline>()->profit, 570);
  EXPECT_EQ(PlayerPrefsSystem::SaveOffline(), 0);
  EXPECT_EQ(Money() - before, 570) << "paid once";
}

// The double button's video, once it reports its reward, pays the offline amount a second time; the shown
// number counts up to twice the amount and the popup then closes by itself. Without an advert system
// (the desktop) the button grants nothing.
TEST_F(GameSystemTest, TheWatchedVideoDoublesTheOfflineEarningsOnce) {
  PopupOffline* popup = UIStation::Canvas<PopupOffline>();
  ASSERT_NE(popup, nullptr);
  popup->Show(1000, 60);
  // Read after Show, because Show presents an amount that was already paid.
  const std::int64_t before = Money();
  popup->OnDoubleClick();
  test::RunFrames(engine, 10);
  EXPECT_EQ(Money(), before) << "no advert system: no reward, no grant";
  EXPECT_TRUE(UIStation::IsOpen(eUI::Offline));

  // Calls the handler directly in place of a finished video: it pays the base of 1000 once more,
  // which makes the doubled total.
  popup->OnDoubleReward();
  EXPECT_EQ(Money(), before + 1000);
  // 180 frames are 4 s at 45 frames a second, enough for the 2.5 s of the show and the closing
  // after it.
  test::RunFrames(engine, 45 * 4);  // 0.5 s, the 1.5 s growth, 0.5 s
  EXPECT_EQ(popup->TextProfit->text(), UsefullMethod::MoneyString4Digit(2000));
  EXPECT_FALSE(UIStation::IsOpen(eUI::Offline)) << "closes by itself after the show";
  EXPECT_EQ(Money(), before + 1000) << "paid once";
}

TEST_F(GameSystemTest, OfflineBoxesFillFreePlatformsOneTryPerMinuteAndStopWhenFull) {
  TutorialSystem::Instance()->TouchTip(eFeatureTip::ClickBoxCloner);
  ClearField();
  const int free = static_cast<int>(PlatformManager::Instance()->EmptyLoc().size());
  // The first absence fills two places, so a third must be free for the second one to have
  // anything left to do.
  ASSERT_GE(free, 3) << "the new player's tower needs a few free platforms";
  const int boxesBefore = BoxCount();
  // 150 s at 60 s per try is 2.5, and the half try is dropped.
  AwayFor(2.5);  // 150 s: two tries at level 0
  Game()->MathOfflineBox();
  EXPECT_EQ(BoxCount() - boxesBefore, 2);

  AwayFor(60);  // 60 tries: more than the places left
  Game()->MathOfflineBox();
  EXPECT_TRUE(PlatformManager::Instance()->EmptyLoc().empty());
  // Both absences together add exactly as many boxes as there were free places, so the tries left
  // over place nothing.
  EXPECT_EQ(BoxCount() - boxesBefore, free);
  // Running out of places is a normal end of the loop and must not be logged as an error.
  EXPECT_EQ(CountLines(test::LogLevel::Error, "GameSystem"), 0);
}

TEST_F(GameSystemTest, TheRolloverResetsTheDayOnceAndStoresTheNextMoment) {
  struct Case {
    const char* name;
    DateTime now, next;
  };
  const std::vector<Case> cases = {
      {"back at 07:59", At(2027, 2, 1, 7, 59), At(2027, 2, 1, 8, 0)},
      {"back at 08:00 exactly", At(2027, 2, 2, 8, 0), At(2027, 2, 3, 8, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clock().JumpTo(c.now);
    // The stored moment is a minute in the past, which makes the rollover due. The clock is set
    // first, since the reset works out the next moment from it.
    Record()->SetTommorow(c.now.AddMinutes(-1));
    // The daily flag and the wheel count are made non-default so that the reset has something
    // visible to clear.
    Record()->SetIsTodayGetDaily(true);
    Record()->AddTodayUseWheelTimes();
    const int days = Record()->GetLogineDays();
    Game()->MathNextDay();
    EXPECT_EQ(Record()->GetTommorow().ToIso8601(), c.next.ToIso8601());
    EXPECT_FALSE(Record()->GetIsTodayGetDaily());
    EXPECT_EQ(Record()->GetTodayUseWheelTimes(), 0);
    EXPECT_EQ(Record()->GetLogineDays(), days + 1);
    // By now the stored moment lies ahead of the clock, so this call must change nothing.
    Game()->MathNextDay();
    EXPECT_EQ(Record()->GetLogineDays(), days + 1) << "the same day rolls over once";
  }
}

TEST_F(GameSystemTest, TheBackKeyClosesTheTopPopupOffersToQuitOrWaitsForTheGacha) {
  // Nothing open: the quit popup.
  engine::Input::PressKey(engine::KeyCode::Escape);
  // The press and the release get a frame each, so the scene sees a real key press through its own
  // update.
  engine.RunFrame();
  engine::Input::ReleaseKey(engine::KeyCode::Escape);
  engine.RunFrame();
  EXPECT_TRUE(UIStation::IsOpen(eUI::Quit));
  // The quit popup open: it closes.
  Game()->EscapeDo();
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  // A gacha screen open: nothing happens, not even to the popup under it.
  StandInPopup* shop = OpenStandIn(eUI::Shop);
  StandInPopup* gacha = OpenStandIn(eUI::GachaShow);
  // With the gacha open the key is swallowed: neither popup is asked and no quit popup appears.
  Game()->EscapeDo();
  EXPECT_EQ(shop->escapes, 0);
  EXPECT_EQ(gacha->escapes, 0);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  // Without the gacha, the first popup of the order gets the key, the ones after it do not.
  gacha->Hide();
  // The album is opened last, yet the shop gets the key: the order is fixed and does not follow
  // the time of opening.
  StandInPopup* album = OpenStandIn(eUI::Album);
  Game()->EscapeDo();
  EXPECT_EQ(shop->escapes, 1);
  EXPECT_EQ(album->escapes, 0);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
}

TEST_F(GameSystemTest, SpeedUpAndProfitX5TogetherPayTenTimesTheBase) {
  ClearField();
  PlaceCats({"Cat1_1", "Cat1_1", "Cat1_1", "Cat1_1"});  // 16 a payout: 4 a second
  // The income per second is a stored figure and must be worked out again after the cats on the
  // field change.
  Game()->RefreshMoneyPerSec();
  const std::int64_t base = ValueSystem::Instance()->MoneyPer();
  // Four cats at 4 make 16 a payout, and a payout every 4 s gives 4 a second.
  ASSERT_EQ(base, 4);
  Record()->SetSpeedUpEndTime(Now().AddSeconds(300));
  Game()->CheckSpeedUp();
  EXPECT_TRUE(Game()->IsRun2X());
  EXPECT_EQ(ValueSystem::Instance()->MoneyPer(), 2 * base);
  Record()->SetProfit5XEndTime(Now().AddSeconds(300));
  Game()->CheckProfit5X();
  EXPECT_TRUE(Game()->IsRunProfit5X());
  // The boosts multiply: 4 x 2 x 5 = 40 a second. Adding them would give 7 times the base.
  EXPECT_EQ(ValueSystem::Instance()->MoneyPer(), 10 * base);
}

TEST_F(GameSystemTest, ARunningBoostPicksUpALaterEndTimeWithoutARestart) {
  Record()->SetSpeedUpEndTime(Now().AddSeconds(2));
  Game()->CheckSpeedUp();
  ASSERT_TRUE(Game()->IsRun2X());
  // Moves the end from 2 s to 62 s ahead while the boost runs, and CheckSpeedUp is deliberately
  // not called again.
  Record()->SetSpeedUpEndTime(Record()->GetSpeedUpEndTime().AddSeconds(60));
  Clock().JumpForward(engine::TimeSpan::FromSeconds(30));
  test::RunFrames(engine, 3);
  EXPECT_TRUE(Game()->IsRun2X()) << "still within the extended end";
  // 30 s and 40 s make 70 s, past the end at 62 s.
  Clock().JumpForward(engine::TimeSpan::FromSeconds(40));
  test::RunFrames(engine, 3);
  EXPECT_FALSE(Game()->IsRun2X()) << "the countdown ended at the extended end and switched off";
}

TEST_F(GameSystemTest, PausingStampsTheLeaveTimeAndSaves) {
  // Clears the stamp first, so the time read below can come only from the pause.
  Record()->SetLeaveStageTime(DateTime::MinValue());
  Clock().JumpTo(At(2027, 5, 6, 10, 11));
  engine.SetPaused(true);
  // The pause is handled within a frame, so the stamp and the save exist only after this one has
  // run.
  engine.RunFrame();
  EXPECT_EQ(Record()->GetLeaveStageTime().ToIso8601(), At(2027, 5, 6, 10, 11).ToIso8601());
  // The save is spread over two keys; the parts are joined so that the stamp is found whichever
  // part holds it.
  const std::string saved = engine::Preferences().GetString(RootMaster::SaveKey1) +
                            engine::Preferences().GetString(RootMaster::SaveKey2);
  EXPECT_NE(saved.find("2027-05-06T10:11:00"), std::string::npos) << "the stamp is in the save";
  engine.SetPaused(false);
  engine.RunFrame();
}

TEST_F(GameSystemTest, ABoostGainsNoTimeFromAClockSetBackDuringAPause) {
  Record()->SetSpeedUpEndTime(Now().AddSeconds(600));
  Game()->CheckSpeedUp();
  engine.SetPaused(true);
  engine.RunFrame();  // the pause saves
  const DateTime back = Now().AddDays(-1);
  Clock().JumpTo(back);
  engine.SetPaused(false);
  engine.RunFrame();
  // The remaining 600 s are carried over to the new clock time. Keeping the old end would leave
  // 86400 + 600 = 87000 s.
  EXPECT_TRUE(Record()->GetSpeedUpEndTime().EqualsExact(back.AddSeconds(600)))
      << "ten minutes were left at the pause, not a day and ten minutes";
}

// The main scene swallows touches for its first second: a full-screen block over every other canvas.
class SceneStartTest : public gamefield_test::GameFieldTest {
 protected:
  // The scene is not opened here, so the test loads it itself and can count frames from the start.
  SceneStartTest() { WriteContent(); }
};

TEST_F(SceneStartTest, TheFirstSecondOfTheMainSceneIsBlockedForTouches) {
  engine.world().LoadScene(1);
  test::RunFrames(engine, 2);  // the scene is built at the end of a frame and starts in the next
  Loading* loading = engine.world().FindObjectOfType<Loading>();
  ASSERT_NE(loading, nullptr) << "the main scene has the touch block";
  engine::UI::Image* block = loading->ImageBlock.Get();
  ASSERT_NE(block, nullptr);
  // The block is an image under a canvas of its own, and that canvas's sorting order decides what
  // it covers.
  const engine::Canvas* canvas = block->transform()->parent()->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  const engine::Canvas* popups = UIStation::Instance()->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(popups, nullptr);
  EXPECT_GT(canvas->sortingOrder(), popups->sortingOrder()) << "above the popups";
  EXPECT_TRUE(block->raycastTarget()) << "touches are caught at first";
  // An image with alpha 0 still catches raycasts, which is how the block works without being seen.
  EXPECT_EQ(block->color().a, 0) << "and nothing is seen of it";
  // 2 + 38 = 40 frames, just under the 45 of a second; the 12 after them make 52, just over it.
  test::RunFrames(engine, 38);
  EXPECT_TRUE(block->raycastTarget()) << "still within the first second";
  test::RunFrames(engine, 12);
  EXPECT_FALSE(block->raycastTarget()) << "after a second touches pass";
}

// The main scene opened after an absence, with pauses before the delayed checks have paid it.
class OfflineBeforeTheChecksTest : public gamefield_test::GameFieldTest {
 protected:
  OfflineBeforeTheChecksTest() { WriteContent(); }
  // The amount the offline popup shows or waits to show, or -1.
  std::int64_t OfflineShown() {
    // The popup may already be open or still wait in the queue, depending on how far the scene has
    // come, so both places are read.
    if (UIStation::IsOpen(eUI::Offline)) return UIStation::Canvas<PopupOffline>()->profit;
    UiLineUp* line = UIStation::Instance()->uiLineUp.get();
    const auto it = line->actions.find(static_cast<int>(eUI::Offline));
    if (it == line->actions.end()) return -1;
    return std::stoll(it->second.arguments.at(0));
  }
  void PauseFor(double seconds) {
    engine.SetPaused(true);
    // The frame between pause and jump lets the app stamp its leave time at the old clock time;
    // the frame after the resume lets it handle the return.
    engine.RunFrame();
    Clock().JumpForward(engine::TimeSpan::FromSeconds(seconds));
    engine.SetPaused(false);
    engine.RunFrame();
  }
};

TEST_F(OfflineBeforeTheChecksTest, APauseBeforeTheAbsenceIsPaidKeepsTheEarlierLeaveTime) {
  struct Case {
    const char* name;
    std::vector<int> pauseAtFrames;  // frames after the scene load at which the app is paused for 10 s
  };
  // If the pause overwrote the leave time, the absence would shrink from two hours to about ten
  // seconds, under the minimum, and pay nothing. The case without a pause must stay first, as it
  // supplies the amount the others are compared with.
  const std::vector<Case> cases = {
      {"no pause", {}},
      {"one pause while the tower is built", {3}},
      {"a quick double switch out of the app", {3, 5}},
  };
  // A first session puts cats on the field; each case then comes back to it after two hours.
  OpenMain();
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  for (Platform* platform : PlatformManager::Instance()->AllPlatforms())
    if (::Cat* cat = platform->Cat()) cat->MoveOutGame();
  for (int i = 0; i < 3; ++i) {
    const std::vector<engine::Vector2> free = PlatformManager::Instance()->EmptyLoc();
    ASSERT_FALSE(free.empty());
    PlatformManager::Instance()->CloneCat(free.front().x, free.front().y, "Cat1_3");
  }
  test::RunFrames(engine, 2);
  std::int64_t paidWithoutPause = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case showed or queued; otherwise its amount would be read as the
    // result of this one.
    if (UIStation::IsOpen(eUI::Offline)) UIStation::Canvas<PopupOffline>()->Hide();
    UIStation::Instance()->RemoveAction(eUI::Offline);
    Record()->SetLeaveStageTime(Now().AddHours(-2));
    SceneLoader::Initializing = true;  // as at a launch: the checks wait for the tower
    engine.world().LoadScene(1);
    int frame = 0;
    for (int pauseAt : c.pauseAtFrames) {
      // The counter runs on across the pauses: {3, 5} means 3 frames, a pause, 2 more frames and a
      // second pause. The frames inside PauseFor are not counted.
      for (; frame < pauseAt; ++frame) engine.RunFrame();
      ASSERT_TRUE(SceneLoader::Initializing) << "the pause comes before the delayed checks";
      PauseFor(10);
    }
    // Waits for the delayed checks to finish, but for no more than 400 frames, so a scene that
    // never gets ready fails below instead of hanging.
    for (int guard = 0; SceneLoader::Initializing && guard < 400; ++guard) engine.RunFrame();
    test::RunFrames(engine, 10);
    const std::int64_t shown = OfflineShown();
    EXPECT_GT(shown, 0) << "the two hours away are paid and shown";
    if (c.pauseAtFrames.empty())
      paidWithoutPause = shown;
    else
      EXPECT_EQ(shown, paidWithoutPause) << "the pause changes nothing of what the absence pays";
  }
}

TEST_F(GameSystemTest, OnlyOneTouchMaskIsRemembered) {
  engine::EventSystems::Physics2DRaycaster* raycaster = Game()->physics2DRaycaster.Get();
  ASSERT_NE(raycaster, nullptr);
  Game()->Set_P2D_Raycaster_EventMask(UsefullMethod::LAYER_EDITOR_MODE);
  EXPECT_EQ(raycaster->eventMask(), UsefullMethod::LAYER_EDITOR_MODE);
  // The second change overwrites the remembered mask, so recovering returns to the editor mask and
  // not to the one the scene started with.
  Game()->Set_P2D_Raycaster_EventMask(UsefullMethod::LAYER_TUTORIAL);
  Game()->RecoverEventMask();
  EXPECT_EQ(raycaster->eventMask(), UsefullMethod::LAYER_EDITOR_MODE) << "the mask before the last change";
}

TEST_F(GameSystemTest, TheDeveloperPanelOnlyAnswersWhenAllowed) {
  Cheater* cheater = Cheater::Instance();
  ValueSystem* value = ValueSystem::Instance();
  const std::int64_t money = value->Money();
  cheater->CanCheat = false;
  cheater->FullMoneyAndGems();
  EXPECT_EQ(value->Money(), money);
  cheater->CanCheat = true;
  // Gives the bought gems a value other than 0, so that the reset to 0 can be seen.
  value->SetBuyGem(7);
  cheater->FullMoneyAndGems();
  // 10 to the power of 18 still fits a signed 64-bit integer, whose limit is about 9.2 times that.
  EXPECT_EQ(value->Money(), 1000000000000000000);
  EXPECT_EQ(value->FreeGem(), 114463);
  EXPECT_EQ(value->BuyGem(), 0);
  const std::vector<std::string> ids = {"12010", "12090", "13010", "13100", "14010", "14050"};
  std::vector<std::int64_t> before;
  for (const std::string& id : ids) before.push_back(Record()->GetItemCount(id));
  const std::size_t platforms = PlatformManager::Instance()->AllPlatforms().size();
  const int level = value->Level();
  cheater->AddPlatform();
  EXPECT_EQ(PlatformManager::Instance()->AllPlatforms().size(), platforms + 1) << "exactly one platform";
  // The platform comes without a level-up, so the level must read the same as before.
  EXPECT_EQ(value->Level(), level);
  cheater->AddPlatform();
  EXPECT_EQ(PlatformManager::Instance()->AllPlatforms().size(), platforms + 2);
  // The calls add one of each item; raising the baseline by 1 accounts for the first call, so the
  // check below expects two more than at the start.
  for (std::size_t i = 0; i < ids.size(); ++i) before[i] += 1;
  for (std::size_t i = 0; i < ids.size(); ++i)
    EXPECT_EQ(Record()->GetItemCount(ids[i]), before[i] + 1) << ids[i];
  EXPECT_EQ(Cheater::PlatformItemIds().size(), 24u);
}

TEST(GameSystemCommandLine, TheCheatFlagTurnsOnTheDeveloperPanel) {
  const auto on = CommandLine::Parse({"--cheat"});
  // Parsing gives either options or an error text, so the options are checked before they are
  // read. An empty command line is valid and leaves the flag off.
  ASSERT_TRUE(on.options) << on.error;
  EXPECT_TRUE(on.options->cheat);
  const auto off = CommandLine::Parse({});
  ASSERT_TRUE(off.options);
  EXPECT_FALSE(off.options->cheat);
}

}  // namespace

// The popup line: popups made due together open one at a time, lowest
// identity first, the first one a fixed step later and each next one as the
// open one closes.

#include <algorithm>
#include <functional>

#include "tests/content/ui/UIStationTestSupport.h"

namespace uistationtest {
namespace {

// Relies on the test popups removing their own entry when they hide. That removal is what moves
// the line on, so the tests drive it by calling Hide.
class UiLineUpTest : public UIStationTest {
 protected:
  // An action that shows the popup of class T, as the game's due popups do.
  template <class T>
  UiLineUp::Pair ShowPair(std::vector<std::any> arguments = {}) {
    // The popup is looked up when the action runs, not when it is queued, and a missing popup
    // makes the action do nothing. The arguments travel beside the action in the pair and are
    // noted before Show, so a test can tell which entry was run.
    return {UiLineUp::Action([](const std::vector<std::any>& args) {
              if (T* popup = UIStation::Canvas<T>()) {
                popup->lastArguments = args;
                popup->Show();
              }
            }),
            std::move(arguments)};
  }

  // Turns a runtime identity into the popup class that ShowPair needs at compile time. An identity
  // without a test popup fails the test; FAIL returns from the function, which is why this one
  // returns void.
  void Due(eUI ui) {
    switch (ui) {
      case eUI::NewCat:
        station_->AddToLine(ui, ShowPair<PopupNewCat>());
        break;
      case eUI::Offline:
        station_->AddToLine(ui, ShowPair<PopupOffline>());
        break;
      case eUI::LevelUp:
        station_->AddToLine(ui, ShowPair<PopupLevelUp>({std::any(7)}));
        break;
      case eUI::Daily:
        station_->AddToLine(ui, ShowPair<PopupDaily>());
        break;
      case eUI::NoobPack:
        station_->AddToLine(ui, ShowPair<PopupNoobPack>());
        break;
      default:
        FAIL() << "no test popup for " << ToName(ui);
    }
  }

  // The members of the line's popups that are open now.
  static std::vector<eUI> OpenNow() {
    // The result follows the order of AlleUI, not the order of opening, so it tells the opening
    // order only while at most one popup is open.
    std::vector<eUI> open;
    for (const eUI ui : AlleUI())
      if (UIStation::IsOpen(ui)) open.push_back(ui);
    return open;
  }

  // Closes the open popup, one at a time, and gives the order they were open in.
  static std::vector<eUI> CloseAllInTurn() {
    std::vector<eUI> order;
    // No frame is run between turns: Hide removes the entry and the next popup must open within
    // that same call. The guard ends the loop if a popup stays open; a full line needs only five
    // turns.
    for (int guard = 0; guard < 10; ++guard) {
      const std::vector<eUI> open = OpenNow();
      if (open.empty()) break;
      EXPECT_EQ(open.size(), 1u) << "popups of the line open one at a time";
      order.push_back(open.front());
      UIStation::collection[open.front()].Get()->Hide();
    }
    return order;
  }

  void PreloadLinePopups() {
    PreloadPopups({"PopupNewCat", "PopupOffline", "PopupLevelUp", "PopupDaily", "PopupNoobPack"});
  }
};

TEST_F(UiLineUpTest, PopupsMadeDueTogetherOpenLowestIdentityFirstWhateverTheOrderTheyCame) {
  const std::vector<eUI> expected = {eUI::NewCat, eUI::Offline, eUI::LevelUp, eUI::Daily, eUI::NoobPack};
  const std::vector<std::vector<eUI>> dueOrders = {
      {eUI::Daily, eUI::NewCat},
      {eUI::NoobPack, eUI::Daily, eUI::LevelUp, eUI::Offline, eUI::NewCat},
      {eUI::LevelUp, eUI::NoobPack, eUI::NewCat, eUI::Daily, eUI::Offline},
  };
  for (const auto& dueOrder : dueOrders) {
    std::string trace;
    for (const eUI ui : dueOrder) trace += std::string(ToName(ui)) + " ";
    SCOPED_TRACE(trace);
    // Every order starts from an empty station. Children are destroyed from the last index down,
    // and the frame afterwards lets the destruction take effect before the popups are preloaded
    // again.
    UIStation::ResetForTests();
    for (int i = station_->transform()->childCount() - 1; i >= 0; --i)
      engine::GameObject::Destroy(station_->transform()->GetChild(i)->gameObject());
    engine.RunFrame();
    PreloadLinePopups();

    for (const eUI ui : dueOrder) Due(ui);
    EXPECT_TRUE(OpenNow().empty()) << "nothing opens inside AddToLine";
    engine.RunFrame();

    // Filtering the sorted list keeps its order, so the due order {Daily, NewCat} gives the wanted
    // order {NewCat, Daily}.
    std::vector<eUI> wanted;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(wanted),
                 [&](eUI ui) { return std::find(dueOrder.begin(), dueOrder.end(), ui) != dueOrder.end(); });
    EXPECT_EQ(CloseAllInTurn(), wanted);
    EXPECT_FALSE(station_->uiLineUp->isLiningUp);
    EXPECT_TRUE(station_->uiLineUp->actions.empty());
  }
}

// The second round shows that emptying the line also clears isLiningUp, so a later entry is
// scheduled afresh and again waits for its step.
TEST_F(UiLineUpTest, TheFirstPopupOpensAfterOneFixedStepEvenWhenTheLineRanBefore) {
  PreloadLinePopups();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Due(eUI::Daily);
    EXPECT_TRUE(station_->IsLiningUp(eUI::Daily));
    EXPECT_FALSE(UIStation::IsOpen(eUI::Daily));
    engine.RunFrame();  // the headless frame (1/45 s) is longer than one fixed step
    EXPECT_TRUE(UIStation::IsOpen(eUI::Daily));
    UIStation::Canvas<PopupDaily>()->Hide();
    EXPECT_FALSE(station_->uiLineUp->isLiningUp);
  }
  EXPECT_EQ(UIStation::Canvas<PopupDaily>()->shows, 2);
}

// An identity holds at most one entry, and a later one is dropped rather than replacing it: of the
// arguments 3, 4 and 5 only 3 arrives.
TEST_F(UiLineUpTest, APopupMadeDueTwiceOpensOnceWithItsFirstArguments) {
  PreloadLinePopups();
  station_->AddToLine(eUI::LevelUp, ShowPair<PopupLevelUp>({std::any(3)}));
  station_->AddToLine(eUI::LevelUp, ShowPair<PopupLevelUp>({std::any(4)}));
  test::RunFrames(engine, 3);
  // Due again while it is open: still one entry, no second opening.
  station_->AddToLine(eUI::LevelUp, ShowPair<PopupLevelUp>({std::any(5)}));
  test::RunFrames(engine, 3);

  PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
  EXPECT_EQ(popup->shows, 1);
  ASSERT_EQ(popup->lastArguments.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(popup->lastArguments[0]), 3);
  // The entry stays in the line while its popup is open, which is what turns away the third
  // request. Only Hide takes it out.
  EXPECT_EQ(station_->uiLineUp->actions.size(), 1u);
  popup->Hide();
  test::RunFrames(engine, 3);
  EXPECT_EQ(popup->shows, 1);
  EXPECT_FALSE(station_->IsLiningUp(eUI::LevelUp));
}

TEST_F(UiLineUpTest, RemovingAMemberWithoutAnEntryRunsTheFirstRemainingActionAgain) {
  // This action merely counts and opens no popup, so nothing removes its entry until the test
  // does.
  int runs = 0;
  station_->AddToLine(eUI::Daily, {UiLineUp::Action([&](const std::vector<std::any>&) { ++runs; }), {}});
  engine.RunFrame();
  EXPECT_EQ(runs, 1);
  // Gift was never queued, yet the call still runs the action at the front, taking runs from 1 to
  // 2. Removing Daily afterwards leaves no action to run, so the count stays at 2.
  station_->RemoveAction(eUI::Gift);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(station_->IsLiningUp(eUI::Daily));
  EXPECT_TRUE(station_->uiLineUp->isLiningUp);

  station_->RemoveAction(eUI::Daily);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(station_->uiLineUp->isLiningUp);
  EXPECT_FALSE(station_->IsLiningUp(eUI::Daily));
  test::RunFrames(engine, 3);
  EXPECT_EQ(runs, 2);
}

TEST_F(UiLineUpTest, ALineEmptiedBeforeItsFixedStepOpensNothingLater) {
  int runs = 0;
  const UiLineUp::Pair count{UiLineUp::Action([&](const std::vector<std::any>&) { ++runs; }), {}};
  // The first entry schedules a step, and removing it leaves that schedule pending while the
  // second entry asks for its own. Three frames are long enough for both to come due, but the
  // action may run only once.
  station_->AddToLine(eUI::Daily, count);
  station_->RemoveAction(eUI::Daily);
  station_->AddToLine(eUI::Daily, count);
  test::RunFrames(engine, 3);
  EXPECT_EQ(runs, 1) << "the first schedule must not open the popup a second time";
}

}  // namespace
}  // namespace uistationtest

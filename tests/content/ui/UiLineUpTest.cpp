// The popup line: popups made due together open one at a time, lowest
// identity first, the first one a fixed step later and each next one once
// the open one has closed; and the line never stalls, whatever an entry's
// popup does.

#include <algorithm>
#include <functional>
#include <string>

#include "tests/content/ui/UIStationTestSupport.h"

namespace uistationtest {
namespace {

constexpr int kFramesPerSecond = 45;

class UiLineUpTest : public UIStationTest {
 protected:
  // Files the popup of that member through the typed line, as the game does.
  void Due(eUI ui) {
    switch (ui) {
      case eUI::NewCat:
        station_->AddToLine<PopupNewCat>();
        break;
      case eUI::Offline:
        station_->AddToLine<PopupOffline>();
        break;
      case eUI::LevelUp:
        station_->AddToLine<PopupLevelUp>(7);
        break;
      case eUI::Daily:
        station_->AddToLine<PopupDaily>();
        break;
      case eUI::NoobPack:
        station_->AddToLine<PopupNoobPack>();
        break;
      default:
        FAIL() << "no test popup for " << ToName(ui);
    }
  }

  // The members whose popups are open now.
  static std::vector<eUI> OpenNow() {
    // The result follows the order of AlleUI, not the order of opening, so it tells the opening
    // order only while at most one popup is open.
    std::vector<eUI> open;
    for (const eUI ui : AlleUI())
      if (UIStation::IsOpen(ui)) open.push_back(ui);
    return open;
  }

  // Closes the open popup, one at a time (a frame after each, for the next to open), and gives the
  // order they were open in.
  std::vector<eUI> CloseAllInTurn() {
    std::vector<eUI> order;
    for (int guard = 0; guard < 10; ++guard) {
      const std::vector<eUI> open = OpenNow();
      if (open.empty()) break;
      EXPECT_EQ(open.size(), 1u) << "popups of the line open one at a time";
      order.push_back(open.front());
      UIStation::collection[open.front()].Get()->Hide();
      engine.RunFrame();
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
    EXPECT_FALSE(station_->uiLineUp->isLiningUp) << "the kit releases the entry as the popup hides";
  }
  EXPECT_EQ(UIStation::Canvas<PopupDaily>()->shows, 2);
}

TEST_F(UiLineUpTest, APopupMadeDueTwiceOpensOnceWithItsFirstArguments) {
  PreloadLinePopups();
  station_->AddToLine<PopupLevelUp>(3);
  station_->AddToLine<PopupLevelUp>(4);
  test::RunFrames(engine, 3);
  // Due again while it is open: still one entry, no second opening.
  station_->AddToLine<PopupLevelUp>(5);
  test::RunFrames(engine, 3);

  PopupLevelUp* popup = UIStation::Canvas<PopupLevelUp>();
  EXPECT_EQ(popup->shows, 1);
  EXPECT_EQ(popup->lastArguments, std::vector<int>{3});
  EXPECT_EQ(station_->uiLineUp->actions.size(), 1u);
  popup->Hide();
  test::RunFrames(engine, 3);
  EXPECT_EQ(popup->shows, 1);
  EXPECT_FALSE(station_->IsLiningUp(eUI::LevelUp));
}

TEST_F(UiLineUpTest, TheNextPopupOpensAfterTheClosingPopupHasFinishedItsOwnCloseWork) {
  PreloadLinePopups();
  Due(eUI::NewCat);
  Due(eUI::Daily);
  engine.RunFrame();
  ASSERT_TRUE(UIStation::IsOpen(eUI::NewCat));
  UIStation::Canvas<PopupNewCat>()->Hide();
  // What a popup does after hiding (the game's close check) must find nothing open.
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  engine.RunFrame();
  EXPECT_TRUE(UIStation::IsOpen(eUI::Daily)) << "the next one opens by the end of the same frame";
}

TEST_F(UiLineUpTest, RemovingAMemberWithoutAnEntryNeitherReopensTheOpenPopupNorSkipsTheLine) {
  PreloadLinePopups();
  Due(eUI::NewCat);
  Due(eUI::Daily);
  engine.RunFrame();
  PopupNewCat* newCat = UIStation::Canvas<PopupNewCat>();
  ASSERT_TRUE(newCat->IsOpen());
  station_->RemoveAction(eUI::State);  // as the state popup does when it is first created
  EXPECT_EQ(newCat->shows, 1) << "an open popup is not shown a second time";
  EXPECT_FALSE(UIStation::IsOpen(eUI::Daily));
  EXPECT_EQ(CloseAllInTurn(), (std::vector<eUI>{eUI::NewCat, eUI::Daily}));
}

TEST_F(UiLineUpTest, ALineEmptiedBeforeItsFixedStepOpensNothingLater) {
  PreloadLinePopups();
  Due(eUI::Daily);
  station_->RemoveAction(eUI::Daily);
  Due(eUI::Daily);
  test::RunFrames(engine, 3);
  EXPECT_EQ(UIStation::Canvas<PopupDaily>()->shows, 1) << "the first schedule must not open the popup again";
}

// Every way an entry can fail to open, or open and go, ahead of the daily popup: the line drops or
// releases it and the daily popup still opens; the line is never left waiting with nothing open.
TEST_F(UiLineUpTest, TheLineNeverStalls) {
  struct Case {
    std::string name;
    // Files the entry that goes first (it must be below Daily).
    std::function<void()> file;
    // Runs before each frame until the daily popup is open (the back key, a hide, ...).
    std::function<void(int frame)> during;
    // How often the first entry's popup (the new-cat one, where it is filed) has been shown at the end.
    int newCatShows;
  };
  const auto showGrowing = [this] {
    station_->AddToLine(eUI::NewCat, [this] {
      PopupNewCat* popup = UIStation::Canvas<PopupNewCat>();
      popup->Show();
      station_->ShowPopupScale(popup->transform());
    });
  };
  const std::vector<Case> cases = {
      {"a popup whose class the game does not have",
       [this] {
         station_->AddToLine(eUI::Gift);  // files nothing: logged as not in the game yet
         station_->AddToLine(eUI::Gift, [] { UIStation::Canvas(eUI::Gift); });
       },
       {},
       0},
      {"a template that is missing",
       [this] {
         UIStation::popupuis.erase("PopupOffline");
         Due(eUI::Offline);
       },
       {},
       0},
      {"a show that throws",
       [this] {
         UIStation::Canvas<PopupNewCat>()->throwOnShow = true;
         Due(eUI::NewCat);
       },
       {},
       0},
      {"a popup that hides inside its own show",
       [this] {
         UIStation::Canvas<PopupNewCat>()->hideOnShow = true;
         Due(eUI::NewCat);
       },
       {},
       1},
      {"a popup that hides during its own pop-in", showGrowing,
       [](int frame) {
         if (frame == 5) UIStation::Canvas<PopupNewCat>()->Hide();
       },
       1},
      {"the back key while a popup animates", showGrowing,
       [](int /*frame*/) {
         if (UIStation::IsOpen(eUI::NewCat)) UIStation::Canvas<PopupNewCat>()->EscapeDo();
       },
       1},
      {"two entries of the same identity",
       [this] {
         Due(eUI::NewCat);
         Due(eUI::NewCat);
       },
       [](int frame) {
         if (frame == 3 && UIStation::IsOpen(eUI::NewCat)) UIStation::Canvas<PopupNewCat>()->Hide();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIStation::ResetForTests();
    for (int i = station_->transform()->childCount() - 1; i >= 0; --i)
      engine::GameObject::Destroy(station_->transform()->GetChild(i)->gameObject());
    station_->uiLineUp = std::make_unique<UiLineUp>(station_);
    engine.RunFrame();
    PreloadLinePopups();
    UIStation::Canvas<PopupNewCat>();  // built, so a case can set its flags

    c.file();
    Due(eUI::Daily);
    int waitingFrames = 0;
    int escapesWhileGrowing = 0;
    for (int frame = 0; frame < 2 * kFramesPerSecond && !UIStation::IsOpen(eUI::Daily); ++frame) {
      if (UIStation::IsOpen(eUI::NewCat) && UIStation::Canvas<PopupNewCat>()->transform()->localScale().x < 1)
        ++escapesWhileGrowing;
      if (c.during) c.during(frame);
      engine.RunFrame();
      if (station_->LineWaitingSince()) ++waitingFrames;
      EXPECT_LE(OpenNow().size(), 1u) << "frame " << frame;
    }
    EXPECT_TRUE(UIStation::IsOpen(eUI::Daily)) << "the line moved on to the daily popup";
    EXPECT_LE(waitingFrames, 1) << "the line waited with nothing open";
    EXPECT_EQ(UIStation::Canvas<PopupDaily>()->shows, 1);
    EXPECT_EQ(UIStation::Canvas<PopupNewCat>()->shows, c.newCatShows) << "an entry opens at most once";
    if (c.name == "the back key while a popup animates") {
      EXPECT_GT(escapesWhileGrowing, 5) << "the back key came while the popup still grew";
    }

    UIStation::Canvas<PopupDaily>()->Hide();
    engine.RunFrame();
    EXPECT_FALSE(station_->LineBusy());
    EXPECT_FALSE(station_->LineWaitingSince().has_value());
  }
}

}  // namespace
}  // namespace uistationtest

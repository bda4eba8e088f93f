// The popup station: popups built once from their templates, open state,
// the Find family and the element templates.

#include <functional>

#include "content/screen/DpiRatioSystem.h"
#include "engine/ui/Image.h"
#include "tests/content/ui/UIStationTestSupport.h"

namespace uistationtest {
namespace {

using engine::LogType;

// The template moves out of popupuis when the popup is built: the count goes from 1 after the
// preload to 0 after the first ask. The second ask therefore has to be answered from the popup
// already built, and the child count of 1 shows that no twin was made.
TEST_F(UIStationTest, CanvasBuildsThePopupOnceUnderTheStationAndReturnsTheSameOneAgain) {
  PreloadPopups({"PopupQuit"});
  ASSERT_EQ(UIStation::popupuis.count("PopupQuit"), 1u);

  PopupQuit* first = UIStation::Canvas<PopupQuit>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), station_->transform());
  EXPECT_TRUE(UIStation::IsExist(eUI::Quit));
  EXPECT_EQ(UIStation::popupuis.count("PopupQuit"), 0u) << "a popup is built once per process";
  EXPECT_FALSE(first->IsOpen());

  EXPECT_EQ(UIStation::Canvas<PopupQuit>(), first);
  EXPECT_EQ(station_->transform()->childCount(), 1);
}

// Two ways to fail end alike, with a null pointer and an error line that names the class:
// PopupQuit has an identity but no template in this bundle, while PopupNobody has no identity at
// all.
TEST_F(UIStationTest, CanvasWithoutATemplateLogsAndGivesNothing) {
  struct Case {
    std::string label;
    std::function<GUIBase*()> ask;
    std::string line;
  };
  // Only PopupDaily is preloaded, so its template is the one a wrong lookup could take by mistake;
  // the last check finds it still in place.
  PreloadPopups({"PopupDaily"});
  const std::vector<Case> cases = {
      {"template not in the ui bundle", [] { return UIStation::Canvas<PopupQuit>(); },
       "PopupQuit is not Exist!!!"},
      {"class of no popup identity", [] { return UIStation::Canvas<PopupNobody>(); },
       "PopupNobody is not Exist!!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.ask(), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, {c.line}));
  }
  EXPECT_FALSE(UIStation::IsExist(eUI::Quit));
  EXPECT_EQ(UIStation::popupuis.count("PopupDaily"), 1u) << "a failed ask takes no other template";
}

// A popup has three states here: not built, built but closed, and open. IsOpen answers false for
// the first two, and asking it must not move a popup from the first to the second.
TEST_F(UIStationTest, OpenStateFollowsShowAndHideAndAskingCreatesNothing) {
  PreloadPopups({"PopupQuit", "PopupDaily"});
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
  EXPECT_FALSE(UIStation::IsExist(eUI::Quit)) << "IsOpen must not build the popup";

  PopupQuit* quit = UIStation::Canvas<PopupQuit>();
  PopupDaily* daily = UIStation::Canvas<PopupDaily>();
  ASSERT_TRUE(quit && daily);
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));

  struct Step {
    std::string label;
    std::function<void()> act;
    bool quitOpen;
    bool dailyOpen;
  };
  // The steps build on each other, so their order matters. After "hide quit" the daily popup is
  // still open and HaveAnyPopupOpen stays true; only the last step turns it false.
  const std::vector<Step> steps = {
      {"show quit", [&] { quit->Show(); }, true, false},
      {"show daily too", [&] { daily->Show(); }, true, true},
      {"hide quit", [&] { quit->Hide(); }, false, true},
      {"hide daily", [&] { daily->Hide(); }, false, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.label);
    step.act();
    EXPECT_EQ(UIStation::IsOpen(eUI::Quit), step.quitOpen);
    EXPECT_EQ(UIStation::IsOpen(eUI::Daily), step.dailyOpen);
    EXPECT_EQ(UIStation::HaveAnyPopupOpen(), step.quitOpen || step.dailyOpen);
    EXPECT_EQ(quit->gameObject()->activeSelf(), step.quitOpen);
  }
}

// With two popups under the station the indexes are 0 and 1, and the last sibling is drawn on top.
// Showing quit puts it at 1, then showing daily puts daily at 1, which pushes quit down.
TEST_F(UIStationTest, ShowDrawsThePopupAboveItsSiblings) {
  PreloadPopups({"PopupQuit", "PopupDaily"});
  PopupQuit* quit = UIStation::Canvas<PopupQuit>();
  PopupDaily* daily = UIStation::Canvas<PopupDaily>();
  ASSERT_TRUE(quit && daily);
  quit->Show();
  EXPECT_EQ(quit->transform()->GetSiblingIndex(), 1);
  daily->Show();
  EXPECT_EQ(daily->transform()->GetSiblingIndex(), 1);
}

TEST_F(UIStationTest, FindFamilyLogsMissingRootsAndChildrenAndFindsPresentOnes) {
  PreloadPopups({"PopupQuit"});
  PopupQuit* popup = UIStation::Canvas<PopupQuit>();
  ASSERT_NE(popup, nullptr);
  popup->Show();
  engine::Transform* root = popup->transform();
  // Typed null pointers, because a bare nullptr would not say which overload of Find is meant, the
  // one for a transform or the one for a rect. The two log different words, "root is null" and
  // "rect is null".
  engine::Transform* noRoot = nullptr;
  engine::RectTransform* noRect = nullptr;
  // The typed lookups put the type's name into their log line, so the expected text is built from
  // the same TypeName.
  const std::string button = engine::TypeName<engine::UI::Button>();

  struct Case {
    std::string label;
    std::function<bool()> foundSomething;
    std::string line;  // "" when nothing is logged
  };
  // The lambdas turn each result into "found something", so pointer and list lookups share one
  // check: a failed Find gives null, a failed FindChildrens an empty list. FindGameObject is the
  // odd one out, as it misses without logging.
  const std::vector<Case> cases = {
      {"Find, no root", [&] { return UIStation::Find(noRoot, "Frame") != nullptr; }, "Find root id null"},
      {"Find<T>, no root", [&] { return UIStation::Find<engine::UI::Button>(noRoot, "Frame") != nullptr; },
       "Find<" + button + "> root is null"},
      {"Find<T>, no rect", [&] { return UIStation::Find<engine::UI::Button>(noRect, "Frame") != nullptr; },
       "Find<" + button + "> rect is null"},
      {"Find<T>, missing child",
       [&] { return UIStation::Find<engine::UI::Button>(root, "Frame/Nope") != nullptr; },
       "Frame/Nope is null"},
      {"FindChildrens, missing child",
       [&] { return !UIStation::FindChildrens<engine::UI::Image>(root, "Gone").empty(); }, "Gone is null"},
      {"FindChildrens, no root",
       [&] { return !UIStation::FindChildrens<engine::UI::Image>(noRoot, "Frame").empty(); },
       "Find<" + engine::TypeName<engine::UI::Image>() + "> root is null"},
      {"FindGameObject, missing child",
       [&] { return UIStation::FindGameObject(root, "Frame/Nope") != nullptr; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Lines of earlier cases stay in the console, so silence is shown by an unchanged count and
    // not by an empty log.
    const std::size_t before = console_.Lines().size();
    EXPECT_FALSE(c.foundSomething());
    if (c.line.empty()) {
      EXPECT_EQ(console_.Lines().size(), before);
    } else {
      EXPECT_TRUE(Logged(LogType::Error, {c.line}));
    }
  }

  // The slash walks down the hierarchy: ButtonClose is looked up as a child of Frame, which the
  // parent's name confirms.
  engine::UI::Button* close = UIStation::Find<engine::UI::Button>(root, "Frame/ButtonClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->gameObject()->transform()->parent()->gameObject()->Name(), "Frame");
  auto* rect = root->gameObject()->GetComponent<engine::RectTransform>();
  // The rect overload, given the rect on the same object, has to reach the very same button.
  EXPECT_EQ(UIStation::Find<engine::UI::Button>(rect, "Frame/ButtonClose"), close);
  // The frame's image and the close button's image.
  EXPECT_EQ(UIStation::FindChildrens<engine::UI::Image>(root, "Frame").size(), 2u);
  engine::GameObject* title = UIStation::FindGameObject(root, "Frame/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Name(), "Title");
}

// Unlike a popup template, an element template is not used up: two asks for "Row" give two
// separate objects under the parent.
TEST_F(UIStationTest, ElementsAreCopiedUnderTheirParentAndMissingOnesLog) {
  PreloadPopups({"PopupQuit"}, {{"Row.json", Fixture("Row.json")}});
  ASSERT_EQ(UIStation::elements.count("Row"), 1u);
  engine::Transform* parent = engine::GameObject::Create("List")->transform();

  engine::GameObject* first = UIStation::LoadElement("Row", parent);
  engine::GameObject* second = UIStation::LoadElement("Row", parent);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second) << "an element template is copied as often as asked";
  EXPECT_EQ(parent->childCount(), 2);

  // The two-part position is local to the parent, and z comes out as 0.
  auto* placed = UIStation::LoadElement<engine::UI::Image>("Row", parent, {5, 6});
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->localPosition().x, 5);
  EXPECT_EQ(placed->transform()->localPosition().y, 6);
  EXPECT_EQ(placed->transform()->localPosition().z, 0);

  struct Case {
    std::string label;
    std::function<bool()> made;
  };
  // None of these may leave a half-made object behind. The parent keeps its three children, two
  // plain rows and the placed one.
  const std::vector<Case> missing = {
      {"plain", [&] { return UIStation::LoadElement("Nope", parent) != nullptr; }},
      {"typed with position",
       [&] {
         return UIStation::LoadElement<engine::UI::Image>("Nope", parent, {1, 1}) != nullptr;
       }},
      {"typed, not in the element bundle either",
       [&] { return UIStation::LoadElement<engine::UI::Image>("Nope", parent) != nullptr; }},
  };
  for (const auto& c : missing) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(c.made());
  }
  // Exactly one such line per case, three in all. The typed forms must not log it a second time
  // when the element bundle has no "Nope" either.
  EXPECT_EQ(CountLines(LogType::Error, "Nope is not Exist!!!"), missing.size());
  EXPECT_EQ(parent->childCount(), 3);
}

// The typed LoadElement has a second source. When the station's dictionary lacks the name it logs
// the error, then still makes the element from the bundle, so here an error line and a valid
// result go together.
TEST_F(UIStationTest, TypedElementFallsBackToTheElementBundle) {
  PreloadPopups({"PopupQuit"}, {{"Row.json", Fixture("Row.json")}});
  // A row added to the bundle after the preload is not in the station's dictionary.
  MakeBundle(eBundle::element, {{"Row.json", Fixture("Row.json")},
                                {"Late.json", Replace(Fixture("Row.json"), "\"Row\"", "\"Late\"")}});
  engine::Transform* parent = engine::GameObject::Create("List")->transform();

  auto* late = UIStation::LoadElement<engine::UI::Image>("Late", parent);
  EXPECT_TRUE(Logged(LogType::Error, {"Late is not Exist!!!"}));
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->transform()->parent(), parent);
}

TEST_F(UIStationTest, PopupCanvasFollowsTheInterfaceReferenceResolution) {
  // The fixture adds the scaler and the station to one object but does not link them, so the
  // station has found the scaler by itself.
  EXPECT_EQ(station_->canvasScaler.Get(), scaler_);
  EXPECT_EQ(scaler_->referenceResolution(), DpiRatioSystem::Resolution());
  // Spoils the resolution on purpose, so the last check can only pass if Notify reached the
  // station and made it set the value again.
  scaler_->SetReferenceResolution({10, 10});
  DpiRatioSystem::Instance()->Notify(AdjustValue{});
  EXPECT_EQ(scaler_->referenceResolution(), DpiRatioSystem::Resolution());
}

// Needs no engine or station, hence a plain TEST.
TEST(eUITest, AttributesNameEachMembersClassAndTemplate) {
  struct Case {
    eUI ui;
    std::string_view member;
    std::string_view file;
  };
  // The template name can't be derived from the member's name by a fixed rule: Share becomes
  // PopupShare, BackMask stays as it is, and PopupDailyReward already has the prefix.
  const std::vector<Case> cases = {
      {eUI::BackMask, "BackMask", "BackMask"},
      {eUI::PlatformEditor, "PlatformEditor", "PlatformEditor"},
      {eUI::Share, "Share", "PopupShare"},
      {eUI::NewCat, "NewCat", "PopupNewCat"},
      {eUI::Daily, "Daily", "PopupDaily"},
      {eUI::PopupDailyReward, "PopupDailyReward", "PopupDailyReward"},
      {eUI::NoobPack, "NoobPack", "PopupNoobPack"},
      {eUI::DailyWheelNew, "DailyWheelNew", "PopupDailyWheelNew"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(ToName(c.ui), c.member);
    EXPECT_EQ(aUIAttribute::GetFileName(c.ui), c.file);
    EXPECT_EQ(aUIAttribute::GetClassType(c.ui), c.file);
    // The way back from class name to member, which has to undo GetClassType for each case.
    EXPECT_EQ(aUIAttribute::FindByClass(c.file), c.ui);
  }
  // Values outside the table give an empty name or None. eUICount is one past the last member, as
  // the final line confirms by comparing it with the end of AlleUI, so it tests the upper bound.
  EXPECT_EQ(aUIAttribute::GetFileName(eUI::None), "");
  EXPECT_EQ(aUIAttribute::FindByClass("PopupNobody"), eUI::None);
  EXPECT_EQ(aUIAttribute::GetFileName(static_cast<eUI>(eUICount)), "");
  EXPECT_EQ(static_cast<int>(AlleUI().back()), eUICount - 1);
}

}  // namespace
}  // namespace uistationtest

namespace uistationtest {
namespace {

// Builds a second station from the canvas template, next to the fixture's own, so the checks go
// through the local station and not station_.
TEST_F(UIStationTest, TheStationReadsItsScalerAndCurvesFromItsTemplate) {
  const engine::TemplateData data = engine::Template::Parse(Fixture("PopupCanvas.json"), "PopupCanvas");
  ASSERT_TRUE(data.valid()) << data.error();
  engine::GameObject* object = engine::Template::Instantiate(data);
  ASSERT_NE(object, nullptr);
  auto* station = object->GetComponent<UIStation>();
  ASSERT_NE(station, nullptr);
  // The scaler must be the one on the new object, not the fixture's.
  EXPECT_EQ(station->canvasScaler.Get(), object->GetComponent<engine::UI::CanvasScaler>());
  // The lengths differ between the scale curve (3) and the move-in curves (2), so a scale curve
  // bound to a move-in field would show.
  EXPECT_EQ(station->AnimationCurveScale.length(), 3);
  EXPECT_EQ(station->AnimationCurveMoveIn1.length(), 2);
  EXPECT_EQ(station->AnimationCurveMoveIn2.length(), 2);
  // Waking up, it replaced the template's reference resolution with the interface's.
  EXPECT_EQ(station->canvasScaler.Get()->referenceResolution(), DpiRatioSystem::Resolution());
}

}  // namespace
}  // namespace uistationtest

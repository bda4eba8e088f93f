/*
 * Drives presses, moves and releases through the event system and checks which object hears which
 * event, and in what order. A pointer action is ray-cast, the hit object or a parent that handles
 * the event receives it, and the effect shows up in the click counter or in the log that the
 * recorders share. Pointer actions take window points with y down, while event data and ray-casts
 * use screen points with y up, so positions pass through Window first. Later events depend on the
 * press: it decides who gets the release, whether a click follows and when a drag starts.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/ExceptionReport.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace es = engine::EventSystems;

// Writes down every pointer event it receives.
class Recorder : public engine::Component,
                 public es::IPointerDownHandler,
                 public es::IPointerUpHandler,
                 public es::IPointerClickHandler,
                 public es::IPointerEnterHandler,
                 public es::IPointerExitHandler,
                 public es::IInitializePotentialDragHandler,
                 public es::IBeginDragHandler,
                 public es::IDragHandler,
                 public es::IEndDragHandler,
                 public es::IDropHandler {
 public:
  // The log is borrowed, not owned, and must outlive the last event. Several recorders can write
  // to one log, with the tag telling them apart and the order across objects kept.
  explicit Recorder(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  void OnPointerDown(es::PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(es::PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(es::PointerEventData& e) override { Note("Click", e); }
  void OnPointerEnter(es::PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(es::PointerEventData& e) override { Note("Exit", e); }
  void OnInitializePotentialDrag(es::PointerEventData& e) override { Note("MayDrag", e); }
  void OnBeginDrag(es::PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(es::PointerEventData& e) override {
    Note("Drag", e);
    // The log holds names alone, so the movement of the latest drag is kept here for tests that
    // check its size and direction.
    lastDelta = e.delta();
  }
  void OnEndDrag(es::PointerEventData& e) override { Note("EndDrag", e); }
  void OnDrop(es::PointerEventData& e) override { Note("Drop", e); }
  Vector2 lastDelta{};
  Vector2 lastPressPosition{};

 private:
  void Note(const char* what, es::PointerEventData& e) {
    log_->push_back(tag_ + what);
    // Taken at every event, so after a drag it shows whether the press position stayed where the
    // press began.
    lastPressPosition = e.pressPosition();
  }
  std::vector<std::string>* log_;
  std::string tag_;
};

// A play-field stand-in: reports one world object under every point, as a camera ray-caster would.
class EverywhereRaycaster : public es::BaseRaycaster {
 public:
  explicit EverywhereRaycaster(GameObject* target) : target_(target) {}
  // Adds one hit whatever the position is, and leaves hits already in the list alone. An object
  // without a graphic can thus receive pointer events.
  void Raycast(es::PointerEventData& e, std::vector<es::RaycastResult>& results) override {
    es::RaycastResult hit;
    hit.gameObject = target_;
    hit.module = this;
    hit.distance = 10;
    hit.screenPosition = e.position();
    results.push_back(hit);
  }

 private:
  GameObject* target_;
};

class EventSystemTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    // The override replaces the base's SetUp, which therefore has to be called by hand.
    UIFixture::SetUp();
    system = MakeEventSystem();
    canvas = MakeCanvas();
    // A 60 x 40 button centred at screen (100, 200), window (100, 200).
    button =
        MakeImage("Button", canvas->transform(), {60, 40})->gameObject()->AddComponent<engine::UI::Button>();
    button->onClick().Add([this] { ++clicks; });
  }

  // Member initialisers run while the fixture is constructed, before SetUp, so these conversions
  // cannot rely on the canvas or event system made there.
  const Vector2 centre = Window({100, 200});
  const Vector2 outside = Window({100, 300});
  es::EventSystem* system = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::UI::Button* button = nullptr;
  // GoogleTest builds a new fixture for each test, so the counter and the log start empty every
  // time.
  int clicks = 0;
  std::vector<std::string> log;
  using Log = std::vector<std::string>;
};

// The click belongs to the release: the count is still 0 while the pointer is down and becomes 1
// when it goes up.
TEST_F(EventSystemTest, ButtonIsClickedByAPressAndReleaseOverIt) {
  Press(centre);
  EXPECT_EQ(clicks, 0);
  Release(centre);
  EXPECT_EQ(clicks, 1);
  Tap(centre);
  EXPECT_EQ(clicks, 2);
}

// The button covers y 180 to 220, so the release at y 300 misses it. The button must also drop its
// pressed state, not just skip the click.
TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  Press(centre);
  Move(outside);
  Release(outside);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(EventSystemTest, NoClickWhenTheButtonOrItsGroupIsNotInteractable) {
  button->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  // Each switch is turned back on before the next one is tried, so a tap is blocked by one cause
  // at a time. The last tap shows that the blocked ones left nothing behind.
  button->SetInteractable(true);
  auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressOnAChildGoesToTheNearestParentThatHandlesIt) {
  engine::UI::Image* icon = MakeImage("Icon", button->transform(), {20, 20});
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(system->pointerEventData().rawPointerPress(), nullptr);  // cleared at the release
  Press(centre);
  // The raw press is the object that was hit, the icon; the pointer press is the object that
  // handles it, the button. Both have to be read while the pointer is down.
  EXPECT_EQ(system->pointerEventData().rawPointerPress(), icon->gameObject());
  EXPECT_EQ(system->pointerEventData().pointerPress(), button->gameObject());
  Release(centre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsAtTheRelease) {
  // Centred at screen (100, 80) and 100 x 100 in size, so every point of this drag stays over the
  // target.
  auto* target = MakeImage("Target", canvas->transform(), {100, 100}, {0, -120})->gameObject();
  auto* recorder = target->AddComponent<Recorder>(&log);
  const Vector2 start = Window({100, 80});
  Press(start);
  EXPECT_EQ(log, (Log{"Enter", "Down", "MayDrag"}));
  log.clear();
  Move(start + Vector2{5, 0});  // below the 10-pixel threshold
  EXPECT_TRUE(log.empty());
  // The move that crosses the threshold yields both BeginDrag and Drag; the next yields Drag
  // alone. That last step is (8, -4) in window points, hence (8, 4) on screen.
  Move(start + Vector2{12, 0});
  Move(start + Vector2{20, -4});
  EXPECT_EQ(log, (Log{"BeginDrag", "Drag", "Drag"}));
  // Window y down is screen y up.
  EXPECT_EQ(recorder->lastDelta, (Vector2{8, 4}));
  EXPECT_EQ(recorder->lastPressPosition, (Vector2{100, 80}));
  log.clear();
  // Exit arrives although the pointer is still over the target: a release ends the hover too.
  Release(start + Vector2{20, -4});
  // The pressed object is also the dragged one, so the drag did not take the press away: still a click
  // (its handler can tell by the dragging flag), then the end of the drag.
  EXPECT_EQ(log, (Log{"Up", "Click", "EndDrag", "Exit"}));
}

TEST_F(EventSystemTest, SmallMovementKeepsTheClick) {
  Press(centre);
  // A movement of (4, 3) is 5 pixels long, under the threshold of 10, and still over the button.
  Move(centre + Vector2{4, 3});
  Release(centre + Vector2{4, 3});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragTakenOverByAScrollViewCancelsTheButtonsClick) {
  // The button sits in a scroll view's content; dragging on it scrolls instead.
  engine::RectTransform* view = MakeImage("View", canvas->transform(), {200, 400})->rectTransform();
  auto* scroll = view->gameObject()->AddComponent<engine::UI::ScrollRect>();
  engine::RectTransform* content = MakeRect("Content", view->transform(), {200, 800});
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  auto* buttonRect = button->gameObject()->GetComponent<engine::RectTransform>();
  // Passing false keeps the local values instead of the world place; the zero anchored position
  // then centres the button in the content, at screen (100, 200).
  buttonRect->transform()->SetParent(content->transform(), false);
  buttonRect->SetAnchoredPosition({0, 0});
  // The new hierarchy is laid out before the press, which needs the button at its new place.
  engine::Canvas::ForceUpdateCanvases();
  const Vector2 at = Window({100, 200});
  Press(at);
  EXPECT_TRUE(button->IsPressed());
  // 30 pixels pass the threshold, so the drag goes to the scroll view. The dragged object is then
  // not the pressed one, which cancels the press before the release.
  Move(at + Vector2{0, -30});
  Move(at + Vector2{0, -40});
  EXPECT_FALSE(button->IsPressed());
  Release(at + Vector2{0, -40});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerWhileItIsDown) {
  MakeImage("Other", canvas->transform(), {60, 40}, {0, 100})
      ->gameObject()
      ->AddComponent<Recorder>(&log, "other:");
  button->gameObject()->AddComponent<Recorder>(&log, "button:");
  Press(centre);
  Move(Window({100, 300}));
  Move(Window({100, 350}));
  Release(Window({100, 350}));
  // Drops MayDrag, BeginDrag, Drag and EndDrag, since the moves also start a drag on the button. A
  // Drop entry would survive the filter and fail the comparison.
  std::erase_if(log, [](const std::string& line) { return line.find("Drag") != std::string::npos; });
  // Up goes to the button that was pressed although the pointer has left it, and no Click follows.
  EXPECT_EQ(log,
            (Log{"button:Enter", "button:Down", "button:Exit", "other:Enter", "other:Exit", "button:Up"}));
}

TEST_F(EventSystemTest, PointerOverUIIsKnownAtThePressAndForgottenAfterTheRelease) {
  Press(centre);
  EXPECT_TRUE(es::EventSystem::IsPointerOverUI());
  EXPECT_EQ(system->currentRaycast().gameObject.Get(), button->gameObject());
  Release(centre);
  // A move without a press does not bring the hover back, even over the button.
  Move(centre);
  EXPECT_FALSE(es::EventSystem::IsPointerOverUI());
  Press(outside);
  EXPECT_FALSE(es::EventSystem::IsPointerOverUI());
  Release(outside);
  // This query needs no press and takes a screen point, so the values are not passed through
  // Window.
  EXPECT_TRUE(es::EventSystem::IsScreenPointOverUI({100, 200}));
  EXPECT_FALSE(es::EventSystem::IsScreenPointOverUI({100, 300}));
}

TEST_F(EventSystemTest, InterfaceCoversTheWorldAndTheWorldGetsTheRest) {
  auto* cat = GameObject::Create("Cat");
  cat->AddComponent<Recorder>(&log, "cat:");
  // The ray-caster offers the cat at the button's centre as well, so the empty log after the first
  // tap shows that the interface hit wins there.
  GameObject::Create("FieldRaycaster")->AddComponent<EverywhereRaycaster>(cat);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());
  Tap(outside);
  EXPECT_EQ(log, (Log{"cat:Enter", "cat:Down", "cat:MayDrag", "cat:Up", "cat:Click", "cat:Exit"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AThrowingHandlerIsReportedAndTheRestStillRun) {
  int reports = 0;
  const auto listener = engine::Delegate<void(const engine::CaughtException&)>(
      [&](const engine::CaughtException&) { ++reports; });
  // The listener list is reached through a static function and outlives this test, while the
  // lambda refers to the local counter. It must be removed before the function returns, and the
  // named delegate is what Remove is given.
  engine::ExceptionReport::OnCaught().Add(listener);
  struct Thrower : engine::Component, es::IPointerClickHandler {
    void OnPointerClick(es::PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  // Thrower and Button sit on the same object and handle the same click, so one report and one
  // click show that the exception did not stop the event.
  button->gameObject()->AddComponent<Thrower>();
  test::ConsoleLines quiet;
  Tap(centre);
  engine::ExceptionReport::OnCaught().Remove(listener);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WindowAndScreenPointsAreMirroredVertically) {
  // The screen is 400 high, so 30 down from the top is 400 - 30 = 370 up from the bottom; x is
  // unchanged.
  EXPECT_EQ(es::EventSystem::ScreenPointFromWindow({10, 30}), (Vector2{10, 370}));
  EXPECT_EQ(es::EventSystem::WindowPointFromScreen({10, 370}), (Vector2{10, 30}));
}

}  // namespace

/*
 * Checks which object receives a touch when a physics ray-caster looks for colliders under the
 * pointer. Recorder and Clicker append "object:event" to the fixture's log, and the tests compare
 * that log after a gesture. They differ in that Recorder also handles drags, so a long move starts
 * a drag on it but not on Clicker. Two derived fixtures build on the basic one: UIInFrontTest puts
 * an interface image before a world object, and SecondPointerTest asks the ray-casters directly
 * what another finger would find.
 */
#include "engine/input/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTouchFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace es = engine::EventSystems;
using Log = std::vector<std::string>;

// Writes down the press, drag and release events it receives, tagged with its object's name.
class Recorder : public engine::Component,
                 public es::IPointerDownHandler,
                 public es::IPointerUpHandler,
                 public es::IPointerClickHandler,
                 public es::IBeginDragHandler,
                 public es::IDragHandler,
                 public es::IEndDragHandler {
 public:
  explicit Recorder(Log* log) : log_(log) {}
  void OnPointerDown(es::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(es::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(es::PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(es::PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(es::PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(es::PointerEventData&) override { Note("EndDrag"); }

 private:
  void Note(const char* what) { log_->push_back(gameObject()->Name() + ":" + what); }
  // Borrowed from the fixture, which owns the log and must outlive the calls to these handlers.
  Log* log_;
};

// Takes only presses and clicks, so a drag never takes over from it.
class Clicker : public engine::Component,
                public es::IPointerDownHandler,
                public es::IPointerUpHandler,
                public es::IPointerClickHandler {
 public:
  explicit Clicker(Log* log) : log_(log) {}
  void OnPointerDown(es::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(es::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(es::PointerEventData&) override { Note("Click"); }

 private:
  void Note(const char* what) { log_->push_back(gameObject()->Name() + ":" + what); }
  Log* log_;
};

// Draws nothing. It gives an object a sorting layer, which decides between overlapping colliders.
class StubRenderer : public engine::Renderer {
 public:
  void Render(const engine::RenderContext&) override {}
};

class Physics2DRaycasterTest : public worldtouch::WorldTouchFixture {
 protected:
  // As a member of the derived fixture it is destroyed before the engine, which lives in the base
  // class. Components must therefore not write to it while the engine shuts down.
  Log log;
};

TEST_F(Physics2DRaycasterTest, PressDragAndReleaseReachThePressedObjectInOrder) {
  WorldObject("Cat", 0, 0)->AddComponent<Recorder>(&log);
  Press(Window(0, 0));
  EXPECT_EQ(log, (Log{"Cat:Down"}));
  // Under the 10-pixel threshold nothing is dragged yet.
  Move(Window(0, 0) + Vector2{4, 3});
  // The move is sqrt(16 + 9) = 5 pixels long, half the threshold.
  EXPECT_EQ(log, (Log{"Cat:Down"}));
  // Far off the cat: the pressed cat keeps the drag.
  Move(Window(2, 0));
  Move(Window(2, 1));
  Release(Window(2, 1));
  // The first move beyond the threshold yields both BeginDrag and Drag, and the second one adds
  // another Drag. The release is two units to the side, so there is an Up but no Click, and
  // EndDrag comes last.
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:BeginDrag", "Cat:Drag", "Cat:Drag", "Cat:Up", "Cat:EndDrag"}));
}

TEST_F(Physics2DRaycasterTest, ClickOnlyWhenReleasedOnThePressedObject) {
  // Clicker has no drag handlers, so even the 192-pixel move from A to B starts no drag, and the
  // place of release decides about the click.
  WorldObject("A", 0, 0)->AddComponent<Clicker>(&log);
  WorldObject("B", 0, 2)->AddComponent<Clicker>(&log);
  struct Case {
    std::string name;
    std::vector<Vector2> path;  // press at the first point, move through the others, release at the last
    Log expected;
  };
  const Vector2 a = Window(0, 0), b = Window(0, 2), empty = Window(2, -3);
  // The wiggle of (5, 5) is about 7.1 pixels and stays on A, whose collider reaches 48 pixels from
  // its centre. Up goes to the pressed object even when the pointer is over B or empty ground.
  // Leaving A does not cancel the press, so coming back before the release still clicks. A press
  // on empty ground has no owner, so a later release on A logs nothing.
  const std::vector<Case> cases = {
      {"tap", {a}, {"A:Down", "A:Up", "A:Click"}},
      {"a small wiggle is still a tap", {a, a + Vector2{5, 5}}, {"A:Down", "A:Up", "A:Click"}},
      {"released on another object", {a, b}, {"A:Down", "A:Up"}},
      {"released on empty ground", {a, empty}, {"A:Down", "A:Up"}},
      {"back onto the pressed object", {a, b, a}, {"A:Down", "A:Up", "A:Click"}},
      {"pressed on empty ground, released on an object", {empty, a}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (c.path.size() == 1) {
      Tap(c.path.front());
    } else {
      Press(c.path.front());
      for (std::size_t i = 1; i < c.path.size(); ++i) Move(c.path[i]);
      Release(c.path.back());
    }
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(Physics2DRaycasterTest, TheNearestParentWithAHandlerReceivesTheTouch) {
  GameObject* cat = GameObject::Create("Cat");
  cat->AddComponent<Recorder>(&log);
  // The collider is on the child and the handlers are on the parent. The hit on Figure has to
  // climb to Cat, whose name the Recorder then logs.
  GameObject* figure = WorldObject("Figure", 0, 0);
  figure->transform()->SetParent(cat->transform());
  Tap(Window(0, 0));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
}

TEST_F(Physics2DRaycasterTest, TheTopmostObjectTakesTheTouch) {
  // The platform reaches one unit from the centre and the cat half a unit. Both lie under (0, 0),
  // while (0.8, 0.8) is on the platform alone.
  GameObject* platform = WorldObject("Platform", 0, 0, 2);
  platform->AddComponent<Recorder>(&log);
  platform->AddComponent<StubRenderer>()->SetSortingLayerName("Platform");
  GameObject* cat = WorldObject("Cat", 0, 0);
  cat->AddComponent<Recorder>(&log);
  cat->AddComponent<StubRenderer>()->SetSortingLayerName("Object");
  // Its renderer is enabled after the cat's, yet its sorting layer is under the cat's.
  platform->GetComponent<StubRenderer>()->SetEnabled(false);
  platform->GetComponent<StubRenderer>()->SetEnabled(true);
  Tap(Window(0, 0));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
  // Where only the platform is, it gets the touch.
  log.clear();
  Tap(Window(0.8f, 0.8f));
  EXPECT_EQ(log, (Log{"Platform:Down", "Platform:Up", "Platform:Click"}));
}

TEST_F(Physics2DRaycasterTest, TheEventMaskAndTheCameraDecideWhichLayersAreTouched) {
  // The last argument puts the object on layer 9, which is bit 9 of both masks.
  WorldObject("Thing", 0, 0, 1, 9)->AddComponent<Clicker>(&log);
  struct Case {
    std::string name;
    int eventMask;
    int cullingMask;
    bool touched;
  };
  // A touch needs the layer's bit in the event mask and in the camera's culling mask. The "other
  // layers" case sets the neighbouring bits 8 and 10, so a mask shifted by one would be noticed.
  // The last case clears just bit 9 of the culling mask and leaves the event mask full.
  const std::vector<Case> cases = {
      {"everything", es::Physics2DRaycaster::kEverything, engine::Camera::kEverything, true},
      {"its layer", 1 << 9, engine::Camera::kEverything, true},
      {"other layers", (1 << 8) | (1 << 10), engine::Camera::kEverything, false},
      {"nothing", 0, engine::Camera::kEverything, false},
      {"the camera does not draw it", es::Physics2DRaycaster::kEverything, ~(1 << 9), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    raycaster->SetEventMask(c.eventMask);
    camera->SetCullingMask(c.cullingMask);
    // The getter must give back the mask as it was set, not one narrowed by the culling mask.
    EXPECT_EQ(raycaster->eventMask(), c.eventMask);
    Tap(Window(0, 0));
    EXPECT_EQ(!log.empty(), c.touched);
  }
}

TEST_F(Physics2DRaycasterTest, ADisabledRaycasterLetsNoTouchIntoTheWorld) {
  WorldObject("Cat", 0, 0)->AddComponent<Clicker>(&log);
  raycaster->SetEnabled(false);
  Tap(Window(0, 0));
  EXPECT_TRUE(log.empty());
  // The same tap succeeds once the ray-caster is back on, so the empty log above came from
  // disabling it and not from a misplaced object.
  raycaster->SetEnabled(true);
  Tap(Window(0, 0));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
}

TEST_F(Physics2DRaycasterTest, WithoutACameraOnItsObjectItUsesTheMainCamera) {
  // With the camera's own ray-caster off, the tap below can reach the cat through the one on
  // "Field" alone. That object has no camera, so it falls back to the one the fixture tagged as
  // main.
  raycaster->SetEnabled(false);
  auto* elsewhere = GameObject::Create("Field")->AddComponent<es::Physics2DRaycaster>();
  EXPECT_EQ(elsewhere->eventCamera(), camera);
  WorldObject("Cat", 1, 1)->AddComponent<Clicker>(&log);
  Tap(Window(1, 1));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
}

// Cat and Button write to the same log, so the name in an entry tells which side took the touch.
// The image reaches 50 pixels from the centre and the cat 144, which leaves a ring where the cat
// can be touched beside the image.
class UIInFrontTest : public Physics2DRaycasterTest {
 protected:
  void SetUp() override {
    // Must run first, because it creates the camera, the physics ray-caster and the event system
    // that the objects below depend on.
    Physics2DRaycasterTest::SetUp();
    // A 3 x 3 unit world object at the screen centre and a 100 x 100 pixel image over its middle.
    WorldObject("Cat", 0, 0, 3)->AddComponent<Recorder>(&log);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::UI::GraphicRaycaster>();
    GameObject* button = GameObject::Create("Button", canvasObject->transform());
    button->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
    image = button->AddComponent<engine::UI::Image>();
    button->AddComponent<Clicker>(&log);
  }
  engine::UI::Image* image = nullptr;
};

TEST_F(UIInFrontTest, AnInterfaceElementOverTheWorldTakesTheTouch) {
  Press(Window(0, 0));
  EXPECT_TRUE(es::EventSystem::IsPointerOverUI());
  Release(Window(0, 0));
  EXPECT_EQ(log, (Log{"Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(UIInFrontTest, BesideTheInterfaceTheWorldIsTouched) {
  // 1.2 units = 115 pixels from the centre: off the image, still on the world object.
  Press(Window(1.2f, 0));
  EXPECT_FALSE(es::EventSystem::IsPointerOverUI());
  Release(Window(1.2f, 0));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
}

TEST_F(UIInFrontTest, APressOnTheInterfaceStaysThereWhenThePointerMovesOntoTheWorld) {
  Press(Window(0, 0));
  Move(Window(1.2f, 0));
  Release(Window(1.2f, 0));
  // The button keeps the press and gets the Up, but no Click because the release was elsewhere.
  // The cat under the released pointer gets nothing, since it was not pressed.
  EXPECT_EQ(log, (Log{"Button:Down", "Button:Up"}));
}

TEST_F(UIInFrontTest, AnImageThatCatchesNoTouchesLetsTheWorldThrough) {
  image->SetRaycastTarget(false);
  Tap(Window(0, 0));
  EXPECT_EQ(log, (Log{"Cat:Down", "Cat:Up", "Cat:Click"}));
}

// What the ray-casters find for a second finger (pointer id 1) at a screen point.
class SecondPointerTest : public Physics2DRaycasterTest {
 protected:
  void SetUp() override {
    Physics2DRaycasterTest::SetUp();
    WorldObject("A", 0, 0)->AddComponent<Recorder>(&log);
    WorldObject("B", 0, 2)->AddComponent<Recorder>(&log);
  }
  // Asks the ray-casters directly with a hand-made pointer, without feeding input or running a
  // frame, and returns the names of the hits in the order found. The point is converted first
  // because the pointer's position is in screen coordinates, not window ones.
  std::vector<std::string> FoundBy(int pointerId, Vector2 window) {
    es::PointerEventData pointer(system);
    pointer.SetPointerId(pointerId);
    pointer.SetPosition(es::EventSystem::ScreenPointFromWindow(window));
    std::vector<es::RaycastResult> hits;
    system->RaycastAll(pointer, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->Name());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(SecondPointerTest, ASecondFingerFindsNothingWhileADragRuns) {
  // Shows that B can be found before the press, so the empty result later is due to the drag.
  ASSERT_EQ(FoundBy(1, Window(0, 2)), Names{"B"});
  Press(Window(0, 0));
  Move(Window(1, 0));
  // Makes sure that a drag is really running: the move was 96 pixels, well over the threshold.
  ASSERT_EQ(log, (Log{"A:Down", "A:BeginDrag", "A:Drag"}));
  EXPECT_TRUE(FoundBy(1, Window(0, 2)).empty());
  // The dragging finger itself still sees the world.
  EXPECT_EQ(FoundBy(0, Window(0, 2)), Names{"B"});
  Release(Window(1, 0));
  EXPECT_EQ(FoundBy(1, Window(0, 2)), Names{"B"});
}

TEST_F(SecondPointerTest, AHeldPressAlsoKeepsTheWorldForItsFinger) {
  Press(Window(0, 0));
  // The pointer has not moved, so no drag has begun. The press on A alone shuts out the second
  // finger until the release.
  EXPECT_TRUE(FoundBy(1, Window(0, 2)).empty());
  Release(Window(0, 0));
  EXPECT_EQ(FoundBy(1, Window(0, 2)), Names{"B"});
}

TEST_F(SecondPointerTest, APressOnEmptyGroundHoldsNothing) {
  Press(Window(2, -3));
  // The first finger is still down here, but it pressed no object, so the second one finds B as
  // usual.
  EXPECT_EQ(FoundBy(1, Window(0, 2)), Names{"B"});
  Release(Window(2, -3));
}

}  // namespace

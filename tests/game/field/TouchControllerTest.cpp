/*
 * Drives a TouchController with pointer input in a small world, then tests the TouchStateContext
 * behind it on its own. In the controller tests, presses and moves travel from window pixels
 * through the fixture's event system to the object, and both its state and its position are
 * checked. The context tests swap in a state that logs each call, so the order of end, start and
 * event calls can be compared as a list. That order matters because a state may replace itself
 * while one of its own methods is still running.
 */
#include "game/field/TouchController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/WorldTouchFixture.h"
#include "game/field/TouchStateContext.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class TouchControllerTest : public worldtouch::WorldTouchFixture {
 protected:
  void SetUp() override {
    // Comes first, because the camera and the world used below are made by the base fixture.
    WorldTouchFixture::SetUp();
    // The camera looks at (1, 2): window pixels map to world units around that point.
    camera->transform()->SetPosition({1, 2, -10});
    GameObject* go = WorldObject("Figure", 1, 2);
    // A depth of 3 makes a drag visible in z as well, since following the finger puts the object
    // at 0.
    go->transform()->SetPosition({1, 2, 3});
    controller = go->AddComponent<TouchController>();
  }
  // Takes off the camera's position, so At(1, 2) is the middle of the window and At(2.5, 0.5) lies
  // 1.5 units right of it and 1.5 below.
  static Vector2 At(float worldX, float worldY) { return Window(worldX - 1, worldY - 2); }
  static void ExpectAt(const GameObject* go, Vector3 expected) {
    const Vector3 p = go->transform()->position();
    // Pixel to world conversion rounds, so positions are compared with a small tolerance.
    EXPECT_NEAR(p.x, expected.x, 1e-4f);
    EXPECT_NEAR(p.y, expected.y, 1e-4f);
    EXPECT_NEAR(p.z, expected.z, 1e-4f);
  }

  TouchController* controller = nullptr;
};

TEST_F(TouchControllerTest, StartsIdle) {
  // Adding the component does not enter a state yet; that happens once the fixture's Idle() has
  // run.
  EXPECT_EQ(controller->NowState(), TouchNowState::None);
  Idle();
  EXPECT_EQ(controller->NowState(), TouchNowState::Idle);
  EXPECT_NE(controller->TouchContext().current(), nullptr);
}

TEST_F(TouchControllerTest, FollowsTheFingerOnTheZeroPlaneAndRestsOnRelease) {
  Idle();
  Press(At(1, 2));
  EXPECT_EQ(controller->NowState(), TouchNowState::Drag);
  ExpectAt(controller->gameObject(), {1, 2, 3});  // a press alone does not move it

  Move(At(2.5f, 0.5f));
  ExpectAt(controller->gameObject(), {2.5f, 0.5f, 0});
  Move(At(-0.25f, 4));
  ExpectAt(controller->gameObject(), {-0.25f, 4, 0});

  Release(At(-0.25f, 4));
  EXPECT_EQ(controller->NowState(), TouchNowState::Idle);
  ExpectAt(controller->gameObject(), {-0.25f, 4, 0});

  // Resting, a drag elsewhere does not move it.
  Press(At(2, -1));
  Move(At(2.5f, -1.5f));
  Release(At(2.5f, -1.5f));
  ExpectAt(controller->gameObject(), {-0.25f, 4, 0});
}

TEST_F(TouchControllerTest, APressWithoutADragGoesBackToIdle) {
  Idle();
  Tap(At(1, 2));
  EXPECT_EQ(controller->NowState(), TouchNowState::Idle);
  ExpectAt(controller->gameObject(), {1, 2, 3});
}

TEST_F(TouchControllerTest, OnlyThePressedControllerFollows) {
  GameObject* other = WorldObject("Other", 1, 4);
  // The second controller lies two units above the press and would move too if input were shared
  // between controllers.
  other->AddComponent<TouchController>();
  Idle();
  Press(At(1, 2));
  Move(At(2, 0));
  Release(At(2, 0));
  ExpectAt(other, {1, 4, 0});
  ExpectAt(controller->gameObject(), {2, 0, 0});
}

TEST_F(TouchControllerTest, SetStateTakesOnlyIdleAndDrag) {
  Idle();
  // Kept to show that a refused request leaves the very same state object in place, and does not
  // merely rebuild Idle.
  const ITouchState* idle = controller->TouchContext().current();
  controller->SetState(TouchNowState::None);
  // A number outside the enum's names must be ignored like None.
  controller->SetState(static_cast<TouchNowState>(7));
  EXPECT_EQ(controller->NowState(), TouchNowState::Idle);
  EXPECT_EQ(controller->TouchContext().current(), idle);

  controller->SetState(TouchNowState::Drag);
  EXPECT_EQ(controller->NowState(), TouchNowState::Drag);
  // Each change builds a fresh state, even to the same kind.
  const ITouchState* drag = controller->TouchContext().current();
  controller->SetState(TouchNowState::Drag);
  // Only the addresses are compared; the old state may already be destroyed, so it must not be
  // dereferenced.
  EXPECT_NE(controller->TouchContext().current(), drag);
}

TEST_F(TouchControllerTest, WithoutAMainCameraTheObjectStaysAndItIsLoggedOnce) {
  Idle();
  // Enters the drag state by hand, so that OnDrag would move the object if a camera were there.
  controller->SetState(TouchNowState::Drag);
  camera->SetEnabled(false);
  test::ConsoleLines lines;
  engine::EventSystems::PointerEventData drag(system);
  drag.SetPosition({400, 100});
  controller->OnDrag(drag);
  controller->OnDrag(drag);
  ExpectAt(controller->gameObject(), {1, 2, 3});
  int reports = 0;
  // The comparison is true or false and adds 1 or 0, so this counts matching lines; two drags must
  // give one.
  for (const auto& line : lines.lines()) reports += line.text.find("no main camera") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

// A state that writes down what the context calls on it and can change state from inside.
class ProbeState : public ITouchState {
 public:
  // The log and the context are borrowed pointers, so both must outlive the calls made on the
  // state. It has no controller, hence the null handed to the base.
  ProbeState(std::string name, std::vector<std::string>* log, TouchStateContext* context)
      : ITouchState(nullptr), name_(std::move(name)), log_(log), context_(context) {}
  std::shared_ptr<ITouchState> next;  // entered from StateStart, or from a pointer down
  bool changeOnStart = false;

  void StateStart() override {
    log_->push_back(name_ + ".Start");
    // Logs its own start first, so a nested change shows up after it in the list.
    if (changeOnStart && next) context_->SetState(next);
  }
  void StateEnd() override { log_->push_back(name_ + ".End"); }
  void StateUpdate() override { log_->push_back(name_ + ".Update"); }
  void StatePointerDown(engine::EventSystems::PointerEventData&) override {
    context_->SetState(next);
    // Still alive after handing over: the context keeps it until this call returns.
    log_->push_back(name_ + ".Down done");
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
  TouchStateContext* context_;
};

TEST(TouchStateContextTest, AChangeEndsTheOldStateThenStartsTheNew) {
  std::vector<std::string> log;
  TouchStateContext context;
  auto a = std::make_shared<ProbeState>("A", &log, &context);
  auto b = std::make_shared<ProbeState>("B", &log, &context);
  context.SetState(a);
  context.StateUpdate();
  context.SetState(b);
  EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "A.Update", "A.End", "B.Start"}));
  EXPECT_EQ(context.current(), b.get());
}

TEST(TouchStateContextTest, AChangeInsideStateStartRunsCompletelyThere) {
  std::vector<std::string> log;
  TouchStateContext context;
  auto a = std::make_shared<ProbeState>("A", &log, &context);
  auto b = std::make_shared<ProbeState>("B", &log, &context);
  a->next = b;
  a->changeOnStart = true;
  // The outer call must have stored a before starting it. Storing it afterwards would overwrite b,
  // which the nested call has put in place.
  context.SetState(a);
  EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "A.End", "B.Start"}));
  EXPECT_EQ(context.current(), b.get());
}

TEST(TouchStateContextTest, AStateThatHandsOverDuringAnEventFinishesIt) {
  std::vector<std::string> log;
  TouchStateContext context;
  // The context is the only owner of this state, so nothing in the test keeps it alive through the
  // handover.
  context.SetState(std::make_shared<ProbeState>("A", &log, &context));
  // The cast holds because the state set just above is a ProbeState.
  static_cast<ProbeState*>(context.current())->next = std::make_shared<ProbeState>("B", &log, &context);
  engine::EventSystems::PointerEventData data;
  context.StatePointerDown(data);
  // B has started before A's handler ends, so a handler must expect the new state to be active
  // after its SetState call.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "A.End", "B.Start", "A.Down done"}));
}

TEST(TouchStateContextTest, WithoutAStateEventsDoNothing) {
  TouchStateContext context;
  engine::EventSystems::PointerEventData data;
  // Each event is sent once before any state is set; the context has to check for null rather than
  // call through it.
  context.StateUpdate();
  context.StatePointerDown(data);
  context.StateDrag(data);
  context.StatePointerUp(data);
  EXPECT_EQ(context.current(), nullptr);
}

}  // namespace

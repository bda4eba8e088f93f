/*
 * Checks what ends a tween besides running out: the destruction of its object, component or
 * runner, and a kill through any of its owners. Counted() attaches counters to a tween's
 * callbacks, which tells a silent end, where neither the complete nor the kill callback runs, from
 * an explicit kill, which reports itself. One test lets callbacks and a setter throw and checks
 * that the other tweens keep running. Tweens here write through raw pointers and references, so
 * each has to end before the thing it writes to disappears.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Component.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// A component with one plain value, which tweens drive through a getter and a setter and can be
// bound to with SetTarget.
class Gauge : public engine::Component {
 public:
  float level = 0;
};

class TweenOwnershipTest : public tweentest::TweenFixture {
 protected:
  struct Counts {
    int updates = 0, completes = 0, kills = 0;
  };
  // The callbacks keep a reference to counts, so it must outlive the tween. The returned handle
  // allows further chaining, such as SetTarget.
  static Tween Counted(Tween tween, Counts& counts) {
    return tween.OnUpdate([&counts] { ++counts.updates; })
        .OnComplete([&counts] { ++counts.completes; })
        .OnKill([&counts] { ++counts.kills; });
  }
};

TEST_F(TweenOwnershipTest, ATweenEndsSilentlyWithTheObjectItMoves) {
  auto* go = engine::GameObject::Create("Cat");
  Counts counts;
  const Tween tween = Counted(Tweens::Move(go->transform(), {5, 5, 0}, 1), counts);
  Frames(5);
  EXPECT_EQ(counts.updates, 5);
  engine::GameObject::Destroy(go);
  // 60 frames go well past the tween's natural end at frame 45, so a late completion would show
  // too. The count stays at 5 because Frame() runs the engine frame, which removes the object,
  // before the tween pass.
  Frames(60);
  EXPECT_EQ(counts.updates, 5) << "nothing is written to a destroyed object";
  EXPECT_EQ(counts.completes, 0);
  EXPECT_EQ(counts.kills, 0) << "callbacks reach into the owner, so none runs";
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  tween.Complete();  // the handle outlives the object harmlessly
  tween.Kill(true);
  EXPECT_EQ(counts.completes, 0);
}

TEST_F(TweenOwnershipTest, ATweenEndsWithTheComponentItBelongsTo) {
  auto* go = engine::GameObject::Create("Meter");
  auto* gauge = go->AddComponent<Gauge>();
  Counts counts;
  const Tween tween =
      Counted(Tweens::To([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1),
              counts)
          .SetTarget(gauge);
  Frames(3);
  // Destroys the component alone; its object lives on, so the tween must follow the gauge and not
  // the object.
  engine::World::Current().Destroy(gauge);
  Frames(3);
  EXPECT_EQ(counts.updates, 3);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(counts.kills, 0);
}

TEST_F(TweenOwnershipTest, KillAllEndsOnlyTheTweensOfThatObject) {
  struct Case {
    const char* by;
    bool complete;
  };
  // The cases name the owner passed to the kill call. The last one also asks for completion, which
  // moves the tween to its end value first.
  for (const Case c :
       {Case{"object", false}, Case{"transform", false}, Case{"component", false}, Case{"object", true}}) {
    tweens.Clear();
    auto* mine = engine::GameObject::Create("Mine");
    auto* gauge = mine->AddComponent<Gauge>();
    auto* other = engine::GameObject::Create("Other");
    Counts moveCounts, gaugeCounts, otherCounts;
    const Tween move = Counted(Tweens::LocalMove(mine->transform(), {2, 0, 0}, 1), moveCounts);
    const Tween gaugeTween =
        Counted(Tweens::To([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1),
                gaugeCounts)
            .SetTarget(gauge);
    const Tween otherMove = Counted(Tweens::LocalMove(other->transform(), {2, 0, 0}, 1), otherCounts);
    // Two of 45 frames, so that the kill meets tweens in the middle of their run.
    Frames(2);
    const std::string by = c.by;
    int ended = 0;
    if (by == "object") ended = tweens.KillAll(mine, c.complete);
    if (by == "transform") ended = tweens.KillAll(mine->transform(), c.complete);
    if (by == "component") ended = Tweens::Kill(gauge, c.complete);
    const std::string what = std::string("by ") + c.by + (c.complete ? " with complete" : "");
    const bool byComponent = by == "component";
    // Both tweens are connected with the same object, yet each call ends just one: the component
    // is a target of its own.
    EXPECT_EQ(ended, 1) << what;
    // A transform tween belongs to its object; a getter tween to the target it was given.
    EXPECT_EQ(move.IsActive(), byComponent) << what;
    EXPECT_EQ(gaugeTween.IsActive(), !byComponent) << what;
    EXPECT_TRUE(otherMove.IsActive()) << what;
    const Counts& endedCounts = byComponent ? gaugeCounts : moveCounts;
    EXPECT_EQ(endedCounts.kills, 1) << what;
    EXPECT_EQ(endedCounts.completes, c.complete ? 1 : 0) << what;
    if (c.complete) {
      EXPECT_TRUE(mine->transform()->localPosition() == Vector3(2, 0, 0)) << what;
    }
    EXPECT_EQ(otherCounts.kills, 0) << what;
    // Destroying both objects ends the tweens that are still active, silently. It has to happen
    // within the round, because their callbacks refer to counters that go out of scope here.
    engine::GameObject::Destroy(mine);
    engine::GameObject::Destroy(other);
    Frame();
  }
}

TEST_F(TweenOwnershipTest, ATweenOfAnObjectCanBelongToOneOfItsComponentsToo) {
  auto* go = engine::GameObject::Create("Panel");
  auto* gauge = go->AddComponent<Gauge>();
  const Tween move = Tweens::LocalMove(go->transform(), {1, 1, 0}, 1).SetTarget(gauge);
  // The result is 1: SetTarget adds the gauge as an owner and does not replace the object.
  EXPECT_EQ(tweens.KillAll(go), 1) << "still reachable through the object it moves";
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenOwnershipTest, AThrowingCallbackIsReportedAndEveryTweenGoesOn) {
  test::ConsoleLines console;
  std::vector<engine::CaughtException> caught;
  // Kept in a variable because the same delegate is needed again to remove it.
  const engine::Delegate<void(const engine::CaughtException&)> listener(
      [&caught](const engine::CaughtException& e) { caught.push_back(e); });
  engine::ExceptionReport::OnCaught().Add(listener);

  auto* go = engine::GameObject::Create("Thrower");
  float a = 0, b = 0, c = 0;
  int bCompletes = 0;
  const Tween throwing = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1)
                             .SetTarget(go)
                             .OnUpdate([] { throw std::runtime_error("update failed"); })
                             .OnComplete([] { throw std::runtime_error("complete failed"); });
  const Tween fine =
      Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1).OnComplete([&] { ++bCompletes; });
  // Has no target and fails on its first write, so it adds a single report.
  const Tween brokenSetter =
      Tweens::To([&] { return c; }, [](float) { throw std::logic_error("setter failed"); }, 1.0f, 1);
  Frames(45);
  // The list of listeners is reached through a static call and outlives this test, while the
  // listener writes to the local caught.
  engine::ExceptionReport::OnCaught().Remove(listener);

  EXPECT_EQ(a, 1) << "a failing callback does not stop its own tween";
  EXPECT_FALSE(throwing.IsActive());
  EXPECT_EQ(b, 1);
  EXPECT_EQ(bCompletes, 1);
  EXPECT_FALSE(brokenSetter.IsActive()) << "a tween that cannot write its value ends";
  // 45 reports from OnUpdate, one per frame including the last, one from OnComplete and one from
  // the broken setter.
  ASSERT_EQ(caught.size(), 45u + 1u + 1u);
  // The throwing tween was created first, so its OnUpdate failure in the first frame leads the
  // list. The object name comes from SetTarget(go).
  EXPECT_EQ(caught.front().object, "Thrower");
  EXPECT_EQ(caught.front().component, "Tween");
  EXPECT_EQ(caught.front().where, "OnUpdate");
  EXPECT_EQ(caught.front().what, "update failed");
  EXPECT_TRUE(console.Contains("Exception in OnComplete of Tween on 'Thrower': complete failed"));
  EXPECT_TRUE(console.Contains("setter failed"));
}

TEST_F(TweenOwnershipTest, ARunnerGoingAwayEndsItsTweensWithoutCallbacks) {
  Counts counts;
  // Declared outside the block so that the handle outlives the runner that owns the tween.
  Tween tween;
  {
    engine::TweenRunner inner;  // becomes the current runner while it lives
    // Locals go in reverse order, so v is already gone when inner is destroyed; completing the
    // tween at that moment would write to a dead variable.
    float v = 0;
    tween = Counted(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1), counts);
  }
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(counts.kills, 0);
  EXPECT_EQ(&engine::TweenRunner::Current(), &tweens) << "the outer runner is current again";
}

}  // namespace

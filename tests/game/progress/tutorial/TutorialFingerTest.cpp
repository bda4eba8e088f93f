// The pointing finger: its delayed show and hide, the tips it is offered for,
// and the dragging finger of the merge step.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/Renderer.h"

namespace tutorial_test {
namespace {

// Steps the headless engine frame by frame and checks when the tutorial's finger appears, where it
// stands, how large it is and which animation it plays. A show only takes effect after a delay of
// half a second, so the tests look once at 20 frames (0.44 s) and again at 25 (0.56 s), while a
// hide is checked without running a frame. The position and scale helpers read the finger object
// directly, which works while it is hidden but needs it to have been made by an earlier show. The
// derived fixture further down sets up the merge step, where the finger runs in a loop between two
// cats.
class TutorialFingerTest : public TutorialFixture {
 protected:
  engine::Vector3 FingerPosition() const { return Tutorial().Finger()->transform()->position(); }
  engine::Vector3 FingerScale() const { return Tutorial().Finger()->transform()->localScale(); }
};

TEST_F(TutorialFingerTest, AShownFingerAppearsHalfASecondLaterOnTheZeroPlane) {
  struct Case {
    std::string name;
    std::optional<engine::Vector3> position;
    bool isNormalScale;
    engine::Vector3 expectedPosition;
    float expectedScale;
  };
  // The fake camera has size 12: the interface scale is 12 / 9.6.
  const std::vector<Case> cases = {
      {"play field", engine::Vector3{3, -2, 7}, true, {3, -2, 0}, 2},
      {"interface", engine::Vector3{-1.5f, 4, 0}, false, {-1.5f, 4, 0}, 1.25f},
      {"no position", std::nullopt, true, {0, 0, 0}, 2},
  };
  // The cases share one finger. The last one finds it at (-1.5, 4) from the case before, so its
  // expected (0, 0, 0) shows that a missing position means the origin and not the last place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tutorial().SetFinger(true, c.position, c.isNormalScale);
    Frames(kBeforeDelay);
    EXPECT_FALSE(Tutorial().FingerVisible());
    Frames(kAfterDelay - kBeforeDelay);
    ASSERT_TRUE(Tutorial().FingerVisible());
    ExpectNear(FingerPosition(), c.expectedPosition);
    EXPECT_FLOAT_EQ(FingerScale().x, c.expectedScale);
    EXPECT_FLOAT_EQ(FingerScale().y, c.expectedScale);
    // The hide works without a frame passing, and it leaves the finger hidden for the next case's
    // check before the delay.
    Tutorial().SetFinger(false, std::nullopt, true);
    EXPECT_FALSE(Tutorial().FingerVisible());
  }
}

TEST_F(TutorialFingerTest, TheFingerIsMadeOnceFromTheOtherBundleAndStaysInTheScene) {
  // The finger is made by the first show, so until then there is no object and the position
  // helpers must not be used.
  EXPECT_EQ(Tutorial().Finger(), nullptr);
  Tutorial().SetFinger(true, engine::Vector3{1, 1, 0}, true);
  Frames(kAfterDelay);
  engine::GameObject* first = Tutorial().Finger();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(FingerAnimator(), nullptr);
  EXPECT_TRUE(FingerAnimator()->HasState("Click"));
  EXPECT_TRUE(FingerAnimator()->HasState("Drag"));

  Tutorial().SetFinger(false, std::nullopt, true);
  Tutorial().SetFinger(true, engine::Vector3{5, 5, 0}, true);
  Frames(kAfterDelay);
  // The same pointer after a hide and a new show: hiding keeps the object, and the next show only
  // moves it.
  EXPECT_EQ(Tutorial().Finger(), first);
  ExpectNear(FingerPosition(), {5, 5, 0});
}

TEST_F(TutorialFingerTest, AFingerAtAnInterfaceButtonIsDrawnOverThePopupsAndAFieldOneUnder) {
  // Every drawn part of the finger (the hand and its ring) says where it is drawn.
  const auto partsOver = [] {
    std::vector<bool> over;
    // Walks the finger's whole tree with a list of parts still to visit, since the renderers sit
    // on the children.
    std::vector<const engine::Transform*> open = {Tutorial().Finger()->transform()};
    while (!open.empty()) {
      const engine::Transform* part = open.back();
      open.pop_back();
      // The root carries only the animator and adds no entry, so the list has two, one for the
      // ring and one for the hand.
      if (const auto* r = part->gameObject()->GetComponent<engine::Renderer>())
        over.push_back(r->drawsOverInterface());
      for (const engine::Transform* child : part->children()) open.push_back(child);
    }
    return over;
  };
  Tutorial().SetFinger(true, engine::Vector3{1, 1, 0}, true, true);
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  EXPECT_EQ(partsOver(), std::vector<bool>(2, true));
  // Shown again without a hide between, and without the last argument: the finger must go back
  // under the popups and not keep the earlier setting.
  Tutorial().SetFinger(true, engine::Vector3{2, 2, 0}, true);
  Frames(kAfterDelay);
  EXPECT_EQ(partsOver(), std::vector<bool>(2, false));
}

TEST_F(TutorialFingerTest, HidingCancelsAPendingShow) {
  Tutorial().SetFinger(true, engine::Vector3{1, 1, 0}, true);
  // Ten frames are 0.22 s, so the show is still waiting when the hide comes.
  Frames(10);
  Tutorial().SetFinger(false, std::nullopt, true);
  EXPECT_FALSE(Tutorial().FingerShowPending());
  // Fifty frames (1.1 s) run well past the moment the cancelled show was due.
  Frames(kAfterDelay * 2);
  EXPECT_FALSE(Tutorial().FingerVisible());
}

TEST_F(TutorialFingerTest, ANewerShowReplacesAPendingOne) {
  Tutorial().SetFinger(true, engine::Vector3{1, 1, 0}, true);
  Frames(10);
  Tutorial().SetFinger(true, engine::Vector3{8, 9, 0}, true);
  // Long enough for both delays: the first show was due at 0.5 s, the second at about 0.72 s from
  // the start.
  Frames(kAfterDelay * 2);
  ASSERT_TRUE(Tutorial().FingerVisible());
  ExpectNear(FingerPosition(), {8, 9, 0});
}

TEST_F(TutorialFingerTest, ATipAlreadyHadShowsNoFingerAndRunsNoAction) {
  // Marks the tip as had, which is what makes ShowTip below do nothing at all.
  Tutorial().TouchTip(eFeatureTip::Gacha);
  int actions = 0;
  Tutorial().ShowTip(
      eFeatureTip::Gacha, engine::Vector3{2, 2, 0}, [&actions] { ++actions; }, true);
  EXPECT_FALSE(Tutorial().FingerShowPending());
  Frames(kAfterDelay * 2);
  EXPECT_FALSE(Tutorial().FingerVisible());
  EXPECT_EQ(actions, 0);
}

TEST_F(TutorialFingerTest, ATipNotHadShowsTheFingerAndRunsTheActionAfterTheDelay) {
  int actions = 0;
  Tutorial().ShowTip(
      eFeatureTip::DailyWheel, engine::Vector3{2, 3, 0}, [&actions] { ++actions; }, false);
  Frames(kBeforeDelay);
  EXPECT_EQ(actions, 0);
  EXPECT_FALSE(Tutorial().FingerVisible());
  Frames(kAfterDelay - kBeforeDelay);
  // The action runs with the finger's appearance, after the delay and not at the call, and it runs
  // once.
  EXPECT_EQ(actions, 1);
  ASSERT_TRUE(Tutorial().FingerVisible());
  ExpectNear(FingerPosition(), {2, 3, 0});
  // The last argument of ShowTip was false, so the interface scale applies: camera size 12 / 9.6 =
  // 1.25.
  EXPECT_FLOAT_EQ(FingerScale().x, 1.25f);

  // Reaching the feature takes the finger away.
  Tutorial().TouchTip(eFeatureTip::DailyWheel);
  EXPECT_FALSE(Tutorial().FingerVisible());
}

TEST_F(TutorialFingerTest, TheNoneTipIsAlwaysHadSoItOffersNothing) {
  int actions = 0;
  Tutorial().ShowTip(
      eFeatureTip::None, std::nullopt, [&actions] { ++actions; }, true);
  Frames(kAfterDelay);
  // No finger object at all, so the offer ended before anything was made and not merely before it
  // was shown.
  EXPECT_EQ(Tutorial().Finger(), nullptr);
  EXPECT_EQ(actions, 0);
}

// The finger the build draws (the "other" bundle beside this test program), loaded as the game loads it.
TEST_F(TutorialFingerTest, TheShippedFingerIsAFigureWithClickAndDragStates) {
  const std::filesystem::path content = engine::AppPaths::ExecutableDir();
  // Skips before any path or resource is changed, so nothing has to be put back.
  if (!std::filesystem::exists(content / "APKAssets" / "other")) GTEST_SKIP() << "the bundles are not built";
  const std::filesystem::path previous = engine::AppPaths::ContentPath();
  engine::AppPaths::SetContentPath(content);
  // Drops the template that SetUp filed under the same name, so the finger must come from the
  // bundle.
  ResourceStation::ResetForTests();
  ResourceStation::Initialize();
  Tutorial().SetFinger(true, engine::Vector3{1, 1, 0}, true);
  Frames(kAfterDelay);
  // Put back before the assertions, because a failed ASSERT leaves the test at once and later
  // tests would keep the changed path.
  engine::AppPaths::SetContentPath(previous);
  ASSERT_TRUE(Tutorial().FingerVisible());
  ASSERT_NE(FingerAnimator(), nullptr);
  EXPECT_TRUE(FingerAnimator()->HasState("Click"));
  EXPECT_TRUE(FingerAnimator()->HasState("Drag"));
}

// Starts each test at the merge step with two cats in one row, two units apart. The cats are set
// after StartWith, which would otherwise replace them with an empty field. Their depth of 1
// differs from the finger's expected 0, so the checks also show that the finger stays on the zero
// plane.
class TutorialFingerMoveTest : public TutorialFingerTest {
 protected:
  void SetUp() override {
    TutorialFingerTest::SetUp();
    StartWith(eTutorialStep::s5_FingerMove, eFeatureTip::None);
    field.cats = {{4, 6, 1}, {6, 6, 1}};
  }
  // The finger starts one unit left of the first cat and heads for the second.
  static constexpr engine::Vector3 kStart{3, 6, 0};
  static constexpr engine::Vector3 kTarget{6, 6, 0};
};

TEST_F(TutorialFingerMoveTest, TheFingerAppearsAtTheStartAndPlaysDragAfterHalfASecond) {
  Tutorial().PerformCurrStep();
  Frames(kBeforeDelay);
  ASSERT_NE(Tutorial().Finger(), nullptr);
  EXPECT_FALSE(Tutorial().FingerVisible());
  // The hidden finger already stands at its start, so it does not flash up elsewhere when it
  // appears.
  ExpectNear(FingerPosition(), kStart);
  Frames(kAfterDelay - kBeforeDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  EXPECT_EQ(FingerAnimator()->currentState(), "Drag");
  EXPECT_GT(FingerPosition().x, kStart.x);
  EXPECT_LT(FingerPosition().x, kTarget.x);
}

TEST_F(TutorialFingerMoveTest, EachFrameMovesItByTheSpeedTimesTheFixedStep) {
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  // Measured only after the delay, when the finger is already under way and one more frame is one
  // full step.
  const float before = FingerPosition().x;
  Frames(1);
  // 7 units a second of fixed step (0.02 s), whatever the frame time (1/45 s here).
  EXPECT_NEAR(FingerPosition().x - before, 7 * engine::Time::fixedDeltaTime(), 1e-4f);
  EXPECT_NEAR(FingerPosition().y, kStart.y, 1e-4f);
}

TEST_F(TutorialFingerMoveTest, OnArrivalItRestsJumpsBackAndMovesAgain) {
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  // 3 units at 0.14 a frame: there within 22 frames.
  bool arrived = false;
  // One frame at a time, so that the arrival is seen before the finger jumps back; 40 leaves room
  // beyond the 22 frames needed.
  for (int i = 0; i < 40 && !arrived; ++i) {
    Frames(1);
    arrived = std::fabs(FingerPosition().x - kTarget.x) < 1e-4f;
  }
  ASSERT_TRUE(arrived);
  // Two frames are 0.044 s, still within the rest.
  Frames(2);
  ExpectNear(FingerPosition(), kTarget);  // the rest of 0.1 s at the target
  bool backAtStart = false;
  // The rest of 0.1 s lasts about 4.5 frames, two of them already spent, so eight more are enough
  // to see the jump.
  for (int i = 0; i < 8 && !backAtStart; ++i) {
    Frames(1);
    backAtStart = std::fabs(FingerPosition().x - kStart.x) < 1e-4f;
  }
  EXPECT_TRUE(backAtStart);
  Frames(12);
  EXPECT_GT(FingerPosition().x, kStart.x);  // on its way again
}

TEST_F(TutorialFingerMoveTest, TheMergeEndsTheLoopWithAClickAndHidesTheFinger) {
  Tutorial().PerformCurrStep();
  // Five frames past the delay the finger is in the middle of its way, so the merge has to break
  // off a running loop.
  Frames(kAfterDelay + 5);
  Tutorial().FinishStep(eTutorialStep::s5_FingerMove);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::Finished_T1);
  EXPECT_FALSE(Tutorial().FingerVisible());
  EXPECT_EQ(FingerAnimator()->currentState(), "Click");
  const engine::Vector3 stopped = FingerPosition();
  // A loop still running would carry the finger on by up to 1.4 units in ten frames.
  Frames(10);
  ExpectNear(FingerPosition(), stopped);
  EXPECT_FALSE(Tutorial().FingerVisible());
}

TEST_F(TutorialFingerMoveTest, WithoutTwoCatsNoFingerMoves) {
  // With a single cat there is no target to drag to; the step logs this and makes no finger.
  field.cats = {{4, 6, 1}};
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  EXPECT_EQ(Tutorial().Finger(), nullptr);
  EXPECT_TRUE(LoggedFragment("needs two cats"));
}

TEST_F(TutorialFingerMoveTest, AskedForAnotherStepItDoesNothing) {
  // The current step is s5_FingerMove, so a call for a different step is ignored even though two
  // cats are there.
  Tutorial().FingerMove(eTutorialStep::s4_OpenBox2nd);
  Frames(kAfterDelay);
  EXPECT_EQ(Tutorial().Finger(), nullptr);
}

}  // namespace
}  // namespace tutorial_test

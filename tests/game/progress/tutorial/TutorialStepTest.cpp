// The step machine: T1 on the play field from a new record, T2 in the
// editor, steps that arrive late or twice, and restarts in the middle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "framework/utility/UsefullMethod.h"
#include "game/progress/tutorial/TutorialNames.h"

namespace tutorial_test {
namespace {

// Opening a box reports both opening steps because the reporter does not know which box it was.
// This works because FinishStep ignores a step that is not the current one. At s2 the first report
// leads to s3, where the second does not match; at s4 the first is ignored and the second leads to
// s5.
class TutorialStepTest : public TutorialFixture {
 protected:
  // What opening a tutorial box reports, whichever box it is.
  static void OpenTutorialBox() {
    Tutorial().FinishStep(eTutorialStep::s2_OpenBox1st);
    Tutorial().FinishStep(eTutorialStep::s4_OpenBox2nd);
  }
};

// Performing the step None moves the record on to s1_CloneBox and saves it at once, before a box
// exists. The drop waits for the delay, and only then does the step become s2_OpenBox1st and get
// saved again.
TEST_F(TutorialStepTest, ANewRecordDropsTheFirstBoxHalfASecondAfterTheClonerStartsT1) {
  Tutorial().PerformCurrStep();  // the box cloner's tutorial state
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s1_CloneBox);
  EXPECT_EQ(Saved().TiroStep, eTutorialStep::s1_CloneBox);
  EXPECT_TRUE(Logged("FinishStep = None, CurrStep = s1_CloneBox"));

  Frames(kBeforeDelay);
  EXPECT_TRUE(field.boxes.empty());
  Frames(kAfterDelay - kBeforeDelay);
  ASSERT_EQ(field.boxes.size(), 1u);
  EXPECT_EQ(field.boxes[0].location, (engine::Vector2{4, 4}));
  EXPECT_EQ(field.boxes[0].boxType, eBoxType::CommonTutorial);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s2_OpenBox1st);
  EXPECT_EQ(Saved().TiroStep, eTutorialStep::s2_OpenBox1st);

  // The finger points at the new box half a second later, on the play field's scale.
  EXPECT_FALSE(Tutorial().FingerVisible());
  // The finger has its own delay, which starts when the box drops, so it needs a second wait of 25
  // frames.
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  const engine::Vector3 box = FakeTutorialField::BoxFinger({4, 4});
  ExpectNear(Tutorial().Finger()->transform()->position(), {box.x, box.y, 0});
  EXPECT_FLOAT_EQ(Tutorial().Finger()->transform()->localScale().x, 2);
}

// Each stage is driven by hand: frames let the delayed drops and fingers happen, OpenTutorialBox
// stands for the player's tap, and the last FinishStep stands for the merge.
TEST_F(TutorialStepTest, T1RunsThroughBothBoxesAndTheMergeToItsEnd) {
  Tutorial().PerformCurrStep();
  // Two delays pass here, one for the box and one for the finger that points at it.
  Frames(kAfterDelay * 2);
  ASSERT_EQ(Tutorial().CurrStep(), eTutorialStep::s2_OpenBox1st);

  OpenTutorialBox();
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s3_CloneBox);
  EXPECT_FALSE(Tutorial().FingerVisible());
  Frames(kBeforeDelay);
  EXPECT_EQ(field.boxes.size(), 1u);
  Frames(kAfterDelay - kBeforeDelay);
  ASSERT_EQ(field.boxes.size(), 2u);
  EXPECT_EQ(field.boxes[1].location, (engine::Vector2{6, 4}));
  EXPECT_EQ(field.boxes[1].boxType, eBoxType::CommonTutorial);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s4_OpenBox2nd);
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  const engine::Vector3 box = FakeTutorialField::BoxFinger({6, 4});
  ExpectNear(Tutorial().Finger()->transform()->position(), {box.x, box.y, 0});

  // The cats must be there before the second box is opened, because finishing that step starts the
  // drag, which needs two cats to run between.
  field.cats = {{4, 4, 0}, {6, 4, 0}};
  OpenTutorialBox();
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s5_FingerMove);
  Frames(kAfterDelay);
  EXPECT_TRUE(Tutorial().FingerVisible());  // the dragging finger

  Tutorial().FinishStep(eTutorialStep::s5_FingerMove);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::Finished_T1);
  EXPECT_EQ(Saved().TiroStep, eTutorialStep::Finished_T1);
  // The end of T1 marks CatLv2 along with Finished_T1, and the save must hold exactly these two
  // tips.
  EXPECT_TRUE(Tutorial().HadTip(eFeatureTip::Finished_T1 | eFeatureTip::CatLv2));
  EXPECT_EQ(Saved().FeatureTip, eFeatureTip::Finished_T1 | eFeatureTip::CatLv2);
  ASSERT_FALSE(field.masks.empty());
  // Only the last mask counts here, as earlier steps may have set others.
  EXPECT_EQ(field.masks.back(), UsefullMethod::Normal_EventLayer);
  EXPECT_EQ(field.boxes.size(), 2u);
}

// Opening the second box also reports s2_OpenBox1st. If that were accepted at s4, the tutorial
// would go back to s3_CloneBox and drop another box, so the log and the 50 frames of waiting both
// check that it was not.
TEST_F(TutorialStepTest, OpeningTheSecondBoxAtStep4DoesNotFinishStep2Again) {
  StartWith(eTutorialStep::s4_OpenBox2nd, eFeatureTip::None);
  field.cats = {{4, 4, 0}, {6, 4, 0}};
  OpenTutorialBox();
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s5_FingerMove);
  EXPECT_FALSE(Logged("FinishStep = s2_OpenBox1st, CurrStep = s3_CloneBox"));
  EXPECT_TRUE(Logged("FinishStep = s4_OpenBox2nd, CurrStep = s5_FingerMove"));
  Frames(kAfterDelay * 2);
  EXPECT_TRUE(field.boxes.empty());  // no third box
}

// The rows cover reports that come early, late or after the end, and a record that has not
// started. None of them may change the step, the save or the log.
TEST_F(TutorialStepTest, FinishingAStepOtherThanTheCurrentOneChangesNothing) {
  struct Case {
    eTutorialStep current;
    eTutorialStep reported;
  };
  const std::vector<Case> cases = {
      {eTutorialStep::s2_OpenBox1st, eTutorialStep::s4_OpenBox2nd},
      {eTutorialStep::s3_CloneBox, eTutorialStep::s2_OpenBox1st},
      {eTutorialStep::s5_FingerMove, eTutorialStep::s4_OpenBox2nd},
      {eTutorialStep::Finished_T1, eTutorialStep::s5_FingerMove},
      {eTutorialStep::Finished_T2, eTutorialStep::e_2_ClickSquare},
      {eTutorialStep::None, eTutorialStep::s1_CloneBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TutorialNames::StepName(c.current) + " <- " + TutorialNames::StepName(c.reported));
    StartWith(c.current, eFeatureTip::None);
    Tutorial().FinishStep(c.reported);
    EXPECT_EQ(Tutorial().CurrStep(), c.current);
    EXPECT_EQ(Saved().TiroStep, c.current);
    // StartWith clears the recorded lines, so a match could only come from the report in this row.
    EXPECT_FALSE(LoggedFragment("FinishStep = "));
    // A box would drop only after the delay, so the wait is needed to catch a drop that was
    // wrongly scheduled.
    Frames(kAfterDelay);
    EXPECT_TRUE(field.boxes.empty());
  }
}

// ShowTutorial gets a valid position here, so only the mismatch of steps can stop it. No finger is
// made and no box is dropped.
TEST_F(TutorialStepTest, ShowingATutorialStepOtherThanTheCurrentOneChangesNothing) {
  StartWith(eTutorialStep::s2_OpenBox1st, eFeatureTip::None);
  Tutorial().ShowTutorial(eTutorialStep::s3_CloneBox, true, engine::Vector3{1, 1, 0});
  Frames(kAfterDelay);
  EXPECT_TRUE(field.boxes.empty());
  EXPECT_EQ(Tutorial().Finger(), nullptr);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s2_OpenBox1st);
}

// The first box, its opening and the second drop bring the saved step to s4_OpenBox2nd. After the
// restart the step must point at the box that is already there. The single entry left in
// field.boxes at the end shows that it did not drop one more.
TEST_F(TutorialStepTest, ARestartDuringT1ResumesAtTheSavedStep) {
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  OpenTutorialBox();
  Frames(kAfterDelay);
  ASSERT_EQ(Tutorial().CurrStep(), eTutorialStep::s4_OpenBox2nd);

  // Restart keeps the fake field and the logged lines, unlike StartWith, so the boxes have to be
  // set by hand below.
  Restart();
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s4_OpenBox2nd);
  EXPECT_TRUE(Logged("TiroStep = s4_OpenBox2nd"));
  // The cloner's tutorial state performs the step again: the finger goes to the saved second box.
  field.boxes = {{{6, 4}, eBoxType::CommonTutorial}};
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  const engine::Vector3 box = FakeTutorialField::BoxFinger({6, 4});
  ExpectNear(Tutorial().Finger()->transform()->position(), {box.x, box.y, 0});
  EXPECT_EQ(field.boxes.size(), 1u);
}

// The T2 steps live only in memory: the save stays at Finished_T1 while they run. A player who
// quits in the middle therefore comes back with the Editor tip not had and CanEditor true, and T2
// can start over.
TEST_F(TutorialStepTest, ARestartDuringT2ResumesAtTheEndOfT1) {
  for (const eTutorialStep reached : {eTutorialStep::e_1_7thPlatform, eTutorialStep::e_2_ClickSquare}) {
    SCOPED_TRACE(TutorialNames::StepName(reached));
    StartWith(eTutorialStep::Finished_T1,
              eFeatureTip::Finished_T1 | eFeatureTip::CatLv2 | eFeatureTip::CatLv5);
    Tutorial().AppointNextStep(eTutorialStep::e_1_7thPlatform);
    // OnToNextStep moves from e_1_7thPlatform to e_2_ClickSquare, so the second round restarts one
    // step further into T2.
    if (reached == eTutorialStep::e_2_ClickSquare) Tutorial().OnToNextStep();
    ASSERT_EQ(Tutorial().CurrStep(), reached);
    EXPECT_EQ(Saved().TiroStep, eTutorialStep::Finished_T1);

    Restart();
    EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::Finished_T1);
    EXPECT_FALSE(Tutorial().HadTip(eFeatureTip::Editor));
    EXPECT_TRUE(Tutorial().CanEditor());
  }
}

// The fake only records that it was asked to point at something, so the test itself calls
// ShowTutorial with the position that the platform manager or the editor would give. Each T2 step
// thus takes two calls: the request going out through a seam, and the answer coming back.
TEST_F(TutorialStepTest, T2PointsAtThePlatformThenTheSquareButtonAndMarksTheEditorAtTheEnd) {
  StartWith(eTutorialStep::Finished_T1, eFeatureTip::Finished_T1 | eFeatureTip::CatLv5);

  Tutorial().AppointNextStep(eTutorialStep::e_1_7thPlatform);
  EXPECT_TRUE(Logged("Appoint NextStep( e_1_7thPlatform )"));
  ASSERT_EQ(field.pointedPlatforms.size(), 1u);
  EXPECT_EQ(field.pointedPlatforms[0].first, eTutorialStep::e_1_7thPlatform);
  EXPECT_EQ(field.pointedPlatforms[0].second, (engine::Vector2{4, 6}));
  // The platform manager answers with the platform's finger position.
  Tutorial().ShowTutorial(eTutorialStep::e_1_7thPlatform, true, engine::Vector3{7, 8.9f, 0});
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  ExpectNear(Tutorial().Finger()->transform()->position(), {7, 8.9f, 0});

  Tutorial().OnToNextStep();  // the pointed platform was selected
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::e_2_ClickSquare);
  EXPECT_TRUE(Logged("Appoint NextStep( e_2_ClickSquare )"));
  EXPECT_EQ(field.squareButtonTutorials, 1);
  ASSERT_FALSE(field.masks.empty());
  EXPECT_EQ(field.masks.back(), UsefullMethod::LAYER_EDITOR_MODE);
  // The editor answers with its button's position; the finger takes the camera-size scale there.
  Tutorial().ShowTutorial(eTutorialStep::e_2_ClickSquare, true, engine::Vector3{-2, 3, 0});
  Frames(kAfterDelay);
  ASSERT_TRUE(Tutorial().FingerVisible());
  ExpectNear(Tutorial().Finger()->transform()->position(), {-2, 3, 0});
  EXPECT_FLOAT_EQ(Tutorial().Finger()->transform()->localScale().x, 1.25f);

  Tutorial().FinishStep(eTutorialStep::e_2_ClickSquare);  // a plate was chosen
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::Finished_T2);
  EXPECT_EQ(Saved().TiroStep, eTutorialStep::Finished_T2);
  EXPECT_FALSE(Tutorial().FingerVisible());
  // Having the Editor tip is what closes T2 for good: it is saved with the step, and CanEditor is
  // false from here on.
  EXPECT_TRUE(Tutorial().HadTip(eFeatureTip::Editor));
  EXPECT_EQ(Saved().FeatureTip & eFeatureTip::Editor, eFeatureTip::Editor);
  EXPECT_EQ(field.editorNormalModes, 1);
  EXPECT_GE(field.normalLayers, 1);
  EXPECT_FALSE(Tutorial().CanEditor());
}

// AppointNextStep sets the step directly, without the steps before it, so each row sees the
// effects of one step alone. The tips start empty and are compared as a whole, which shows that
// the two T2 pointing steps mark nothing.
TEST_F(TutorialStepTest, EachStepPerformsItsOwnAction) {
  struct Case {
    eTutorialStep step;
    int squareButtonTutorials;
    std::size_t pointedPlatforms;
    std::vector<int> masks;
    eFeatureTip tipsAfter;
  };
  const std::vector<Case> cases = {
      {eTutorialStep::Finished_T1,
       0,
       0,
       {UsefullMethod::Normal_EventLayer},
       eFeatureTip::Finished_T1 | eFeatureTip::CatLv2},
      {eTutorialStep::e_1_7thPlatform, 0, 1, {}, eFeatureTip::None},
      {eTutorialStep::e_2_ClickSquare, 1, 0, {UsefullMethod::LAYER_EDITOR_MODE}, eFeatureTip::None},
      {eTutorialStep::Finished_T2, 0, 0, {}, eFeatureTip::Editor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TutorialNames::StepName(c.step));
    // This also gives the row a fresh field, so the counters and the list of masks hold only what
    // this step did.
    StartWith(eTutorialStep::None, eFeatureTip::None);
    Tutorial().AppointNextStep(c.step);
    EXPECT_EQ(field.squareButtonTutorials, c.squareButtonTutorials);
    EXPECT_EQ(field.pointedPlatforms.size(), c.pointedPlatforms);
    EXPECT_EQ(field.masks, c.masks);
    EXPECT_EQ(Tutorial().FeatureTip(), c.tipsAfter);
    EXPECT_TRUE(field.boxes.empty());
  }
}

// The step is s2 but the field has no box, so BoxFingerPosition answers with nothing. The tutorial
// logs the place it looked at and stays on the step.
TEST_F(TutorialStepTest, AMissingBoxLeavesTheFingerHiddenAndSaysSo) {
  StartWith(eTutorialStep::s2_OpenBox1st, eFeatureTip::None);
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay);
  EXPECT_FALSE(Tutorial().FingerVisible());
  EXPECT_TRUE(LoggedFragment("no box at (4, 4)"));
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s2_OpenBox1st);
}

// The second request comes 5 frames into the first one's delay. The 75 frames that follow are
// enough for both to fall due, so two independent timers would have dropped two boxes.
TEST_F(TutorialStepTest, AStepDelayAskedForTwiceDropsOneBox) {
  StartWith(eTutorialStep::s3_CloneBox, eFeatureTip::None);
  Tutorial().PerformCurrStep();
  Frames(5);
  Tutorial().PerformCurrStep();
  Frames(kAfterDelay * 3);
  EXPECT_EQ(field.boxes.size(), 1u);
  EXPECT_EQ(Tutorial().CurrStep(), eTutorialStep::s4_OpenBox2nd);
}

}  // namespace
}  // namespace tutorial_test

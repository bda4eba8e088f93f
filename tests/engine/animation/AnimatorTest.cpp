/*
 * Drives a figure's Animator through its state machine and checks both the state it reports and
 * the pose it leaves on the figure. The fixture hooks a five-state controller and a clip library
 * to a fresh figure and records finished states in completed. Advance moves time by hand where
 * exact seconds matter; Frames runs the engine where the game's time scale has to take part. Time
 * left over when a state ends is carried into the next one, so several expected numbers are what
 * remains after a clip's length.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/core/Time.h"

namespace {

using animationtest::Figure;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorState;

// A popup-like controller over the figure's clips:
//   "Wait"  loops "Idle" (the default state)
//   "Show"  plays "Jump" once, then moves on to "Idle"
//   "Idle"  loops "Idle"; the trigger "press" leads to "Click"
//   "Click" plays "Blink" once and holds
//   "Flash" names a clip the library lacks, then moves on to "Wait"
AnimatorController Controller() {
  AnimatorController c;
  c.defaultState = "Wait";
  // A row holds the state's name, its clip, whether it loops, its speed, the state that follows
  // and its transitions as trigger and target. StateSpeedScalesItsClip changes states[1], so
  // "Show" has to stay the second row.
  c.states = {
      {"Wait", "Idle", true, 1, "", {}},
      {"Show", "Jump", false, 1, "Idle", {}},
      {"Idle", "Idle", true, 1, "", {{"press", "Click"}}},
      {"Click", "Blink", false, 1, "", {}},
      {"Flash", "Sparkle", false, 1, "Wait", {}},
  };
  return c;
}

class AnimatorTest : public animationtest::AnimationFixture {
 protected:
  void SetUp() override {
    figure = animationtest::MakeFigure("PopupLevelUp");
    animator = figure.root->AddComponent<Animator>();
    // The controller goes in before the clips, so the default state is entered while no library is
    // set; the tests rely on the later SetClips still taking effect.
    animator->SetController(Controller());
    animator->SetClips(animationtest::Clips(figure));
    animator->StateComplete().Add([this](const std::string& state) { completed.push_back(state); });
  }

  Figure figure;
  Animator* animator = nullptr;
  std::vector<std::string> completed;
};

TEST_F(AnimatorTest, EntersTheDefaultStateWhenEnabled) {
  EXPECT_EQ(animator->currentState(), "Wait");
  animator->Play("Click");
  // Play has left "Wait", so seeing it again shows that switching the object back on resets the
  // state instead of resuming "Click".
  figure.root->SetActive(false);
  figure.root->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Wait") << "shown again, it starts over";
}

TEST_F(AnimatorTest, AOneShotStateChainsToItsNextStateWithTheRestOfTheStep) {
  ASSERT_TRUE(animator->Play("Show"));
  animator->Advance(0.25f);
  EXPECT_EQ(animator->currentState(), "Show");
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().x, 1, 1e-5);
  animator->Advance(0.5f);  // 0.25 s past the end of "Show"
  EXPECT_EQ(animator->currentState(), "Idle");
  // The 0.25 s left over run in the 1 s "Idle": a quarter of the clip, and halfway up the rise
  // from y 0 to 1 that ends at 0.5 s.
  EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().y, 0.5f, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().x, 0.3f, 1e-6) << "the slide of \"Show\" is undone";
  EXPECT_EQ(completed, (std::vector<std::string>{"Show"}));
  animator->Advance(3);
  EXPECT_EQ(completed.size(), 1u) << "a looping state never completes";
}

TEST_F(AnimatorTest, AOneShotStateWithoutNextHoldsItsEnd) {
  animator->Play("Click");
  animator->Advance(2);
  EXPECT_EQ(animator->currentState(), "Click");
  // 2 s is five times the 0.4 s clip, yet the time stops at 1 instead of growing to 5 or wrapping.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
  EXPECT_EQ(figure.eye->sprite(), figure.shut);
  EXPECT_EQ(completed, (std::vector<std::string>{"Click"}));
}

TEST_F(AnimatorTest, TriggersFollowTheCurrentStatesTransitions) {
  struct Case {
    const char* from;
    const char* trigger;
    bool follows;
    const char* after;
  };
  const std::vector<Case> cases{
      {"Idle", "press", true, "Click"},
      {"Wait", "press", false, "Wait"},
      {"Idle", "release", false, "Idle"},
  };
  for (const Case& c : cases) {
    animator->Play(c.from);
    EXPECT_EQ(animator->SetTrigger(c.trigger), c.follows) << c.from << " + " << c.trigger;
    EXPECT_EQ(animator->currentState(), c.after) << c.from << " + " << c.trigger;
  }
}

TEST_F(AnimatorTest, PlayRestartsTheStateAlsoWhenItIsCurrent) {
  animator->Play("Show");
  animator->Advance(0.4f);
  animator->Play("Show");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingClipsAreLoggedOnceAndIgnored) {
  test::ConsoleLines console;
  animator->Play("Idle");
  animator->Advance(0.25f);
  EXPECT_FALSE(animator->Play("Twincle"));
  EXPECT_FALSE(animator->Play("Twincle"));
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5);

  ASSERT_TRUE(animator->Play("Flash"));  // its clip is missing: it shows nothing and ends at once
  animator->Advance(0.1f);
  EXPECT_EQ(animator->currentState(), "Wait");
  EXPECT_NEAR(animator->normalizedTime(), 0.1f, 1e-5) << "the step goes on in the next state";
  // A second visit to the missing clip has to stay silent; the count of 'Sparkle' below covers
  // both visits.
  animator->Play("Flash");
  animator->Advance(0.1f);

  auto count = [&](const std::string& text) {
    int n = 0;
    for (const auto& line : console.lines())
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count("no state named 'Twincle'"), 1);
  EXPECT_EQ(count("'Sparkle'"), 1);
  // One line for the unknown state and one for the missing clip name the figure.
  EXPECT_EQ(count("'PopupLevelUp'"), 2);
}

TEST_F(AnimatorTest, GameTimeScaleFreezesItAndSpeedsMultiply) {
  struct Case {
    float gameScale;
    float speed;
    bool unscaled;
    float expected;  // share of the 1 s "Idle" after 9 frames (0.2 s)
  };
  const std::vector<Case> cases{
      {1, 1, false, 0.2f}, {0, 1, false, 0}, {0, 1, true, 0.2f}, {1, 2, false, 0.4f}, {1, 0, false, 0},
  };
  for (const Case& c : cases) {
    animator->Play("Idle");
    animator->SetSpeed(c.speed);
    animator->SetUseUnscaledTime(c.unscaled);
    engine::Time::SetTimeScale(c.gameScale);
    Frames(9);
    // The time scale is static and would carry over into later cases and tests, so it goes back to
    // 1 before the check.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(animator->normalizedTime(), c.expected, 1e-4)
        << "scale " << c.gameScale << ", speed " << c.speed << ", unscaled " << c.unscaled;
  }
}

TEST_F(AnimatorTest, StateSpeedScalesItsClip) {
  AnimatorController c = Controller();
  c.states[1].speed = 2;  // "Show" in half the time
  animator->SetController(c);
  animator->Play("Show");
  animator->Advance(0.3f);  // "Show" ends after 0.25 s; 0.05 s of "Idle" follow
  EXPECT_EQ(animator->currentState(), "Idle");
  // The rest is handed on as elapsed seconds, not as clip time: 0.3 - 0.25 = 0.05 s, not the 0.1 s
  // it would be at the speed of "Show".
  EXPECT_NEAR(animator->normalizedTime(), 0.05f, 1e-5);
}

TEST_F(AnimatorTest, ATemplateFillingInTheControllerLaterStillEntersTheDefault) {
  Figure other = animationtest::MakeFigure("Finger");
  auto* finger = other.root->AddComponent<Animator>();
  // With no controller there is no state to enter and the name is empty; SetController enters the
  // default at once, with no frame run in between.
  EXPECT_EQ(finger->currentState(), "");
  finger->SetController(Controller());
  EXPECT_EQ(finger->currentState(), "Wait");
  finger->SetClips(animationtest::Clips(other));
  finger->Advance(0.5f);
  EXPECT_NEAR(other.body->localPosition().y, 1, 1e-5) << "the clips arrived after the state";
}

}  // namespace

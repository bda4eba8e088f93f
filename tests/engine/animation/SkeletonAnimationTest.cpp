/*
 * Checks how a SkeletonAnimation plays clips on a figure: sampling, looping, queueing, mirroring
 * and the return to the rest pose. A clip set on the component is sampled at once, Advance or an
 * engine frame moves it on, and finished runs or laps reach the Complete handlers, one of which
 * records them in completed. When another clip takes over, the parts first go back to their rest
 * values, here MakeFigure's x of 0.3 and alpha of 1. Missing clips and parts are reported on the
 * console and leave the rest playing.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

using animationtest::Figure;
using engine::SkeletonAnimation;

class SkeletonAnimationTest : public animationtest::AnimationFixture {
 protected:
  void SetUp() override {
    figure = animationtest::MakeFigure();
    skeleton = figure.root->AddComponent<SkeletonAnimation>();
    skeleton->SetClips(animationtest::Clips(figure));
    skeleton->Complete().Add([this](const std::string& clip) { completed.push_back(clip); });
  }

  Figure figure;
  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, AOneShotClipSamplesItsKeysHoldsItsEndAndCompletesOnce) {
  ASSERT_TRUE(skeleton->SetAnimation(0, "Jump", false));
  EXPECT_EQ(skeleton->AnimationName(), "Jump");
  EXPECT_FLOAT_EQ(figure.body->localPosition().x, 0) << "the first key shows at once";
  struct Step {
    float advance;
    float x;
    float alpha;
  };
  // The steps add up to 0.25, 0.5 and 1.5 s. The first is halfway through the 0.5 s clip, so x is
  // 1 and alpha 0.5; the last lies past the end and must change nothing.
  for (const Step& s : {Step{0.25f, 1, 0.5f}, Step{0.25f, 2, 0}, Step{1, 2, 0}}) {
    skeleton->Advance(s.advance);
    EXPECT_NEAR(figure.body->localPosition().x, s.x, 1e-5) << skeleton->trackTime();
    EXPECT_NEAR(figure.eye->color().a, s.alpha, 1e-5) << skeleton->trackTime();
  }
  EXPECT_TRUE(skeleton->IsComplete());
  EXPECT_EQ(completed, (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(skeleton->AnimationName(), "Jump") << "a finished clip holds its last pose";
}

TEST_F(SkeletonAnimationTest, ALoopingClipWrapsAndCompletesEveryLap) {
  skeleton->Play("Idle", true);
  skeleton->Advance(0.25f);
  EXPECT_NEAR(figure.body->localPosition().y, 0.5f, 1e-5);
  skeleton->Advance(1.0f);  // 1.25 s: a quarter into the second lap
  EXPECT_NEAR(skeleton->trackTime(), 0.25f, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().y, 0.5f, 1e-5);
  skeleton->Advance(2.0f);
  // 1.25 s plus 2 s make 3.25 s, three full laps of 1 s; the single step of 2 s has to report both
  // laps it crosses.
  EXPECT_EQ(completed, (std::vector<std::string>{"Idle", "Idle", "Idle"}));
  EXPECT_FALSE(skeleton->IsComplete());
}

TEST_F(SkeletonAnimationTest, TimeScaleSetsTheSpeedAndZeroFreezes) {
  struct Case {
    float timeScale;
    float expected;  // clip time after 9 frames (0.2 s)
  };
  for (const Case c : {Case{0, 0}, Case{0.5f, 0.1f}, Case{1, 0.2f}, Case{2, 0.4f}}) {
    // Play starts the clip again from 0, so each case measures its own 9 frames.
    skeleton->Play("Idle", true);
    skeleton->SetTimeScale(c.timeScale);
    Frames(9);
    EXPECT_NEAR(skeleton->trackTime(), c.expected, 1e-4) << "time scale " << c.timeScale;
  }
}

TEST_F(SkeletonAnimationTest, FollowsTheGameTimeScaleUnlessToldToUseRealTime) {
  struct Case {
    bool unscaled;
    float expected;
  };
  for (const Case c : {Case{false, 0}, Case{true, 0.2f}}) {
    skeleton->Play("Idle", true);
    skeleton->SetUseUnscaledTime(c.unscaled);
    engine::Time::SetTimeScale(0);  // a rewarded video plays
    Frames(9);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(skeleton->trackTime(), c.expected, 1e-4) << "unscaled " << c.unscaled;
  }
}

TEST_F(SkeletonAnimationTest, AQueuedClipPlaysWhenTheCurrentOneEnds) {
  struct Case {
    const char* what;
    const char* first;
    bool firstLoops;
    float delay;
    float advance;
    const char* expectedName;
    float expectedTime;
  };
  // Expected times follow from the 0.5 s of "Jump" and the 1 s of "Idle". With a delay of 0.5 s
  // the queued clip starts at 1 s: at 0.75 s "Jump" still holds its end at 0.5, at 1.25 s "Idle"
  // is 0.25 s in. The looping "Idle" gives way at the end of its lap, so 1.2 s leaves 0.2 s of
  // "Jump".
  const std::vector<Case> cases{
      {"after a one-shot, with the rest of the step", "Jump", false, 0, 0.75f, "Idle", 0.25f},
      {"not before the one-shot ends", "Jump", false, 0, 0.4f, "Jump", 0.4f},
      {"a delay counts from the end", "Jump", false, 0.5f, 0.75f, "Jump", 0.5f},
      {"and then plays on", "Jump", false, 0.5f, 1.25f, "Idle", 0.25f},
      {"after the current lap of a looping clip", "Idle", true, 0, 1.2f, "Jump", 0.2f},
  };
  for (const Case& c : cases) {
    completed.clear();
    skeleton->Play(c.first, c.firstLoops);
    // The queued clip is the other one of the pair, with the opposite loop flag. It is added after
    // Play, which sets the current clip it has to wait for.
    ASSERT_TRUE(skeleton->AddAnimation(0, c.firstLoops ? "Jump" : "Idle", !c.firstLoops, c.delay));
    skeleton->Advance(c.advance);
    EXPECT_EQ(skeleton->AnimationName(), c.expectedName) << c.what;
    EXPECT_NEAR(skeleton->trackTime(), c.expectedTime, 1e-4) << c.what;
    // A name other than the first clip's means the switch took place, and the first clip must then
    // have completed exactly once.
    if (std::string(c.expectedName) != c.first) {
      EXPECT_EQ(completed.size(), 1u) << c.what;
    }
  }
  skeleton->Stop();
  ASSERT_TRUE(skeleton->AddAnimation(0, "Jump", false));
  EXPECT_EQ(skeleton->AnimationName(), "Jump") << "with nothing playing a queued clip starts at once";
}

TEST_F(SkeletonAnimationTest, ACompletionHandlerMayPlayTheNextClip) {
  // Runs beside the recording handler from SetUp and calls Play from inside the completion
  // callback, while the step that ended "Jump" is still being handled. The test for "Jump" keeps
  // laps of "Idle" from restarting it.
  skeleton->Complete().Add([this](const std::string& clip) {
    if (clip == "Jump") skeleton->Play("Idle", true);
  });
  skeleton->Play("Jump", false);
  Frames(30);  // 0.67 s
  EXPECT_EQ(skeleton->AnimationName(), "Idle");
  EXPECT_TRUE(skeleton->loop());
}

TEST_F(SkeletonAnimationTest, AnotherClipOrStopPutsThePartsBackToRest) {
  skeleton->Play("Jump", false);
  skeleton->Advance(0.25f);
  // Makes sure the fade really moved the eye; without this the return to 1 below would prove
  // nothing.
  ASSERT_NEAR(figure.eye->color().a, 0.5f, 1e-5);
  skeleton->Play("Idle", true);
  EXPECT_NEAR(figure.body->localPosition().x, 0.3f, 1e-6) << "the slide is undone";
  EXPECT_NEAR(figure.eye->color().a, 1, 1e-6) << "the fade is undone";
  skeleton->Advance(0.5f);
  ASSERT_NEAR(figure.body->localPosition().y, 1, 1e-5);
  skeleton->Stop();
  EXPECT_NEAR(figure.body->localPosition().y, 0, 1e-6);
  EXPECT_EQ(skeleton->AnimationName(), "");
  EXPECT_EQ(figure.tail->localPosition().x, 1) << "parts no clip moves are left alone";
}

TEST_F(SkeletonAnimationTest, MirrorFlipsTheFigureLeftToRight) {
  figure.root->transform()->SetLocalScale({1.5f, 1.5f, 1});
  skeleton->SetMirror(true);
  // The mirror shows as the sign of the root's x scale while its size stays 1.5; the children
  // swing over through their parent transform.
  EXPECT_EQ(figure.root->transform()->localScale().x, -1.5f);
  EXPECT_NEAR(figure.tail->position().x, -1.95f, 1e-5) << "the tail at (1.3, 0) of the figure swings left";
  skeleton->Play("Jump", false);
  skeleton->Advance(0.5f);
  // The slide ends at x 2, and 2 times the scale of -1.5 gives -3.
  EXPECT_NEAR(figure.body->position().x, -3, 1e-5) << "animated parts move mirrored too";
  figure.root->transform()->SetLocalScale({2, 2, 1});  // someone scales the figure meanwhile
  // Setting the scale from outside wiped out the sign. Play applies it again to the present size,
  // giving -2 and not the earlier -1.5.
  skeleton->Play("Idle", true);
  EXPECT_EQ(figure.root->transform()->localScale().x, -2) << "the mirror holds";
  skeleton->SetMirror(false);
  EXPECT_EQ(figure.root->transform()->localScale().x, 2);
}

TEST_F(SkeletonAnimationTest, AMissingClipIsLoggedOncePerFigureAndIgnored) {
  test::ConsoleLines console;
  skeleton->Play("Idle", true);
  skeleton->Advance(0.25f);
  EXPECT_FALSE(skeleton->Play("Speedup", true));
  EXPECT_FALSE(skeleton->SetAnimation(0, "Speedup", false));
  // Three calls through three methods ask for the same missing name; the report goes by figure and
  // name, not by call.
  EXPECT_FALSE(skeleton->AddAnimation(0, "Speedup", false));
  EXPECT_EQ(skeleton->AnimationName(), "Idle");
  EXPECT_NEAR(skeleton->trackTime(), 0.25f, 1e-6) << "what played goes on undisturbed";
  auto count = [&](const std::string& text) {
    int n = 0;
    for (const auto& line : console.lines())
      if (line.text.find(text) != std::string::npos) ++n;
    return n;
  };
  EXPECT_EQ(count("no animation named 'Speedup'"), 1);
  EXPECT_EQ(count("'Cat'"), 1);

  Figure other = animationtest::MakeFigure("Box");
  auto* second = other.root->AddComponent<SkeletonAnimation>();
  second->SetClips(animationtest::Clips(other));
  second->Play("Speedup", true);
  EXPECT_EQ(count("no animation named 'Speedup'"), 2) << "another figure reports its own";
  // A name not asked for before on this figure gets a line of its own, although "Speedup" was
  // already reported.
  second->Play("Click", true);
  EXPECT_EQ(count("no animation named 'Click'"), 1);
}

TEST_F(SkeletonAnimationTest, APartTheFigureLacksIsLoggedOnceAndTheRestPlays) {
  test::ConsoleLines console;
  engine::GameObject::Destroy(figure.eye->gameObject());
  // A frame runs after Destroy so that Play meets a figure without its eye. figure.eye must not be
  // used from here on.
  Frames(1);
  skeleton->Play("Jump", false);
  skeleton->Advance(0.25f);
  skeleton->Advance(0.1f);
  // A slide of 2 in 0.5 s has reached 1.4 after 0.35 s. Two steps are taken so that a report
  // repeated at every sample would show in the count.
  EXPECT_NEAR(figure.body->localPosition().x, 1.4f, 1e-5);
  int reports = 0;
  for (const auto& line : console.lines())
    if (line.text.find("part 'Eye'") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

TEST_F(SkeletonAnimationTest, SwapsSprites) {
  skeleton->Play("Blink", false);
  EXPECT_EQ(figure.eye->sprite(), figure.open);
  skeleton->Advance(0.3f);
  // Sprite keys switch and do not blend: 0.3 s is past the key at 0.2 s, so "shut" shows in full.
  EXPECT_EQ(figure.eye->sprite(), figure.shut);
  skeleton->Stop();
  EXPECT_EQ(figure.eye->sprite(), figure.open) << "the rest sprite comes back";
}

TEST_F(SkeletonAnimationTest, FadesInterfaceGraphicsToo) {
  auto* ui = engine::GameObject::Create("UiCat");
  auto* eye = engine::GameObject::Create("Eye", ui->transform());
  auto* image = eye->AddComponent<engine::UI::Image>();
  // Tracks find their parts by name below the root, so a bare "Body" is enough for the slide of
  // "Jump"; the fade needs a graphic on "Eye".
  engine::GameObject::Create("Body", ui->transform());
  auto* uiSkeleton = ui->AddComponent<SkeletonAnimation>();
  uiSkeleton->SetClips(animationtest::Clips(figure));
  uiSkeleton->Play("Jump", false);
  uiSkeleton->Advance(0.4f);
  // The fade is 0.4 / 0.5 of the way from 1 to 0, which leaves 0.2.
  EXPECT_NEAR(image->color().a, 0.2f, 1e-5);
}

TEST_F(SkeletonAnimationTest, TheStartingAnimationPlaysWhenTheFigureStarts) {
  Figure other = animationtest::MakeFigure("Capsule");
  auto* capsule = other.root->AddComponent<SkeletonAnimation>();
  capsule->SetClips(animationtest::Clips(other));
  capsule->SetStartingAnimation("Idle", true);
  // The starting animation is merely remembered at first; the first frame plays it.
  EXPECT_EQ(capsule->AnimationName(), "");
  Frames(1);
  EXPECT_EQ(capsule->AnimationName(), "Idle");
  EXPECT_TRUE(capsule->loop());

  Figure told = animationtest::MakeFigure("Told");
  auto* played = told.root->AddComponent<SkeletonAnimation>();
  played->SetClips(animationtest::Clips(told));
  played->SetStartingAnimation("Idle", true);
  // Play comes before the first frame, so the start has to notice that a clip is already set and
  // leave it alone.
  played->Play("Jump", false);
  Frames(1);
  EXPECT_EQ(played->AnimationName(), "Jump") << "a clip asked for before the start wins";
}

}  // namespace

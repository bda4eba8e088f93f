#include "engine/animation/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"

// The player works out once per clip which part each track moves and which channels are timed alike;
// these tests cover the ways a figure can change under that: parts destroyed and made anew, clips
// switched, parts that appear late, sprites that come back to rest, channels that look alike but are not.

namespace {

using animationtest::Figure;
using animationtest::Track;
using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimationPlayer;
using engine::Ease;

std::shared_ptr<const AnimationClip> ClipOf(std::string name, std::vector<engine::AnimationTrack> tracks,
                                            float duration = 0) {
  return std::make_shared<const AnimationClip>(AnimationClip{std::move(name), duration, std::move(tracks)});
}

int CountLines(const test::ConsoleLines& console, const std::string& text) {
  int n = 0;
  for (const auto& line : console.lines())
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

class AnimationPlayerTest : public animationtest::AnimationFixture {
 protected:
  void SetUp() override {
    figure = animationtest::MakeFigure();
    player.SetRoot(figure.root);
  }

  // "Jump" of the shared fixture: the body slides x 0 -> 2 and the eye fades 1 -> 0 over 0.5 s.
  std::shared_ptr<const AnimationClip> Jump() const {
    auto library = animationtest::Clips(figure);
    return {library, library->Find("Jump")};
  }

  Figure figure;
  AnimationPlayer player{"SkeletonAnimation"};
};

TEST_F(AnimationPlayerTest, ChannelsTimedAlikeStillReadTheirOwnValuesAndEases) {
  // Body x and the tail's turn share keys exactly; the body's x scale shares their times and eases but not
  // their values; the body's y shares times and values but eases differently; the eye fades on its own.
  engine::AnimationTrack body = Track("Body");
  body.positionX = {{0, 0, Ease::Linear, {}}, {1, 10, Ease::Linear, {}}};
  body.positionY = {{0, 0, Ease::OutQuad, {}}, {1, 10, Ease::Linear, {}}};
  body.scaleX = {{0, 2, Ease::Linear, {}}, {1, 4, Ease::Linear, {}}};
  body.scaleY = {{0, 1, Ease::Curve, engine::AnimationCurve::EaseInOut()}, {1, 3, Ease::Linear, {}}};
  engine::AnimationTrack tail = Track("Body/Tail");
  tail.rotationZ = body.positionX;
  engine::AnimationTrack eye = Track("Eye");
  eye.alpha = {{0.5f, 1, Ease::Linear, {}}, {1.5f, 0, Ease::Linear, {}}};
  player.Start(ClipOf("Mixed", {body, tail, eye}), false);

  struct Case {
    float time;
    float x, y, scaleX, scaleY, turn, alpha;
  };
  // OutQuad at half way is three quarters of the way; the ease-in-out curve at a quarter is 0.15625.
  const std::vector<Case> cases{
      {0.25f, 2.5f, 4.375f, 2.5f, 1.3125f, 2.5f, 1},
      {0.5f, 5, 7.5f, 3, 2, 5, 1},
      {1, 10, 10, 4, 3, 10, 0.5f},
      {1.5f, 10, 10, 4, 3, 10, 0},
  };
  float at = 0;
  for (const Case& c : cases) {
    player.Advance(c.time - at);
    at = c.time;
    EXPECT_NEAR(figure.body->localPosition().x, c.x, 1e-5) << c.time;
    EXPECT_NEAR(figure.body->localPosition().y, c.y, 1e-5) << c.time;
    EXPECT_NEAR(figure.body->localScale().x, c.scaleX, 1e-5) << c.time;
    EXPECT_NEAR(figure.body->localScale().y, c.scaleY, 1e-5) << c.time;
    EXPECT_NEAR(figure.tail->localRotationZ(), c.turn, 1e-5) << c.time;
    EXPECT_NEAR(figure.eye->color().a, c.alpha, 1e-5) << c.time;
  }
}

TEST_F(AnimationPlayerTest, APartDestroyedAndMadeAnewMidClipIsFoundAgainWithItsOwnRest) {
  test::ConsoleLines console;
  player.Start(Jump(), false);
  player.Advance(0.25f);
  ASSERT_NEAR(figure.eye->color().a, 0.5f, 1e-5);

  engine::GameObject::Destroy(figure.eye->gameObject());
  Frames(1);
  player.Advance(0.05f);  // the eye is gone: reported, and the body goes on
  player.Advance(0.05f);
  EXPECT_NEAR(figure.body->localPosition().x, 1.4f, 1e-5);

  auto* eye = engine::GameObject::Create("Eye", figure.root->transform());
  auto* renderer = eye->AddComponent<engine::SpriteRenderer>();
  renderer->SetColor({1, 1, 1, 0.7f});
  player.Advance(0.05f);  // 0.4 s: the new eye is found and fades with the clip
  EXPECT_NEAR(renderer->color().a, 0.2f, 1e-5);
  EXPECT_EQ(CountLines(console, "part 'Eye'"), 1) << "the gap is reported once";

  player.Stop();
  EXPECT_NEAR(renderer->color().a, 0.7f, 1e-6) << "the new eye goes back to its own rest, not the old one's";
  EXPECT_NEAR(figure.body->localPosition().x, 0.3f, 1e-6);
}

TEST_F(AnimationPlayerTest, APartGoneAtTheEndOfTheFrameIsNoticedEvenIfItWasSeenAfterItsDestroyCall) {
  // The player resolves its parts again only when some object was destroyed since it last did; a part
  // asked to be destroyed is still there until the frame ends, and must be noticed once it really goes.
  test::ConsoleLines console;
  player.Start(Jump(), false);
  player.Advance(0.1f);
  engine::GameObject::Destroy(figure.eye->gameObject());
  auto* unrelated = engine::GameObject::Create("Unrelated");
  engine::GameObject::Destroy(unrelated);
  player.Advance(0.1f);  // 0.2 s: the eye still exists and still fades
  EXPECT_NEAR(figure.eye->color().a, 0.6f, 1e-5);
  EXPECT_EQ(CountLines(console, "part 'Eye'"), 0);

  Frames(1);
  player.Advance(0.1f);
  EXPECT_EQ(CountLines(console, "part 'Eye'"), 1) << "the destroyed eye is missed, not written through";
  EXPECT_NEAR(figure.body->localPosition().x, 1.2f, 1e-5) << "the body goes on";
}

TEST_F(AnimationPlayerTest, ClipsSwitchedMidPlayEachMoveTheirOwnParts) {
  // Each clip meets the parts in another order, so the figure's list of parts grows as they switch.
  engine::AnimationTrack wag = Track("Body/Tail");
  wag.rotationZ = {{0, 0}, {1, 90}};
  engine::AnimationTrack lean = Track("Body");
  lean.rotationZ = {{0, 0}, {1, -30}};
  const auto wagging = ClipOf("Wag", {wag, lean});
  engine::AnimationTrack blinkFirst = Track("Eye");
  blinkFirst.alpha = {{0, 0}, {1, 1}};
  engine::AnimationTrack hop = Track("Body");
  hop.positionY = {{0, 0}, {1, 4}};
  const auto hopping = ClipOf("Hop", {blinkFirst, hop});

  player.Start(Jump(), false);
  player.Advance(0.25f);
  player.Start(wagging, true);
  EXPECT_NEAR(figure.body->localPosition().x, 0.3f, 1e-6) << "the slide of the first clip is undone";
  EXPECT_NEAR(figure.eye->color().a, 1, 1e-6);
  player.Advance(0.5f);
  EXPECT_NEAR(figure.tail->localRotationZ(), 45, 1e-4);
  EXPECT_NEAR(figure.body->localRotationZ(), -15, 1e-4);

  player.Start(hopping, true);
  EXPECT_NEAR(figure.tail->localRotationZ(), 0, 1e-6);
  EXPECT_NEAR(figure.body->localRotationZ(), 0, 1e-6);
  player.Advance(0.25f);
  EXPECT_NEAR(figure.eye->color().a, 0.25f, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().y, 1, 1e-5);
  EXPECT_NEAR(figure.body->localPosition().x, 0.3f, 1e-6);

  player.Start(wagging, true);
  player.Advance(0.75f);
  EXPECT_NEAR(figure.tail->localRotationZ(), 67.5f, 1e-4) << "a clip played again moves the same parts";
  EXPECT_NEAR(figure.body->localPosition().y, 0, 1e-6);
  EXPECT_NEAR(figure.eye->color().a, 1, 1e-6);
  player.Stop();
  EXPECT_NEAR(figure.tail->localRotationZ(), 0, 1e-6);
}

TEST_F(AnimationPlayerTest, ASpriteTrackThatComesBackToTheRestSpriteShowsItAndStopKeepsIt) {
  const auto other = animationtest::TinySprite("other");
  engine::AnimationTrack eye = Track("Eye");
  eye.sprites = {{0, "open", figure.open}, {0.2f, "shut", figure.shut}, {0.4f, "open", figure.open}};
  player.Start(ClipOf("Blink", {eye}, 1), true);
  struct Step {
    float advance;
    std::shared_ptr<const engine::Sprite> shown;
  };
  for (const Step& s : {Step{0.1f, figure.open}, Step{0.2f, figure.shut}, Step{0.2f, figure.open}}) {
    player.Advance(s.advance);
    EXPECT_EQ(figure.eye->sprite(), s.shown) << player.time();
  }
  figure.eye->SetSprite(other);  // someone else shows another sprite while the key holds
  player.Advance(0.05f);
  EXPECT_EQ(figure.eye->sprite(), figure.open) << "the key in force still shows";

  player.Advance(0.7f);  // a quarter into the next lap: "shut" again
  EXPECT_EQ(figure.eye->sprite(), figure.shut);
  player.Stop();
  EXPECT_EQ(figure.eye->sprite(), figure.open) << "the rest sprite comes back";

  // The rest is what the part showed when it was first animated, also for later clips.
  figure.eye->SetSprite(other);
  player.Start(ClipOf("Blink", {eye}, 1), true);
  EXPECT_EQ(figure.eye->sprite(), figure.open);
  player.Advance(0.3f);
  EXPECT_EQ(figure.eye->sprite(), figure.shut);
  player.Stop();
  EXPECT_EQ(figure.eye->sprite(), figure.open);
}

TEST_F(AnimationPlayerTest, AMissingPartIsReportedOnceAcrossClipsAndMovesOnceItAppears) {
  test::ConsoleLines console;
  engine::AnimationTrack paw = Track("Paw");
  paw.positionX = {{0, 0}, {1, 1}};
  engine::AnimationTrack bob = Track("Body");
  bob.positionY = {{0, 0}, {1, 2}};
  const auto reach = ClipOf("Reach", {paw, bob});
  const auto reachAgain = ClipOf("ReachAgain", {bob, paw});

  player.Start(reach, true);
  player.Advance(0.25f);
  player.Start(reachAgain, true);
  player.Advance(0.25f);
  player.Advance(0.25f);
  EXPECT_NEAR(figure.body->localPosition().y, 1, 1e-5) << "the rest of the figure plays";
  EXPECT_EQ(CountLines(console, "part 'Paw'"), 1);

  auto* pawObject = engine::GameObject::Create("Paw", figure.root->transform());
  pawObject->transform()->SetLocalPosition({5, 6, 0});
  player.Advance(0.25f);
  EXPECT_NEAR(pawObject->transform()->localPosition().x, 0.75f, 1e-5) << "a part made later is picked up";
  player.Stop();
  EXPECT_NEAR(pawObject->transform()->localPosition().x, 5, 1e-6);
  EXPECT_EQ(CountLines(console, "part 'Paw'"), 1);
}

}  // namespace

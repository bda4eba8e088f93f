// Tween sequences kept as data: each kind of step lands on its end value,
// appended and joined steps start and end in the frames the timeline gives,
// a step the target cannot take only waits, and the sequence ends with what
// it writes to.

#include "engine/tween/TweenSequenceData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::TweenSequenceData;
using engine::TweenStep;
using engine::TweenStepKind;
using engine::Vector2;
using engine::Vector3;
using tweentest::Text;

// The fields not set here keep their defaults, so a test that needs relative, from, jumpPower or
// numJumps sets them on the returned step. The easing is linear, which lets a value partway be
// worked out by plain proportion. Fade and Value steps carry their single number in end.x.
TweenStep Step(TweenStepKind kind, Vector3 end, float duration, bool join = false) {
  TweenStep step;
  step.kind = kind;
  step.end = end;
  step.duration = duration;
  step.join = join;
  step.ease = Ease::Linear;
  return step;
}

// Leaves join at its default, so in a list the pause is appended and the step after it can in turn
// be joined to it.
TweenStep Delay(float seconds) {
  TweenStep step;
  step.kind = TweenStepKind::Delay;
  step.duration = seconds;
  return step;
}

// Compares each axis on its own and prints the whole vector on a failure. The tolerance leaves
// room for rounding when a world position is worked out through a parent.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what << " " << Text(actual);
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what << " " << Text(actual);
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what << " " << Text(actual);
}

class TweenSequenceDataTest : public tweentest::TweenFixture {
 protected:
  // A cat at local (1, 1, 0) under a field at (10, 0, 0), so world and local positions differ.
  GameObject* WorldCat() {
    // The parent's offset puts the cat at world (11, 1, 0). A Move to (3, 4, 0) therefore needs
    // local (-7, 4, 0), and a step that mixed up the two spaces would miss its expected position
    // by 10 in x.
    auto* field = GameObject::Create("Field");
    field->transform()->SetPosition({10, 0, 0});
    auto* cat = GameObject::Create("Cat", field->transform());
    cat->transform()->SetLocalPosition({1, 1, 0});
    return cat;
  }
  // An interface element placed at (7, 8).
  GameObject* Element() {
    auto* panel = GameObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>()->SetAnchoredPosition({7, 8});
    return panel;
  }
  // Records the console from the start of each test, so a test can demand a certain message or
  // demand that nothing was logged at all.
  test::ConsoleLines console;
};

TEST_F(TweenSequenceDataTest, EveryKindOfStepEndsOnItsEndValue) {
  // make builds a fresh target for the case and check reads that same target once the sequence has
  // ended.
  struct Case {
    const char* name;
    std::vector<TweenStep> steps;
    std::function<GameObject*()> make;
    std::function<void(GameObject*)> check;
  };
  const auto world = [this] { return WorldCat(); };
  const auto element = [this] { return Element(); };
  const auto anchored = [](GameObject* go) {
    return go->GetComponent<engine::RectTransform>()->anchoredPosition();
  };
  // The offset is added to the local start: (1, 1, 0) + (1, 0, 0) gives the (2, 1, 0) expected
  // below.
  TweenStep relative = Step(TweenStepKind::LocalMove, {1, 0, 0}, 0.3f);
  relative.relative = true;
  // Two hops of power 2 on the way to (5, 0, 0). Only the landing is checked, so any height added
  // by the hops has to be back to zero at the end.
  TweenStep jump = Step(TweenStepKind::Jump, {5, 0, 0}, 0.4f);
  jump.jumpPower = 2;
  jump.numJumps = 2;
  TweenStep localJump = jump;
  localJump.kind = TweenStepKind::LocalJump;
  TweenStep anchoredJump = Step(TweenStepKind::AnchoredJump, {30, -20, 0}, 0.4f);
  anchoredJump.jumpPower = 50;

  const std::vector<Case> cases = {
      {"move",
       {Step(TweenStepKind::Move, {3, 4, 0}, 0.3f)},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->position(), {3, 4, 0}, "world");
       }},
      {"local move",
       {Step(TweenStepKind::LocalMove, {3, 4, 0}, 0.3f)},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->localPosition(), {3, 4, 0}, "local");
       }},
      {"relative local move",
       {relative},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->localPosition(), {2, 1, 0}, "local");
       }},
      {"scale",
       {Step(TweenStepKind::Scale, {2, 3, 1}, 0.3f)},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->localScale(), {2, 3, 1}, "scale");
       }},
      {"jump",
       {jump},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->position(), {5, 0, 0}, "world");
       }},
      {"local jump",
       {localJump},
       world,
       [](GameObject* go) {
         ExpectNear(go->transform()->localPosition(), {5, 0, 0}, "local");
       }},
      {"shake",
       {Step(TweenStepKind::Shake, {1, 1, 0}, 0.3f)},
       world,
       [](GameObject* go) {
         // A shake's vector is not a destination: the cat has to return to the local position it
         // started from. Here both happen to be (1, 1, 0); the anchored shake below tells them
         // apart, with a vector of (5, 5) and a start of (7, 8).
         ExpectNear(go->transform()->localPosition(), {1, 1, 0}, "back where it was");
       }},
      {"anchored move",
       {Step(TweenStepKind::AnchoredMove, {30, -20, 0}, 0.3f)},
       element,
       [&](GameObject* go) { EXPECT_TRUE(anchored(go) == Vector2(30, -20)) << Text(anchored(go)); }},
      {"anchored jump",
       {anchoredJump},
       element,
       [&](GameObject* go) { EXPECT_TRUE(anchored(go) == Vector2(30, -20)) << Text(anchored(go)); }},
      {"anchored shake",
       {Step(TweenStepKind::AnchoredShake, {5, 5, 0}, 0.3f)},
       element,
       [&](GameObject* go) { EXPECT_TRUE(anchored(go) == Vector2(7, 8)) << Text(anchored(go)); }},
      {"fade of a canvas group",
       {Step(TweenStepKind::Fade, {0.25f, 0, 0}, 0.3f)},
       [this] {
         GameObject* go = Element();
         go->AddComponent<engine::CanvasGroup>();
         go->AddComponent<engine::UI::Image>();  // the group wins over the graphic
         return go;
       },
       [](GameObject* go) {
         // Only the group's alpha changes. The image keeps its alpha of 1, so the two are not
         // faded together.
         EXPECT_EQ(go->GetComponent<engine::CanvasGroup>()->alpha(), 0.25f);
         EXPECT_EQ(go->GetComponent<engine::UI::Image>()->color().a, 1);
       }},
      {"fade of an interface graphic",
       {Step(TweenStepKind::Fade, {0.25f, 0, 0}, 0.3f)},
       [this] {
         GameObject* go = Element();
         go->AddComponent<engine::UI::Image>()->SetColor({0.2f, 0.4f, 0.6f, 1});
         return go;
       },
       [](GameObject* go) {
         // Alpha goes from 1 to 0.25 while red, green and blue must come through unchanged, which
         // is why the start colour has three different values.
         EXPECT_TRUE(go->GetComponent<engine::UI::Image>()->color() == Color(0.2f, 0.4f, 0.6f, 0.25f));
       }},
      {"fade of a sprite",
       {Step(TweenStepKind::Fade, {0, 0, 0}, 0.3f)},
       [this] {
         GameObject* go = WorldCat();
         go->AddComponent<engine::SpriteRenderer>()->SetColor({1, 0.5f, 0, 1});
         return go;
       },
       [](GameObject* go) {
         EXPECT_TRUE(go->GetComponent<engine::SpriteRenderer>()->color() == Color(1, 0.5f, 0, 0));
       }},
      {"a chain of steps",
       {Step(TweenStepKind::LocalMove, {0, 6, 0}, 0.2f), Step(TweenStepKind::Scale, {0.5f, 0.5f, 0.5f}, 0.2f),
        Delay(0.1f), Step(TweenStepKind::LocalMove, {2, 6, 0}, 0.2f, true)},
       world,
       [](GameObject* go) {
         // The second move is joined to the delay, so it starts at 0.4 s along with it and ends at
         // 0.6 s, after the pause is over at 0.5 s. It sets out from (0, 6, 0), where the first
         // move ended.
         ExpectNear(go->transform()->localPosition(), {2, 6, 0}, "the last move wins");
         ExpectNear(go->transform()->localScale(), {0.5f, 0.5f, 0.5f}, "scale");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops whatever an earlier case left running, so that each case has the tween system to
    // itself.
    tweens.Clear();
    GameObject* go = c.make();
    const TweenSequenceData data(c.name, c.steps);
    const engine::TweenSequence played = data.Play(go->transform());
    ASSERT_TRUE(played.IsActive());
    // 40 frames are 0.889 s; the longest case, the chain, takes 0.6 s.
    Frames(40);  // every case is shorter than 40 frames
    EXPECT_FALSE(played.IsActive());
    c.check(go);
  }
  // None of these steps may log a complaint about its target. The message after the check is only
  // evaluated on a failure, so front() is not called on an empty list.
  EXPECT_TRUE(console.lines().empty()) << console.lines().front().text;
}

TEST_F(TweenSequenceDataTest, AppendedStepsFollowAndJoinedStepsStartWithTheOneBefore) {
  // A: a 0.3 s move; B: a 0.52 s growth from scale 1 to 3. Frame n ends at n / 45 seconds.
  const TweenStep a = Step(TweenStepKind::LocalMove, {9, 0, 0}, 0.3f);
  const TweenStep b = Step(TweenStepKind::Scale, {3, 3, 3}, 0.52f);
  TweenStep joined = b;
  joined.join = true;
  struct Case {
    const char* name;
    std::vector<TweenStep> steps;
    // The joined step does not add its full length: 0.3 s and 0.52 s together last 0.52 s when
    // joined and 0.82 s when appended.
    float seconds;   // one round
    int growsFrom;   // first frame B has moved
    int grownAt;     // first frame B is at its end
    int completeAt;  // the sequence's OnComplete
  };
  // Each frame number is the first frame end that reaches the time in question. Appended, B starts
  // at 0.3 s: frame 13 ends at 0.289 s and frame 14 at 0.311 s, so it first moves in 14. It ends
  // at 0.82 s, between frame 36 (0.8 s) and frame 37 (0.822 s). A trailing delay leaves B's frames
  // alone and moves only the completion, to 1.02 s or frame 46.
  const std::vector<Case> cases = {
      {"appended", {a, b}, 0.82f, 14, 37, 37},
      {"joined", {a, joined}, 0.52f, 1, 24, 24},
      {"appended after a delay", {a, Delay(0.2f), b}, 1.02f, 23, 46, 46},
      {"joined to a delay", {a, Delay(0.2f), joined}, 0.82f, 14, 37, 37},
      {"joined as the first step", {joined}, 0.52f, 1, 24, 24},
      {"a delay at the end", {a, b, Delay(0.2f)}, 1.02f, 14, 37, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tweens.Clear();
    GameObject* go = WorldCat();
    const TweenSequenceData data(c.name, c.steps);
    EXPECT_NEAR(data.Duration(), c.seconds, 1e-6);
    // Zero stands for "not seen yet", which works because the loop counts frames from 1. The
    // completion callback reads frame by reference and so notes the number of the frame being run.
    int completeAt = 0, frame = 0, growsFrom = 0, grownAt = 0;
    const engine::TweenSequence played = data.Play(go->transform());
    played.OnComplete([&] { completeAt = frame; });
    EXPECT_NEAR(played.Duration(), c.seconds, 1e-6) << "the played sequence has the same length";
    for (frame = 1; frame <= 60; ++frame) {
      Frame();
      const float scale = go->transform()->localScale().x;
      // Exact comparisons are meant here: the scale must be untouched until B starts, and B must
      // write its end value itself, not something close to it.
      if (!growsFrom && scale != 1) growsFrom = frame;
      if (!grownAt && scale == 3) grownAt = frame;
    }
    EXPECT_EQ(growsFrom, c.growsFrom);
    EXPECT_EQ(grownAt, c.grownAt);
    EXPECT_EQ(completeAt, c.completeAt);
    // The case with B alone has no move in it, so there the cat never leaves (1, 1, 0).
    if (c.steps.front().kind == TweenStepKind::LocalMove)
      ExpectNear(go->transform()->localPosition(), {9, 0, 0}, "A ended too");
  }
}

// A refused step keeps its place on the timeline. If it were dropped, the steps after it would run
// earlier than the data says.
TEST_F(TweenSequenceDataTest, AStepTheTargetCannotTakeIsLoggedAndOnlyWaits) {
  TweenStep value = Step(TweenStepKind::Value, {100, 0, 0}, 0.3f);
  struct Case {
    TweenStep step;
    // The start of the expected message, after the sequence's name. Steps are counted from 1 in
    // it.
    const char* why;
  };
  const std::vector<Case> cases = {
      {Step(TweenStepKind::Fade, {0, 0, 0}, 0.3f), "step 1 (fade): 'Cat' has no CanvasGroup"},
      {Step(TweenStepKind::AnchoredMove, {5, 5, 0}, 0.3f),
       "step 1 (anchoredMove): 'Cat' is not an interface element"},
      {Step(TweenStepKind::AnchoredShake, {5, 5, 0}, 0.3f),
       "step 1 (anchoredShake): 'Cat' is not an interface"},
      {value, "step 1 (value): 'Cat' was played without a value setter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tweens.Clear();
    // A new recorder for each case, so a line logged by an earlier case cannot satisfy this one.
    test::ConsoleLines lines;
    GameObject* go = WorldCat();
    const TweenSequenceData data("Hide", {c.step, Step(TweenStepKind::LocalMove, {5, 0, 0}, 0.52f)});
    const engine::TweenSequence played = data.Play(go->transform());
    // Checked before any frame has run: the complaint comes from Play itself, not from the moment
    // the step would start.
    EXPECT_TRUE(lines.Contains(std::string("TweenSequence 'Hide', ") + c.why)) << lines.lines().size();
    // The refused step fills the first 0.3 s. After 13 frames (0.289 s) the move has not begun,
    // and frame 14 (0.311 s) is its first.
    Frames(13);
    ExpectNear(go->transform()->localPosition(), {1, 1, 0}, "the move waits for the step before it");
    Frame();
    EXPECT_GT(go->transform()->localPosition().x, 1);
    // 37 frames in all are 0.822 s, just past the 0.3 s wait plus the 0.52 s move.
    Frames(23);
    ExpectNear(go->transform()->localPosition(), {5, 0, 0}, "and ends in its own time");
    EXPECT_FALSE(played.IsActive());
  }
}

TEST_F(TweenSequenceDataTest, ValueStepsHandTheirNumbersToTheSetter) {
  // The three steps cover three ways to get a start: a given one (0), the end of the step before
  // (100), and a relative step that adds its number to that end, 40 + 10 = 50.
  TweenStep first = Step(TweenStepKind::Value, {100, 0, 0}, 0.2f);
  first.from = 0;
  TweenStep down = Step(TweenStepKind::Value, {40, 0, 0}, 0.2f);  // from where the first one ended
  TweenStep up = Step(TweenStepKind::Value, {10, 0, 0}, 0.2f);
  up.relative = true;
  std::vector<float> shown;
  engine::TweenSequenceBindings bindings;
  bindings.value = [&](float v) { shown.push_back(v); };
  const TweenSequenceData data("Count", {first, down, up});
  // The returned handle is thrown away and the sequence plays on, so a handle does not have to be
  // kept to keep a sequence alive.
  data.Play(WorldCat()->transform(), bindings);
  Frames(30);
  ASSERT_GE(shown.size(), 27u);  // 0.6 s is 27 frames
  EXPECT_EQ(shown.back(), 50);
  // Up to 100, down to 40, up to 50, never jumping back to 0 between the steps.
  const auto peak = std::find(shown.begin(), shown.end(), 100.0f);
  const auto low = std::find(shown.begin(), shown.end(), 40.0f);
  // Both values must have been found before the ranges below are built, because peak + 1 and low +
  // 1 are not valid past the end.
  ASSERT_NE(peak, shown.end());
  ASSERT_NE(low, shown.end());
  // The end of a range is exclusive; the + 1 takes the peak itself into the check.
  EXPECT_TRUE(std::is_sorted(shown.begin(), peak + 1));
  EXPECT_TRUE(std::is_sorted(peak, low + 1, std::greater<>()));
  EXPECT_TRUE(std::is_sorted(low, shown.end()));
  // A step that started again from 0 would put a low number after the peak. The lowest allowed is
  // 40, with a little room for rounding.
  EXPECT_GT(*std::min_element(peak, shown.end()), 39.9f);

  // With a getter, a step without its own start begins at the getter's value.
  shown.clear();
  float current = 70;
  bindings.valueGetter = [&] { return current; };
  // The data is a temporary, gone before the first frame runs, so playing must not depend on the
  // object that started it.
  TweenSequenceData({"FromGetter", {Step(TweenStepKind::Value, {80, 0, 0}, 0.2f)}})
      .Play(WorldCat()->transform(), bindings);
  Frame();
  // One frame gives one call: Play does not call the setter on its own. The value is about 71.1,
  // since 1/45 s is a ninth of 0.2 s and the rise is 10.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_GT(shown[0], 70);
  EXPECT_LT(shown[0], 80);
}

TEST_F(TweenSequenceDataTest, ASequenceLoopsAsItsDataSays) {
  // Two rounds of a 0.21 s rise from y 1 to 5: frame 10 is just into the second round.
  struct Case {
    engine::LoopType type;
    bool highAtFrame10;
    float endY;
  };
  // Frame 10 ends at 0.222 s, 0.012 s into the second round, which is about 0.23 units of the
  // rise. Yoyo is on its way down at about 4.77 and Restart has begun again at about 1.23, so 4.5
  // separates them.
  for (const Case c : {Case{engine::LoopType::Yoyo, true, 1}, Case{engine::LoopType::Restart, false, 5}}) {
    SCOPED_TRACE(c.endY);
    tweens.Clear();
    GameObject* go = WorldCat();
    const TweenSequenceData data("Bob", {Step(TweenStepKind::LocalMove, {1, 5, 0}, 0.21f)}, 2, c.type);
    const engine::TweenSequence played = data.Play(go->transform());
    Frames(10);
    EXPECT_EQ(go->transform()->localPosition().y > 4.5f, c.highAtFrame10)
        << go->transform()->localPosition().y;
    // Two rounds take 0.42 s and end in frame 19. Yoyo finishes back at y 1, Restart at y 5.
    Frames(10);
    ExpectNear(go->transform()->localPosition(), {1, c.endY, 0}, "after both rounds");
    EXPECT_FALSE(played.IsActive());
  }
}

TEST_F(TweenSequenceDataTest, TheSequenceEndsWithWhatItWritesTo) {
  // The whole object goes: nothing more is written and nothing runs.
  GameObject* go = Element();
  go->AddComponent<engine::CanvasGroup>();
  // Both steps run side by side for one second, so each is still under way when something is
  // destroyed after 5 frames.
  const TweenSequenceData data("Show", {Step(TweenStepKind::Fade, {0, 0, 0}, 1),
                                        Step(TweenStepKind::AnchoredMove, {0, 0, 0}, 1, true)});
  bool completed = false;
  const engine::TweenSequence played = data.Play(go->transform());
  played.OnComplete([&] { completed = true; });
  Frames(5);
  GameObject::Destroy(go);
  // Well beyond the length of the sequence: a completion that was merely late would have come by
  // now.
  Frames(60);
  EXPECT_FALSE(played.IsActive());
  EXPECT_FALSE(completed);

  // Only the faded group goes: its step stops, the joined move still ends.
  GameObject* other = Element();
  auto* group = other->AddComponent<engine::CanvasGroup>();
  // The same data is played a second time on another target; playing does not use it up.
  const engine::TweenSequence second = data.Play(other->transform());
  Frames(5);
  // Destroys the component and leaves its object and RectTransform in place, so only the fade
  // loses what it writes to.
  engine::World::Current().Destroy(group);
  Frames(60);
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(other->GetComponent<engine::RectTransform>()->anchoredPosition() == Vector2(0, 0));
}

// The two refusals are kept apart: first a valid target with no steps, then valid steps with no
// target. Each handle tests false, and at the end no tween may have been registered.
TEST_F(TweenSequenceDataTest, NothingToPlayIsLoggedAndGivesAnEmptyHandle) {
  const TweenSequenceData empty;
  EXPECT_FALSE(empty.Play(WorldCat()->transform()));
  EXPECT_TRUE(console.Contains("TweenSequence '(unnamed)' has no steps"));
  const TweenSequenceData data("Show", {Step(TweenStepKind::Scale, {2, 2, 2}, 0.1f)});
  EXPECT_FALSE(data.Play(nullptr));
  EXPECT_TRUE(console.Contains("TweenSequence 'Show' was played on no target"));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceDataTest, ASequenceIsFoundByNameInAList) {
  const std::vector<TweenSequenceData> list = {TweenSequenceData("In", {Delay(1)}),
                                               TweenSequenceData("Out", {Delay(2)})};
  // Find answers with a pointer that is null when no name matches, so this has to hold before the
  // next line reads through it.
  ASSERT_NE(TweenSequenceData::Find(list, "Out"), nullptr);
  EXPECT_EQ(TweenSequenceData::Find(list, "Out")->Duration(), 2);
  EXPECT_EQ(TweenSequenceData::Find(list, "Sideways"), nullptr);
}

}  // namespace

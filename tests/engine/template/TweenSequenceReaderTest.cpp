// Tween sequences in templates: every step form lands in the right place, a
// mistake refuses the sequence with the step named, and a sequence held by a
// built component plays to its end values, eased as the data says.

#include "engine/template/TweenSequenceReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TemplateTestSupport.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Template;
using engine::TemplateData;
using engine::TweenSequenceData;
using engine::TweenSequenceReader;
using engine::TweenStep;
using engine::TweenStepKind;
using engine::Vector3;

// A component holding sequences the way a popup or a reward view would.
class SequenceHolder : public engine::Component {
 public:
  // Filled from the template's "show" member through the binding in SetUp. When that member can't
  // be read it stays empty.
  TweenSequenceData show;
  // A list-valued field, so one binding covers many sequences. Each element may use either
  // sequence form, the object with a name or the bare list of steps.
  std::vector<TweenSequenceData> moods;
};

// Tests that play a sequence need both the template support of the base fixture and a tween runner
// that moves only when told to. Frames couples the two, so each test decides exactly how many
// frames pass before it looks at a value.
class TweenSequenceReaderTest : public templatetest::TemplateTest {
 protected:
  void SetUp() override {
    TemplateTest::SetUp();
    using engine::TemplateFields;
    // Templates name components by text, so "SequenceHolder" must be registered before a test
    // parses a template that uses it. Each Bind pairs a JSON member name with the field it fills;
    // a new field here needs its own Bind.
    engine::TemplateRegistry::Register<SequenceHolder>(
        "SequenceHolder", {TemplateFields::Bind("show", &SequenceHolder::show),
                           TemplateFields::Bind("moods", &SequenceHolder::moods)});
  }
  // Steps the engine and then the tweens, once per frame. The expectations below work out at 45
  // frames a second: 0.6 s is 27 frames and 0.4 s is 18.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Here "engine" is the object inherited from the fixture, while "engine::" elsewhere in the
      // class still finds the namespace, since lookup before "::" ignores variables.
      engine.RunFrame();
      tweens.Update();
    }
  }
  // Reads text that is meant to be valid. A refusal is recorded with the reader's message but
  // doesn't stop the test, because ASSERT macros need a void function, so callers check the step
  // count before indexing.
  static TweenSequenceData Read(const std::string& text, std::string& error) {
    TweenSequenceData data;
    EXPECT_TRUE(TweenSequenceReader::Read(nlohmann::json::parse(text), data, error)) << text << ": " << error;
    return data;
  }

  engine::TweenRunner tweens;
};

// Runs each step form alone through the reader and compares every common field. The table also
// fixes how short values are filled up: a missing z is 0 for moves and jumps but 1 for scale, a
// single scale number goes to all three axes, and a single shake number goes to x and y only.
TEST_F(TweenSequenceReaderTest, EachStepFormLandsInItsStep) {
  struct Case {
    const char* json;
    TweenStepKind kind;
    // Steps with one number keep it in x: fade 0.4 is stored as (0.4, 0, 0), and value 250 as
    // (250, 0, 0).
    Vector3 end;
    // A delay has no "duration" member. Its own number serves as both end.x and duration, so 0.75
    // is expected in both places.
    float duration;
    bool join, relative;
  };
  const std::vector<Case> cases = {
      {R"({"move": [1, 2, 3], "duration": 0.5})", TweenStepKind::Move, {1, 2, 3}, 0.5f, false, false},
      {R"({"localMove": [1, 2], "duration": 0.5, "join": true})",
       TweenStepKind::LocalMove,
       {1, 2, 0},
       0.5f,
       true,
       false},
      {R"({"anchoredMove": [30, -4], "duration": 1, "relative": true})",
       TweenStepKind::AnchoredMove,
       {30, -4, 0},
       1,
       false,
       true},
      {R"({"scale": 2, "duration": 0.25})", TweenStepKind::Scale, {2, 2, 2}, 0.25f, false, false},
      {R"({"scale": [2, 3], "duration": 0.25})", TweenStepKind::Scale, {2, 3, 1}, 0.25f, false, false},
      {R"({"fade": 0.4, "duration": 0.3})", TweenStepKind::Fade, {0.4f, 0, 0}, 0.3f, false, false},
      {R"({"jump": [5, 0], "duration": 0.6})", TweenStepKind::Jump, {5, 0, 0}, 0.6f, false, false},
      {R"({"localJump": [5, 1, 2], "duration": 0.6})",
       TweenStepKind::LocalJump,
       {5, 1, 2},
       0.6f,
       false,
       false},
      {R"({"anchoredJump": [0, 90], "duration": 0.6})",
       TweenStepKind::AnchoredJump,
       {0, 90, 0},
       0.6f,
       false,
       false},
      {R"({"shake": 0.5, "duration": 0.2})", TweenStepKind::Shake, {0.5f, 0.5f, 0}, 0.2f, false, false},
      {R"({"anchoredShake": [8, 0], "duration": 0.2})",
       TweenStepKind::AnchoredShake,
       {8, 0, 0},
       0.2f,
       false,
       false},
      {R"({"delay": 0.75})", TweenStepKind::Delay, {0.75f, 0, 0}, 0.75f, false, false},
      {R"({"value": 250, "duration": 2, "relative": true})",
       TweenStepKind::Value,
       {250, 0, 0},
       2,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    const TweenSequenceData data = Read(std::string("[") + c.json + "]", error);
    // Has to be fatal: after a refused read the list is empty and steps()[0] would be out of
    // bounds.
    ASSERT_EQ(data.steps().size(), 1u);
    const TweenStep& step = data.steps()[0];
    EXPECT_EQ(step.kind, c.kind);
    // Compared with == inside EXPECT_TRUE, so the components are streamed by hand to make a
    // mismatch readable.
    EXPECT_TRUE(step.end == c.end) << step.end.x << ", " << step.end.y << ", " << step.end.z;
    EXPECT_EQ(step.duration, c.duration);
    EXPECT_EQ(step.join, c.join);
    EXPECT_EQ(step.relative, c.relative);
    EXPECT_FALSE(step.ease.has_value()) << "no ease named: the tween keeps its own default";
  }
}

// Uses the object form of a sequence, which carries a name, loops and named curves around the step
// list. The three steps show the three ways to ease: by name, by a reference to a curve declared
// in "curves", and by keys written in place.
TEST_F(TweenSequenceReaderTest, OptionsOfJumpsShakesValuesAndTheSequence) {
  std::string error;
  const TweenSequenceData data = Read(R"({
    "name": "Reward", "loops": 3, "loopType": "Yoyo",
    "curves": {"pop": [[0, 0], [0.6, 1.2], [1, 1]]},
    "steps": [{"jump": [1, 1], "duration": 1, "power": 2.5, "jumps": 3, "ease": "OutBack"},
              {"shake": [1, 2, 3], "duration": 1, "vibrato": 20, "randomness": 45, "fadeOut": false, "curve": "pop"},
              {"value": 10, "from": -5, "duration": 1, "ease": [[0, 0], [1, 1]]}]})",
                                      error);
  EXPECT_EQ(data.name(), "Reward");
  EXPECT_EQ(data.loops(), 3);
  EXPECT_EQ(data.loopType(), engine::LoopType::Yoyo);
  ASSERT_EQ(data.steps().size(), 3u);
  const TweenStep &jump = data.steps()[0], &shake = data.steps()[1], &value = data.steps()[2];
  EXPECT_EQ(jump.jumpPower, 2.5f);
  EXPECT_EQ(jump.numJumps, 3);
  EXPECT_EQ(jump.ease, Ease::OutBack);
  EXPECT_EQ(shake.vibrato, 20);
  EXPECT_EQ(shake.randomness, 45);
  EXPECT_FALSE(shake.fadeOut);
  // A step that refers to a curve is marked Ease::Curve and carries the keys itself, so nothing
  // has to look up the name "pop" later.
  EXPECT_EQ(shake.ease, Ease::Curve);
  // 0.6 is the time of the middle key, so the result is that key's value and no interpolation
  // between keys enters the check.
  EXPECT_EQ(shake.curve.Evaluate(0.6f), 1.2f) << "the named curve";
  EXPECT_EQ(value.from, -5);
  EXPECT_EQ(value.ease, Ease::Curve);
  // The length is the number of keys, two here, which shows that the in-place list was read and
  // not the three-key "pop".
  EXPECT_EQ(value.curve.length(), 2);
}

// Each row holds one mistake and the part of the message that must report it. Mistakes within a
// step are prefixed with its number, counted from 1, and the tween it names; mistakes of the
// sequence itself, such as a bad loop count, are reported without a step.
TEST_F(TweenSequenceReaderTest, AMistakeRefusesTheSequenceAndNamesTheStep) {
  struct Case {
    const char* json;
    // Only a fragment of the message, matched anywhere in it, so a row can leave out the step
    // prefix or the tail of a long list.
    const char* says;
  };
  // Some rows sit right at a limit: 0 jumps and 0 loops are refused, while a duration of 0 is
  // allowed and used further down. The ease name "Curve" is refused although Ease::Curve exists,
  // since that value marks a step which brings its own keys.
  const std::vector<Case> cases = {
      {R"([{"delay": 1}, {"scale": 2}])", "step 2 (scale): no 'duration'"},
      {R"([{"move": [1, 1], "duration": 1, "speed": 3}])", "step 1 (move): unknown option 'speed'"},
      {R"([{"move": [1, 1], "duration": 1, "power": 3}])",
       "step 1 (move): 'power' does not apply to a move step"},
      {R"([{"delay": 1, "join": true}])", "step 1 (delay): 'join' does not apply to a delay step"},
      {R"([{"fade": 0, "duration": 1, "relative": true}])", "'relative' does not apply to a fade step"},
      {R"([{"scale": 1, "fade": 0, "duration": 1}])", "step 1 (scale, fade): both 'scale' and 'fade'"},
      {R"([{"duration": 1}])", "step 1: no tween named; a step has one of move, localMove"},
      {R"([3])", "step 1: expected a step"},
      {R"([{"fade": 1.5, "duration": 1}])", "step 1 (fade): fade: expected an alpha in 0..1"},
      {R"([{"scale": [1, "x"], "duration": 1}])", "step 1 (scale): scale:"},
      {R"([{"move": [1, 1], "duration": -1}])", "step 1 (move): duration: expected a number of seconds >= 0"},
      {R"([{"delay": "soon"}])", "step 1 (delay): delay: expected a number of seconds >= 0"},
      {R"([{"move": [1, 1], "duration": 1, "ease": "Wobble"}])",
       "step 1 (move): ease: expected an ease name"},
      {R"([{"move": [1, 1], "duration": 1, "ease": "Curve"}])", "ease: expected an ease name"},
      {R"([{"move": [1, 1], "duration": 1, "ease": []}])", "ease: an easing curve needs at least one key"},
      {R"([{"move": [1, 1], "duration": 1, "curve": "pop"}])", "curve: no curve named 'pop'"},
      {R"({"curves": {"pop": [[0, 0]]}, "steps": [{"move": [1, 1], "duration": 1, "curve": "pop", "ease": "Linear"}]})",
       "step 1 (move): both 'ease' and 'curve'"},
      {R"([{"jump": [1, 1], "duration": 1, "jumps": 0}])",
       "step 1 (jump): jumps: expected a whole number of jumps"},
      {R"([{"shake": 1, "duration": 1, "vibrato": -2}])", "step 1 (shake): vibrato:"},
      {R"({"steps": [], "loops": 0})", "loops: expected a whole number of rounds >= 1, or -1"},
      {R"({"steps": [], "loopType": "Bounce"})", "unknown loop type 'Bounce'"},
      {R"({"steps": [], "speed": 1})", "unknown member 'speed'"},
      {R"({"name": "Show"})", "no 'steps' list"},
      {R"({"steps": {"scale": 1}})", "expected a list"},
      {R"({"curves": {"pop": "fast"}, "steps": []})", "curves.pop: expected a curve"},
      {R"({"curves": {"pop": []}, "steps": []})", "curves.pop: an easing curve needs at least one key"},
      {R"("PopIn")", "expected {"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Fresh for each row, so neither steps nor a message from an earlier row can satisfy the
    // checks.
    TweenSequenceData data;
    std::string error;
    EXPECT_FALSE(TweenSequenceReader::Read(nlohmann::json::parse(c.json), data, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // The first row has a good delay before the bad scale. Even so no step may remain, because
    // half a sequence would play as if it were whole.
    EXPECT_TRUE(data.empty());
  }
}

// A bad sequence costs only its own field. The template stays valid and can be built, and the log
// says where the mistake sits, from the template's name down to the step.
TEST_F(TweenSequenceReaderTest, ATemplateLogsABrokenSequenceAndTheFieldStaysEmpty) {
  const TemplateData data = Template::Parse(R"({
    "name": "Popup", "rect": {},
    "children": [{"name": "Frame", "rect": {}, "components": [{"type": "SequenceHolder",
      "show": {"name": "Show", "steps": [{"fade": 1, "duration": 0.2}, {"scale": 1, "duration": 0.3, "jumps": 2}]}}]}]})",
                                            "Broken");
  ASSERT_TRUE(data.valid());
  // Counted before anything is instantiated, so the report has to come from parsing and must
  // appear once.
  EXPECT_EQ(
      CountLines({"Template 'Broken'", "object 'Popup/Frame'", "SequenceHolder.show",
                  "step 2 (scale): 'jumps' does not apply to a scale step", "the field keeps its default"}),
      1)
      << AllLines();
  GameObject* popup = Template::Instantiate(data);
  ASSERT_NE(popup, nullptr);
  // The fade before the faulty scale was fine, yet the field is empty: the sequence is refused as
  // a whole here too.
  EXPECT_TRUE(popup->transform()->Find("Frame")->gameObject()->GetComponent<SequenceHolder>()->show.empty());
}

// Follows a sequence the whole way: parsed with the template, shared by two built copies, played
// on one of them and checked against its end values. The second copy is there to show that sharing
// the data doesn't share the motion.
TEST_F(TweenSequenceReaderTest, ASequenceHeldByABuiltComponentPlaysToItsEnd) {
  const TemplateData data = Template::Parse(R"({
    "name": "Popup", "rect": {"anchoredPosition": [0, -300]},
    "components": [{"type": "CanvasGroup", "alpha": 0},
                   {"type": "SequenceHolder",
                    "show": {"name": "Show", "curves": {"settle": [[0, 0], [0.7, 1.1], [1, 1]]},
                             "steps": [{"scale": 0.5, "duration": 0},
                                       {"anchoredMove": [0, 300], "duration": 0.3, "relative": true, "curve": "settle"},
                                       {"fade": 1, "duration": 0.2, "join": true, "ease": "Linear"},
                                       {"delay": 0.1},
                                       {"scale": 1, "duration": 0.2, "ease": "OutBack"}]},
                    "moods": [{"name": "Idle", "steps": [{"delay": 1}]}, [{"shake": 2, "duration": 0.2}]]}]})",
                                            "Popup");
  ASSERT_TRUE(data.valid()) << data.error();
  // Checked apart from valid(), because a template with a refused field still counts as valid.
  EXPECT_EQ(data.problemCount(), 0) << AllLines();
  GameObject* first = Template::Instantiate(data);
  GameObject* second = Template::Instantiate(data);
  auto* holder = first->GetComponent<SequenceHolder>();
  // Compares addresses, not contents: a deep copy would hold equal steps at another address and
  // fail here.
  EXPECT_EQ(&holder->show.steps(), &second->GetComponent<SequenceHolder>()->show.steps())
      << "read once, shared by every copy";
  ASSERT_EQ(holder->moods.size(), 2u);
  EXPECT_EQ(holder->moods[0].name(), "Idle");
  EXPECT_EQ(holder->moods[1].steps().size(), 1u);

  EXPECT_NEAR(holder->show.Duration(), 0.6f, 1e-6);  // 0 + 0.3 (fade alongside) + 0.1 + 0.2
  const engine::TweenSequence played = holder->show.Play(first->transform());
  // One frame more than the 27 needed, so rounding in the summed frame times can't leave the last
  // step unfinished.
  Frames(28);  // 0.6 s is 27 frames
  EXPECT_FALSE(played.IsActive());
  auto* rect = first->GetComponent<engine::RectTransform>();
  // The move is relative, so -300 + 300 gives 0. The curve overshoots to 1.1 on the way, about y
  // 30, and the exact comparison demands that the end still lands on the target.
  EXPECT_TRUE(rect->anchoredPosition() == engine::Vector2(0, 0));
  EXPECT_EQ(first->GetComponent<engine::CanvasGroup>()->alpha(), 1);
  EXPECT_TRUE(first->transform()->localScale() == Vector3(1, 1, 1));
  EXPECT_EQ(second->GetComponent<engine::CanvasGroup>()->alpha(), 0) << "only the copy played on moved";
}

// Compares positions in mid-flight, where eases differ; at the end they would all read 10.
TEST_F(TweenSequenceReaderTest, AStepIsEasedByItsEaseOrCurve) {
  // A 0.4 s move to x 10 seen after 10 frames (progress 5/9). The curve reaches its end at half time.
  struct Case {
    const char* options;
    float x;
  };
  // At progress 5/9 Linear gives 5.56 and InQuad gives 10 * (5/9)^2 = 3.09. Both curves are
  // already past their key at 0.5 and hold 1, which gives 10 whether the keys are named or written
  // in place.
  const std::vector<Case> cases = {
      {R"("ease": "Linear")", 10 * 5 / 9.0f},
      {R"("ease": "InQuad")", 10 * 25 / 81.0f},
      {R"("curve": "early")", 10},
      {R"("ease": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 1, 0, 0]])", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // Drops tweens left from the previous row, which are only 10 of their 18 frames in and would
    // otherwise go on running.
    tweens.Clear();
    std::string error;
    const TweenSequenceData data =
        Read(std::string(R"({"curves": {"early": [[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 1, 0, 0]]},
                                                         "steps": [{"localMove": [10, 0], "duration": 0.4, )") +
                 c.options + "}]}",
             error);
    GameObject* go = GameObject::Create("Mover");
    data.Play(go->transform());
    Frames(10);
    EXPECT_NEAR(go->transform()->localPosition().x, c.x, 1e-3);
  }
}

}  // namespace

// The engine's components as templates carry them: every one is registered,
// particle effects take their settings from flat fields, figures their clips
// (shared by every copy) and states, colliders their shapes; registering a
// name again replaces the type for templates read afterwards.

#include <gtest/gtest.h>

#include <algorithm>

#include "TemplateTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateData;
using engine::TemplateRegistry;

// Apart from the registry check, these tests parse JSON, instantiate it and read the values back
// from the live components. Parse looks up each "type" in TemplateRegistry, which is shared by the
// whole program, so the component type is fixed at parse time and a test that replaces a type has
// to put the old one back. Sprites are resolved later, during Instantiate, from the fake resolver
// inherited as `assets`. Several tests assert that parsing found no problems first, because a
// refused field would otherwise appear only as an unexpected default.
class TemplateEngineComponentsTest : public templatetest::TemplateTest {};

TEST_F(TemplateEngineComponentsTest, EveryEngineComponentIsRegisteredByItsClassName) {
  const std::vector<std::string> names = TemplateRegistry::TypeNames();
  // This list is a minimum: each name is searched for in the registry, so further registered types
  // do not fail the test, while a renamed or dropped one does.
  const std::vector<std::string> expected = {"SpriteRenderer",
                                             "SortingGroup",
                                             "Camera",
                                             "Canvas",
                                             "CanvasScaler",
                                             "CanvasGroup",
                                             "GraphicRaycaster",
                                             "Image",
                                             "Text",
                                             "Button",
                                             "Toggle",
                                             "ToggleGroup",
                                             "Slider",
                                             "ScrollRect",
                                             "InputField",
                                             "RectMask2D",
                                             "Mask",
                                             "HorizontalLayoutGroup",
                                             "VerticalLayoutGroup",
                                             "GridLayoutGroup",
                                             "LayoutElement",
                                             "ContentSizeFitter",
                                             "ParticleSystem",
                                             "ParticleRenderer",
                                             "SkeletonAnimation",
                                             "Animator",
                                             "BoxCollider2D",
                                             "CircleCollider2D",
                                             "Physics2DRaycaster",
                                             "EventTriggerListener"};
  for (const std::string& name : expected) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Each makes a component of its own kind.
    const auto type = TemplateRegistry::Find(name);
    // Asserted rather than expected, because the type is dereferenced just below.
    ASSERT_NE(type, nullptr) << name;
    // A fresh object for every type keeps the components from meeting one another, so a result
    // does not depend on the order of the list.
    GameObject* object = GameObject::Create("Holder " + name);
    EXPECT_NE(type->AddTo(*object), nullptr) << name;
  }
}

TEST_F(TemplateEngineComponentsTest, AParticleEffectTakesItsSettingsFromFlatFields) {
  // The sprite has to be in the map before Instantiate runs, since that is when "particle/spark"
  // is looked up.
  assets.sprites["particle/spark"] = templatetest::MakeSprite("spark");
  const TemplateData data = Template::Parse(R"({
    "name": "Sparkle",
    "components": [
      {"type": "ParticleSystem", "duration": 0.8, "looping": false, "playOnAwake": false,
       "startLifetime": [0.5, 1], "startSpeed": 3, "startColor": ["FF0000", "00FF0080"],
       "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}, {"time": 0.2, "count": 4, "cycles": 2}],
       "shape": {"type": "Cone", "angle": 30, "radius": 0.2},
       "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": [[0, "FFFFFF"], [1, "FFFFFF00"]],
       "simulationSpace": "World", "randomSeed": 7, "maxParticles": 50},
      {"type": "ParticleRenderer", "sprite": "particle/spark", "sortingLayerName": "Object", "sortingOrder": 3}
    ]})",
                                            "Sparkle");
  ASSERT_EQ(data.problemCount(), 0) << AllLines();
  GameObject* root = Template::Instantiate(data);
  const auto* system = root->GetComponent<engine::ParticleSystem>();
  const engine::ParticleSystemSettings& s = system->settings();
  EXPECT_FLOAT_EQ(s.duration, 0.8f);
  EXPECT_FALSE(s.looping);
  EXPECT_FALSE(s.playOnAwake);
  // A pair of numbers becomes a range and a single number a constant, so [0.5, 1] and 3 are both
  // accepted for the same kind of field.
  EXPECT_EQ(s.startLifetime, engine::ParticleRange::Between(0.5f, 1));
  EXPECT_EQ(s.startSpeed, engine::ParticleRange::Constant(3));
  EXPECT_EQ(s.startColor.min, (engine::Color{1, 0, 0, 1}));
  // Eight digits carry alpha last: 80 is 128 of 255, about 0.502. The six-digit "FF0000" above
  // leaves alpha at 1.
  EXPECT_NEAR(s.startColor.max.a, 128 / 255.0, 1e-6);
  EXPECT_FLOAT_EQ(s.rateOverTime, 0);
  ASSERT_EQ(s.bursts.size(), 2u);
  EXPECT_EQ(s.bursts[0].count, 12);
  // The first burst leaves out "cycles" and the second gives 2, so the member is optional for each
  // burst separately.
  EXPECT_EQ(s.bursts[1].cycles, 2);
  EXPECT_FLOAT_EQ(s.bursts[1].time, 0.2f);
  EXPECT_EQ(s.shape.type, engine::ParticleShapeType::Cone);
  EXPECT_FLOAT_EQ(s.shape.angle, 30);
  // The curve is written as [time, value] pairs, [[0, 1], [1, 0]], so its value at time 1 is 0.
  // The colour curve below works alike, its last key having alpha 00.
  EXPECT_FLOAT_EQ(s.sizeOverLifetime.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(s.colorOverLifetime.Evaluate(1).a, 0);
  EXPECT_EQ(s.simulationSpace, engine::ParticleSimulationSpace::World);
  EXPECT_EQ(s.randomSeed, 7u);
  EXPECT_EQ(s.maxParticles, 50);
  // The template turns playOnAwake off, and the system is still idle after Instantiate. The
  // setting therefore arrived before the component woke; the next test shows that a system without
  // it starts by itself.
  EXPECT_FALSE(system->isPlaying());

  const auto* renderer = root->GetComponent<engine::ParticleRenderer>();
  EXPECT_EQ(renderer->sprite(), assets.sprites["particle/spark"]);
  EXPECT_EQ(renderer->sortingLayerName(), "Object");
  EXPECT_EQ(renderer->sortingOrder(), 3);
}

TEST_F(TemplateEngineComponentsTest, AnEffectThatPlaysOnAwakeStartsWithItsSettings) {
  const TemplateData data = Template::Parse(R"({
    "name": "Puff", "components": [{"type": "ParticleSystem", "rateOverTime": 0, "looping": false,
                                    "bursts": [{"time": 0, "count": 9}], "startLifetime": 2}]})",
                                            "Puff");
  auto* system = Template::Instantiate(data)->GetComponent<engine::ParticleSystem>();
  // "playOnAwake" is left out of the JSON, so this start comes from its default.
  EXPECT_TRUE(system->isPlaying());
  // With a rate of 0 the burst at time 0 is the only source of particles, and a lifetime of 2
  // outlasts the 0.1 simulated here. All 9 are therefore still alive when counted; a system that
  // started before its settings arrived would give another number.
  system->Simulate(0.1f);
  EXPECT_EQ(system->particleCount(), 9);
}

TEST_F(TemplateEngineComponentsTest, AFigureSharesOneClipLibraryAcrossCopiesAndPlaysItsStartingClip) {
  assets.sprites["cat/open"] = templatetest::MakeSprite("open");
  assets.sprites["cat/shut"] = templatetest::MakeSprite("shut");
  const TemplateData data = Template::Parse(R"({
    "name": "Cat",
    "components": [{"type": "SkeletonAnimation", "startingAnimation": "Idle", "timeScale": 2,
      "clips": [
        {"name": "Idle", "tracks": [{"path": "Body", "positionY": [[0, 0], [0.5, 1, "OutQuad"], [1, 0]]}]},
        {"name": "Blink", "duration": 0.4,
         "tracks": [{"path": "Eye", "sprites": [[0, "cat/open"], [0.2, "cat/shut"]]}]},
        {"name": "Hop", "tracks": [{"path": "Body", "scaleY": [[0, 1], [0.3, 1.2, [[0, 0], [1, 1]]]]}]}
      ]}],
    "children": [{"name": "Body"}, {"name": "Eye", "components": [{"type": "SpriteRenderer"}]}]})",
                                            "CatFigure");
  ASSERT_EQ(data.problemCount(), 0) << AllLines();
  // Two copies are made from one parsed template so that their clip libraries can be compared.
  GameObject* first = Template::Instantiate(data);
  GameObject* second = Template::Instantiate(data);
  auto* a = first->GetComponent<engine::SkeletonAnimation>();
  auto* b = second->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(a->clips(), nullptr);
  // The pointers are equal, so the library is not cloned for each copy, and a change made to a
  // clip would be seen by both figures.
  EXPECT_EQ(a->clips(), b->clips());
  EXPECT_EQ(a->clips()->size(), 3);
  EXPECT_FLOAT_EQ(a->timeScale(), 2);

  const engine::AnimationClip* blink = a->clips()->Find("Blink");
  ASSERT_NE(blink, nullptr);
  ASSERT_EQ(blink->tracks[0].sprites.size(), 2u);
  // Sprite keys are [time, sprite] pairs, so index 1 is the key at 0.2, and its name has been
  // turned into the resolver's own sprite.
  EXPECT_EQ(blink->tracks[0].sprites[1].sprite, assets.sprites["cat/shut"]);
  const engine::AnimationClip* idle = a->clips()->Find("Idle");
  // The optional third element of a key is its easing. A name such as "OutQuad" selects that ease,
  // while the list of points in "Hop" makes the key an Ease::Curve.
  EXPECT_EQ(idle->tracks[0].positionY[1].ease, engine::Ease::OutQuad);
  EXPECT_EQ(a->clips()->Find("Hop")->tracks[0].scaleY[1].ease, engine::Ease::Curve);

  engine.RunFrame();
  EXPECT_EQ(a->AnimationName(), "Idle");
  // The JSON says nothing about looping, so this is the default for a starting clip.
  EXPECT_TRUE(a->loop());
}

TEST_F(TemplateEngineComponentsTest, AnAnimatorEntersItsDefaultStateWhenItWakes) {
  const TemplateData data = Template::Parse(R"({
    "name": "Popup",
    "components": [{"type": "Animator",
      "clips": [{"name": "Wait", "duration": 1, "tracks": []}, {"name": "Show", "duration": 0.3, "tracks": []}],
      "controller": {"defaultState": "Wait", "states": [
        {"name": "Wait", "clip": "Wait", "loop": true, "triggers": {"Open": "Show"}},
        {"name": "Show", "clip": "Show", "next": "Wait", "speed": 2}]}}]})",
                                            "PopupAnimator");
  ASSERT_EQ(data.problemCount(), 0) << AllLines();
  auto* animator = Template::Instantiate(data)->GetComponent<engine::Animator>();
  // No frame has run since Instantiate, so the default state was entered during waking and not on
  // a first update.
  EXPECT_EQ(animator->currentState(), "Wait");
  // Find gives null for an unknown state, so this is asserted before the speed is read through it.
  ASSERT_NE(animator->controller().Find("Show"), nullptr);
  EXPECT_FLOAT_EQ(animator->controller().Find("Show")->speed, 2);
  // "Open" is listed among the triggers of "Wait", the current state, which is why it is accepted.
  // The state changes inside SetTrigger itself: the next line sees "Show" without a frame in
  // between.
  EXPECT_TRUE(animator->SetTrigger("Open"));
  EXPECT_EQ(animator->currentState(), "Show");
}

TEST_F(TemplateEngineComponentsTest, BadClipsAndStatesAreLoggedAndLeftOut) {
  const TemplateData data = Template::Parse(R"({
    "name": "Figure",
    "components": [
      {"type": "SkeletonAnimation", "clips": [{"name": "Idle", "tracks": [{"path": "Body", "spin": []}]}]},
      {"type": "Animator", "controller": {"defaultState": "Nowhere", "states": [{"name": "Wait"}]}}]})",
                                            "BadFigure");
  // One problem comes from each component: the unknown member 'spin' and the default state that is
  // not defined. Neither stops the template from being instantiated below.
  EXPECT_EQ(data.problemCount(), 2);
  // The message leads from the field down to the faulty entry, with clips and tracks counted from
  // 0.
  EXPECT_EQ(CountLines({"SkeletonAnimation.clips", "clip 0: tracks: track 0: unknown member 'spin'"}), 1)
      << AllLines();
  EXPECT_EQ(CountLines({"Animator.controller", "the default state 'Nowhere' is not one of the states"}), 1)
      << AllLines();
  GameObject* root = Template::Instantiate(data);
  // The only clip was rejected, so the component has no library at all: null, not an empty one.
  EXPECT_EQ(root->GetComponent<engine::SkeletonAnimation>()->clips(), nullptr);
}

TEST_F(TemplateEngineComponentsTest, CollidersTakeTheirShapes) {
  const TemplateData data = Template::Parse(R"({
    "name": "Box", "components": [{"type": "BoxCollider2D", "size": [2, 1.5], "offset": [0, 0.25]},
                                  {"type": "CircleCollider2D", "radius": 0.75}]})",
                                            "Colliders");
  GameObject* root = Template::Instantiate(data);
  const auto* box = root->GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->size(), (engine::Vector2{2, 1.5f}));
  EXPECT_EQ(box->offset(), (engine::Vector2{0, 0.25f}));
  EXPECT_FLOAT_EQ(root->GetComponent<engine::CircleCollider2D>()->radius(), 0.75f);
  // The box is 1.5 high and centred at y 0.25, so it reaches from -0.5 to 1.0. A point at 0.9 is
  // inside and one at 1.1 is outside. Without the offset the top would be 0.75 and the first point
  // would miss, so the pair checks size and offset together.
  EXPECT_TRUE(box->OverlapPoint({0.9f, 0.9f}));
  EXPECT_FALSE(box->OverlapPoint({0.9f, 1.1f}));
}

// Stands in for a component an upper layer registers under a name the engine also uses.
class ReplacementText : public engine::Component {
 public:
  // Receives the JSON member "text", and is also offered for "type" in the test below to provoke a
  // refusal.
  std::string words;
};

TEST_F(TemplateEngineComponentsTest, RegisteringANameAgainReplacesItForTemplatesReadAfterwards) {
  // Kept so that it can be registered again, since registering under the same name replaces the
  // entry.
  const auto original = TemplateRegistry::Find("Text");
  const std::string json = R"({"name": "Label", "components": [{"type": "Text", "text": "hi"}]})";
  // Parsed while the engine's type is registered, and it keeps that type whatever is registered
  // later.
  const TemplateData before = Template::Parse(json, "Before");
  // Both bindings write to the same string. If the one for "type" were accepted, the component's
  // own type name could end up in `words`, where "hi" is expected.
  TemplateRegistry::Register<ReplacementText>(
      "Text", {engine::TemplateFields::Bind("text", &ReplacementText::words),
               engine::TemplateFields::Bind("type", &ReplacementText::words)});
  const TemplateData after = Template::Parse(json, "After");
  // The original goes back before anything is checked, so a failed assertion cannot leave the
  // shared registry changed for later tests. It also means that `after` is instantiated while the
  // engine's type is registered again, and still builds the replacement.
  TemplateRegistry::Register(original);

  // "type" names the component in every entry, so a field of that name is refused.
  EXPECT_EQ(CountLines({"Template component Text cannot have a field named 'type'"}), 1) << AllLines();
  EXPECT_NE(Template::Instantiate(before)->GetComponent<engine::UI::Text>(), nullptr);
  GameObject* replaced = Template::Instantiate(after);
  EXPECT_EQ(replaced->GetComponent<engine::UI::Text>(), nullptr);
  ASSERT_NE(replaced->GetComponent<ReplacementText>(), nullptr);
  EXPECT_EQ(replaced->GetComponent<ReplacementText>()->words, "hi");
}

}  // namespace

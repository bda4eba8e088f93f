// Building templates: the tree as written, components with their fields set
// before they wake, references by path (forwards too), independent copies.

#include <gtest/gtest.h>

#include <cmath>

#include "TemplateTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Template;
using engine::TemplateData;
using engine::Vector2;
using engine::Vector3;
using templatetest::TemplateProbe;

// The tests parse a template, instantiate it and walk the resulting tree by path to compare
// objects and components with the JSON. TemplateProbe keeps what its fields held at the moment it
// woke, which makes the build order visible: the objects exist and the fields and references are
// set before a component wakes. The inherited `engine` counts the objects in the world and runs
// the frame after which a destroyed object is gone, and the inherited `assets` supplies sprites.
// Parsed data is const and can be instantiated repeatedly.
class TemplateInstantiateTest : public templatetest::TemplateTest {};

TEST_F(TemplateInstantiateTest, BuildsTheTreeWithNamesActivityLayersAndTransforms) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "layer": 3,
    "transform": {"position": [1, 2, 3], "scale": [2, 4], "rotationZ": 45},
    "children": [
      {"name": "A", "active": false, "children": [{"name": "A1"}]},
      {"name": "B", "layer": 7,
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0, 1],
                "anchoredPosition": [10, -20], "sizeDelta": [-30, 40]}},
      {"name": "C"}
    ]})",
                                            "Tree");
  ASSERT_TRUE(data.valid()) << data.error();
  GameObject* holder = GameObject::Create("Holder");
  // The given transform becomes the parent of the root, and the template's position, scale and
  // rotation are local to it.
  GameObject* root = Template::Instantiate(data, holder->transform());
  ASSERT_NE(root, nullptr);

  EXPECT_EQ(root->Name(), "Root");
  EXPECT_EQ(root->transform()->parent(), holder->transform());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(root->layer(), 3);
  EXPECT_EQ(root->transform()->localPosition(), (Vector3{1, 2, 3}));
  // Two numbers are enough for a scale; the missing z becomes 1. A position with two numbers gets
  // z 0 instead, as the "Cat" object shows in a later test.
  EXPECT_EQ(root->transform()->localScale(), (Vector3{2, 4, 1}));
  EXPECT_FLOAT_EQ(root->transform()->localRotationZ(), 45);

  // Asserted because GetChild is called with 0 to 2 below. The children keep the order in which
  // they are written.
  ASSERT_EQ(root->transform()->childCount(), 3);
  GameObject* a = root->transform()->GetChild(0)->gameObject();
  GameObject* b = root->transform()->GetChild(1)->gameObject();
  GameObject* c = root->transform()->GetChild(2)->gameObject();
  EXPECT_EQ(a->Name(), "A");
  EXPECT_EQ(b->Name(), "B");
  EXPECT_EQ(c->Name(), "C");
  EXPECT_FALSE(a->activeSelf());
  // The path starts below the transform it is called on, so the root's own name is not part of it.
  // Find also reaches objects under the inactive A.
  GameObject* a1 = root->transform()->Find("A/A1")->gameObject();
  EXPECT_TRUE(a1->activeSelf());
  // A1 is active by its own flag, but its parent A is not, so it does not count as active in the
  // tree.
  EXPECT_FALSE(a1->activeInHierarchy());
  EXPECT_EQ(b->layer(), 7);
  // Layers are not inherited: the root is on 3, and C, which names none, is on 0.
  EXPECT_EQ(c->layer(), 0);

  const auto* rect = b->GetComponent<engine::RectTransform>();
  // The "rect" member is what gives B a rect transform. C is written without one and has none, as
  // the last line of the test checks.
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(rect->anchorMax(), (Vector2{1, 0.5f}));
  EXPECT_EQ(rect->pivot(), (Vector2{0, 1}));
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{10, -20}));
  EXPECT_EQ(rect->sizeDelta(), (Vector2{-30, 40}));
  EXPECT_EQ(c->GetComponent<engine::RectTransform>(), nullptr);
}

TEST_F(TemplateInstantiateTest, RectOffsetsStretchAnElementInsideItsParent) {
  const TemplateData data = Template::Parse(R"({
    "name": "Panel", "rect": {"sizeDelta": [400, 300]},
    "children": [{"name": "Inner",
                  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40]}}]
  })",
                                            "Offsets");
  GameObject* root = Template::Instantiate(data);
  const auto* inner = root->transform()->Find("Inner")->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(inner->offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(inner->offsetMax(), (Vector2{-30, -40}));
  // The anchors span the whole 400 by 300 parent and the offsets move the edges inwards, a
  // negative offsetMax pulling the upper right corner in. That leaves 360 by 240.
  EXPECT_FLOAT_EQ(inner->rect().width, 400 - 10 - 30);
  EXPECT_FLOAT_EQ(inner->rect().height, 300 - 20 - 40);
}

TEST_F(TemplateInstantiateTest, SetsTheFieldsOfEngineComponents) {
  assets.sprites["ui/panel"] = templatetest::MakeSprite("panel");
  assets.sprites["cat/body"] = templatetest::MakeSprite("body");
  const TemplateData data = Template::Parse(R"({
    "name": "Popup", "rect": {},
    "components": [{"type": "CanvasGroup", "alpha": 0.25, "blocksRaycasts": false}],
    "children": [
      {"name": "Back", "rect": {},
       "components": [{"type": "Image", "sprite": "ui/panel", "color": "FF000080", "imageType": "Sliced"}]},
      {"name": "Ok", "rect": {},
       "components": [{"type": "Image"},
                      {"type": "Button", "interactable": false,
                       "colors": {"pressedColor": "00FF00", "fadeDuration": 0.5}}]},
      {"name": "Label", "rect": {},
       "components": [{"type": "Text", "text": "你好 hello", "fontSize": 48, "alignment": "LowerRight",
                       "horizontalOverflow": "Overflow", "raycastTarget": false}]},
      {"name": "Cat", "transform": {"position": [1, 2]},
       "components": [{"type": "SpriteRenderer", "sprite": {"bundle": "cat", "asset": "body"},
                       "sortingLayerName": "Object", "sortingOrder": 5, "flipX": true}]},
      {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 9.6, "clearFlags": "Nothing"}]}
    ]})",
                                            "Fields");
  // A misspelt or refused field counts as a problem, so checking this first keeps it from
  // surfacing below as a puzzling default value.
  ASSERT_EQ(data.problemCount(), 0) << AllLines();
  GameObject* root = Template::Instantiate(data);
  ASSERT_NE(root, nullptr);
  // The result of Find is used without a check, so the path has to name an object that the
  // template above really contains.
  auto find = [root](const char* path) { return root->transform()->Find(path)->gameObject(); };

  const auto* group = root->GetComponent<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FALSE(group->blocksRaycasts());

  const auto* back = find("Back")->GetComponent<engine::UI::Image>();
  EXPECT_EQ(back->sprite(), assets.sprites["ui/panel"]);
  EXPECT_NEAR(back->color().r, 1, 1e-6);
  // The last two of eight colour digits are alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(back->color().a, 128 / 255.0, 1e-6);
  EXPECT_EQ(back->type(), engine::UI::Image::Type::Sliced);

  const auto* ok = find("Ok")->GetComponent<engine::UI::Button>();
  EXPECT_FALSE(ok->interactable());
  EXPECT_EQ(ok->colors().pressedColor, (Color{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(ok->colors().fadeDuration, 0.5f);
  // Members the template leaves out keep the control's defaults.
  EXPECT_EQ(ok->colors().normalColor, engine::UI::ColorBlock{}.normalColor);
  // The JSON names no target graphic for the button; it ends up with the Image on its own object,
  // which is listed before it.
  EXPECT_EQ(ok->targetGraphic(), find("Ok")->GetComponent<engine::UI::Image>());

  const auto* label = find("Label")->GetComponent<engine::UI::Text>();
  EXPECT_EQ(label->text(), "你好 hello");
  EXPECT_EQ(label->fontSize(), 48);
  EXPECT_EQ(label->alignment(), engine::TextAnchor::LowerRight);
  EXPECT_EQ(label->horizontalOverflow(), engine::HorizontalWrapMode::Overflow);
  EXPECT_FALSE(label->raycastTarget());

  const auto* cat = find("Cat")->GetComponent<engine::SpriteRenderer>();
  // This sprite is written in the object form, the one on "Back" as a string, and both reach the
  // same map of sprites.
  EXPECT_EQ(cat->sprite(), assets.sprites["cat/body"]);
  EXPECT_EQ(cat->sortingLayerName(), "Object");
  EXPECT_EQ(cat->sortingOrder(), 5);
  EXPECT_TRUE(cat->flipX());
  // The template gives only x and y, so z is 0.
  EXPECT_EQ(find("Cat")->transform()->localPosition(), (Vector3{1, 2, 0}));

  const auto* eye = find("Eye")->GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(eye->orthographicSize(), 9.6f);
  EXPECT_EQ(eye->clearFlags(), engine::CameraClearFlags::Nothing);
}

TEST_F(TemplateInstantiateTest, ReferencesByPathFindObjectsWrittenBeforeAndAfterThem) {
  // The probe sits on the root, so every path it holds points to an object written after it. Paths
  // start at the template's root, not at the object that holds them: the slider on "Bar" has to
  // write "Bar/Fill", and "." on the probe gives the root's transform.
  const TemplateData data = Template::Parse(R"({
    "name": "Root",
    "components": [{"type": "TemplateProbe", "target": "Later/Deep", "anchor": ".", "picture": "Pic",
                    "area": "Later"}],
    "children": [
      {"name": "Pic", "rect": {}, "components": [{"type": "Image"}]},
      {"name": "Bar", "rect": {"sizeDelta": [200, 20]},
       "components": [{"type": "Slider", "fillRect": "Bar/Fill", "handleRect": "Bar/Handle", "value": 0.5}],
       "children": [{"name": "Fill", "components": [{"type": "Image"}]}, {"name": "Handle"}]},
      {"name": "Later", "children": [{"name": "Deep"}]}
    ]})",
                                            "Refs");
  ASSERT_EQ(data.problemCount(), 0) << AllLines();
  GameObject* root = Template::Instantiate(data);
  auto* probe = root->GetComponent<TemplateProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->target, root->transform()->Find("Later/Deep")->gameObject());
  EXPECT_EQ(probe->anchor, root->transform());
  // The path names only an object; the type of the field decides which component is taken from it,
  // here the Image on "Pic".
  EXPECT_EQ(probe->picture.Get(),
            root->transform()->Find("Pic")->gameObject()->GetComponent<engine::UI::Image>());
  // Naming an object's rect transform gives a plain object one.
  GameObject* later = root->transform()->Find("Later")->gameObject();
  // "Later" is written without "rect", so its rect transform comes from the probe's "area" field.
  ASSERT_NE(later->GetComponent<engine::RectTransform>(), nullptr);
  EXPECT_EQ(probe->area, later->GetComponent<engine::RectTransform>());

  const auto* slider = root->transform()->Find("Bar")->gameObject()->GetComponent<engine::UI::Slider>();
  EXPECT_EQ(slider->fillRect(),
            root->transform()->Find("Bar/Fill")->gameObject()->GetComponent<engine::RectTransform>());
  // "Handle" has neither a rect nor a component in the JSON, so it too shows that a reference can
  // supply the rect transform.
  EXPECT_EQ(slider->handleRect(),
            root->transform()->Find("Bar/Handle")->gameObject()->GetComponent<engine::RectTransform>());
  // The slider placed its fill for the value.
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.5f);
}

TEST_F(TemplateInstantiateTest, ComponentsWakeUpWithTheirFieldsAlreadySet) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "components": [{"type": "TemplateProbe", "count": 5, "target": "Child"}],
    "children": [{"name": "Child"}]})",
                                            "Wake");
  GameObject* root = Template::Instantiate(data);
  const auto* probe = root->GetComponent<TemplateProbe>();
  EXPECT_TRUE(probe->awoke);
  // The probe stored this value on waking, so it would hold the field's default if the component
  // had woken before its fields were set.
  EXPECT_EQ(probe->countAtAwake, 5);
  // "Child" is written after the component that refers to it, so the whole tree has to be built
  // before the root's component wakes.
  EXPECT_EQ(probe->targetAtAwake, root->transform()->Find("Child")->gameObject());
}

TEST_F(TemplateInstantiateTest, AnInactiveRootStaysAsleepUntilActivated) {
  const TemplateData data = Template::Parse(
      R"({"name": "Hidden", "active": false, "components": [{"type": "TemplateProbe", "count": 2}]})",
      "Hidden");
  GameObject* root = Template::Instantiate(data);
  EXPECT_FALSE(root->activeSelf());
  const auto* probe = root->GetComponent<TemplateProbe>();
  // Fields are read while the object is built, but waking waits for activation, so an inactive
  // root holds its settings without acting on them.
  EXPECT_FALSE(probe->awoke);
  // The component wakes inside this call, with no frame run in between, and finds the count of 2
  // that was set when it was built.
  root->SetActive(true);
  EXPECT_TRUE(probe->awoke);
  EXPECT_EQ(probe->countAtAwake, 2);
}

TEST_F(TemplateInstantiateTest, ADisabledComponentIsAddedDisabled) {
  const TemplateData data = Template::Parse(
      R"({"name": "Root", "components": [{"type": "TemplateProbe", "enabled": false}]})", "Off");
  GameObject* root = Template::Instantiate(data);
  const auto* probe = root->GetComponent<TemplateProbe>();
  // Disabled does not mean left out: the component is on the object and GetComponent finds it.
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->enabled());
}

TEST_F(TemplateInstantiateTest, EveryCopyIsAnIndependentTreeWhoseReferencesStayInside) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "components": [{"type": "TemplateProbe", "target": "Child", "label": "x"}],
    "children": [{"name": "Child", "rect": {}, "components": [{"type": "Image", "color": "112233"}]}]})",
                                            "Copies");
  GameObject* first = Template::Instantiate(data);
  GameObject* second = Template::Instantiate(data);
  ASSERT_NE(first, second);
  GameObject* firstChild = first->transform()->Find("Child")->gameObject();
  GameObject* secondChild = second->transform()->Find("Child")->gameObject();
  EXPECT_NE(firstChild, secondChild);
  // The path "Child" is resolved anew for each copy. A reference kept in the parsed data would
  // make both probes point into one tree.
  EXPECT_EQ(first->GetComponent<TemplateProbe>()->target, firstChild);
  EXPECT_EQ(second->GetComponent<TemplateProbe>()->target, secondChild);

  // Both changes go to the first copy only; the checks after them would fail if the copies shared
  // the component or its string.
  firstChild->GetComponent<engine::UI::Image>()->SetColor(Color::Black());
  first->GetComponent<TemplateProbe>()->label = "changed";
  const Color written = secondChild->GetComponent<engine::UI::Image>()->color();
  // "112233" has red 11, which is 17 of 255 or about 0.067, so it can be told from the black given
  // to the first copy.
  EXPECT_NEAR(written.r, 0x11 / 255.0, 1e-6);
  EXPECT_EQ(second->GetComponent<TemplateProbe>()->label, "x");

  // The Ref does not keep the object alive and turns false once it is gone. The plain pointers
  // `first` and `firstChild` cannot tell, and must not be used after the frame below.
  const engine::Ref<GameObject> firstRef(first);
  GameObject::Destroy(first);
  // The frame lets the destruction take effect before the Ref is checked.
  engine.RunFrame();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(second->transform()->Find("Child")->gameObject(), secondChild);
  // The second copy's child and reference outlive the first copy, so neither belonged to the
  // destroyed tree.
  EXPECT_EQ(second->GetComponent<TemplateProbe>()->target, secondChild);
}

TEST_F(TemplateInstantiateTest, AnInvalidTemplateBuildsNothing) {
  // The object is never closed, so parsing fails, yet it still returns a TemplateData that can be
  // passed on.
  const TemplateData broken = Template::Parse("{", "Broken");
  // Counted after parsing, so a difference could come only from the call to Instantiate. An equal
  // count shows that no half-built tree is left in the world.
  const std::size_t before = engine.world().ObjectCount();
  EXPECT_EQ(Template::Instantiate(broken), nullptr);
  EXPECT_EQ(engine.world().ObjectCount(), before);
  // The caller gets null and a log line naming the template, so the result has to be checked
  // before use.
  EXPECT_EQ(CountLines({"Broken", "cannot be instantiated"}), 1) << AllLines();
}

}  // namespace

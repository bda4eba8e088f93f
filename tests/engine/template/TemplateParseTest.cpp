// Reading templates: content mistakes are logged once with the template and
// the object and skipped; text that is not a template is refused with the
// reason; fields are applied in the order their type registered them.

#include <gtest/gtest.h>

#include "TemplateTestSupport.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateData;
using templatetest::TemplateProbe;

// Each test feeds JSON text to Template::Parse and checks the returned TemplateData, its problem
// count and the captured console lines. Tests that care about the effect on live objects then pass
// the same data to Template::Instantiate and look at the components it built. The inherited
// fixture registers TemplateProbe and installs the fake assets before every test, so
// "TemplateProbe" can be used as a component type in the JSON. Problems found while reading are
// expected to be logged by Parse, and those that need real components by Instantiate.
class TemplateParseTest : public templatetest::TemplateTest {};

TEST_F(TemplateParseTest, UnknownTypesAndFieldsAreLoggedOnceAndSkipped) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root",
    "children": [{"name": "Child", "rect": {},
                  "components": [{"type": "NoSuchThing", "speed": 3},
                                 {"type": "Image", "colour": "FF0000", "color": "00FF00"}]}]})",
                                            "Popup");
  ASSERT_TRUE(data.valid());
  // One problem for the type and one for 'colour'. The "speed" inside the unknown component adds
  // none, because without a known type there are no fields to check it against.
  EXPECT_EQ(data.problemCount(), 2);
  // Three copies are built before the lines are counted, so the counts of 1 below also show that
  // instantiating does not log the reading problems again.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Template::Instantiate(data), nullptr);

  EXPECT_EQ(CountLines({"Template 'Popup'", "object 'Root/Child'", "unknown component type 'NoSuchThing'"}),
            1)
      << AllLines();
  EXPECT_EQ(CountLines({"Template 'Popup'", "object 'Root/Child'", "unknown field 'colour' of Image"}), 1)
      << AllLines();

  GameObject* child = engine.world().Find("Child");
  ASSERT_NE(child, nullptr);
  // The rest of the component is still applied, and only the known component is there.
  EXPECT_EQ(child->GetComponent<engine::UI::Image>()->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(child->components().size(), 2u);  // its rect transform and the image
}

TEST_F(TemplateParseTest, TextThatIsNotATemplateIsRefusedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // The first three texts fail as JSON, the last two parse but have an array or a string as root.
  // Comments are accepted in templates, yet a trailing comma is still refused.
  const std::vector<Case> cases = {
      {"{", "not valid JSON"},
      {"", "not valid JSON"},
      {R"({"name": "x",})", "not valid JSON"},
      {"[]", "root must be a JSON object"},
      {R"("Popup")", "root must be a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const TemplateData data = Template::Parse(c.json, "Broken");
    EXPECT_FALSE(data.valid());
    EXPECT_TRUE(data.nodes().empty());
    EXPECT_NE(data.error().find(c.reason), std::string::npos) << data.error();
    // At least one rather than exactly one: all cases share the console and the name 'Broken', so
    // lines from earlier cases with the same reason are counted too.
    EXPECT_GE(CountLines({"Template 'Broken' cannot be read", c.reason}), 1) << AllLines();
  }
}

TEST_F(TemplateParseTest, UnusableValuesAreLoggedAndLeaveTheDefaults) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "layer": 40, "colour": "red", "transform": {"scale": "big"},
    "components": [{"type": "TemplateProbe", "count": "many", "mood": "Grumpy", "flag": 1}],
    "children": [{"name": "Label", "rect": {"sizeDelta": [1]},
                  "components": [{"type": "Text", "fontSize": 12.5, "text": "kept"}]},
                 "not an object"]})",
                                            "Values");
  ASSERT_TRUE(data.valid());
  // Six problems on Root (layer, colour, scale, count, mood, flag), two on Label (sizeDelta,
  // fontSize) and one for the child that is a string. None of them makes the template invalid.
  EXPECT_EQ(data.problemCount(), 9) << AllLines();
  // Every entry lists fragments that must all occur in one console line. The mood entry also
  // expects the permitted member names, and the child that is not an object is reported against
  // its parent, having no name of its own.
  const std::vector<std::vector<std::string>> expected = {
      {"object 'Root'", "layer: 40 is not a layer"},
      {"object 'Root'", "unknown key 'colour'"},
      {"object 'Root'", "transform.scale: expected [x, y] or [x, y, z]"},
      {"object 'Root'", "TemplateProbe.count: expected a whole number"},
      {"object 'Root'", "TemplateProbe.mood: unknown member 'Grumpy'", "Calm, Busy, Sleepy"},
      {"object 'Root'", "TemplateProbe.flag: expected true or false"},
      {"object 'Root/Label'", "rect.sizeDelta: expected [x, y]"},
      {"object 'Root/Label'", "Text.fontSize: expected a whole number"},
      {"object 'Root'", "a child that is not an object is skipped"},
  };
  for (const auto& parts : expected) EXPECT_EQ(CountLines(parts), 1) << parts.back() << "\n" << AllLines();

  GameObject* root = Template::Instantiate(data);
  EXPECT_EQ(root->layer(), 0);
  EXPECT_EQ(root->transform()->localScale(), engine::Vector3::One());
  // Only Label is built; the string in the child list leaves no placeholder object.
  EXPECT_EQ(root->transform()->childCount(), 1);
  const auto* probe = root->GetComponent<TemplateProbe>();
  EXPECT_EQ(probe->count, 0);
  EXPECT_EQ(probe->mood, templatetest::ProbeMood::Calm);
  const auto* label = root->transform()->Find("Label")->gameObject()->GetComponent<engine::UI::Text>();
  // 12.5 is neither rounded nor cut to 12: the size stays at its default, while the valid "text"
  // beside it is still applied.
  EXPECT_EQ(label->fontSize(), 14);
  EXPECT_EQ(label->text(), "kept");
}

TEST_F(TemplateParseTest, APathThatNamesNoObjectIsLoggedWhenRead) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "children": [{"name": "Bar", "rect": {}, "components": [{"type": "Slider", "fillRect": "Bar/Nope"}]}]
  })",
                                            "Paths");
  // Paths start below the root, so 'Bar/Nope' looks for Nope under Bar. The objects are all known
  // from the text, which lets Parse report this before anything is instantiated.
  EXPECT_EQ(data.problemCount(), 1);
  EXPECT_EQ(CountLines({"Template 'Paths'", "object 'Root/Bar'", "no object at the path 'Bar/Nope'"}), 1)
      << AllLines();
  GameObject* root = Template::Instantiate(data);
  EXPECT_EQ(root->transform()->Find("Bar")->gameObject()->GetComponent<engine::UI::Slider>()->fillRect(),
            nullptr);
}

// The counterpart of a path that names nothing: 'Plain' exists, so reading finds no problem, and
// the missing Image only shows when the reference is resolved on built objects. Three
// instantiations must still give one line, and the other fields are applied each time.
TEST_F(TemplateParseTest, AMissingComponentAtAPathIsReportedOncePerTemplate) {
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "components": [{"type": "TemplateProbe", "picture": "Plain", "count": 1}],
    "children": [{"name": "Plain"}]})",
                                            "Once");
  EXPECT_EQ(data.problemCount(), 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* root = Template::Instantiate(data);
    EXPECT_FALSE(root->GetComponent<TemplateProbe>()->picture);
    EXPECT_EQ(root->GetComponent<TemplateProbe>()->count, 1);
  }
  EXPECT_EQ(
      CountLines({"Template 'Once'", "object 'Root'", "the object at 'Plain' has no engine::UI::Image"}), 1)
      << AllLines();
}

TEST_F(TemplateParseTest, FieldsAreAppliedInTheOrderTheirTypeRegisteredThem) {
  const TemplateData data = Template::Parse(
      R"({"name": "Root", "components": [{"type": "TemplateProbe", "alpha": 1, "zulu": 2}]})", "Order");
  GameObject* root = Template::Instantiate(data);
  // "alpha" comes first both in the text and alphabetically, so getting "zulu" first can only come
  // from the order in RegisterProbe.
  EXPECT_EQ(root->GetComponent<TemplateProbe>()->applied, (std::vector<std::string>{"zulu", "alpha"}));
}

TEST_F(TemplateParseTest, ASliderTakesItsRangeBeforeItsValue) {
  // The value is written ahead of its limits on purpose. 80 must read back unchanged, which
  // requires that it is applied against the range 50 to 200 and not against the slider's initial
  // one.
  const TemplateData data = Template::Parse(
      R"({"name": "Bar", "rect": {}, "components": [{"type": "Slider", "value": 80, "minValue": 50, "maxValue": 200}]})",
      "Range");
  const auto* slider = Template::Instantiate(data)->GetComponent<engine::UI::Slider>();
  EXPECT_FLOAT_EQ(slider->minValue(), 50);
  EXPECT_FLOAT_EQ(slider->maxValue(), 200);
  EXPECT_FLOAT_EQ(slider->value(), 80);
}

TEST_F(TemplateParseTest, CommentsAreAllowed) {
  const TemplateData data = Template::Parse(R"({
    // the popup's root
    "name": "Root" /* named for the station */ })",
                                            "Comments");
  ASSERT_TRUE(data.valid()) << data.error();
  EXPECT_EQ(data.root().name, "Root");
}

TEST_F(TemplateParseTest, ObjectsKeepTreeOrderAndFullPaths) {
  const TemplateData data = Template::Parse(R"({
    "name": "R", "children": [{"name": "A", "children": [{"name": "A1"}, {"name": "A2"}]}, {"name": "B"}]})",
                                            "Order");
  std::vector<std::string> paths;
  std::vector<int> parents;
  for (const auto& node : data.nodes()) {
    paths.push_back(node.path);
    parents.push_back(node.parent);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"R", "R/A", "R/A/A1", "R/A/A2", "R/B"}));
  // Parents are indices into nodes(), with -1 for the root. Objects are listed depth first, so A1
  // and A2 point to 1 (R/A), while B, at index 4 after A's whole subtree, points back to 0.
  EXPECT_EQ(parents, (std::vector<int>{-1, 0, 1, 1, 0}));
}

}  // namespace

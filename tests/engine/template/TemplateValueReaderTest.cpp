// The JSON forms of field values: colours, vectors, enums by member name,
// whole numbers, curves, offsets, colour blocks and asset references.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/template/EngineTemplateEnums.h"
#include "engine/template/TemplateParseContext.h"
#include "engine/template/TemplateValue.h"
#include "engine/template/TemplateValueReader.h"

namespace {

using engine::Color;
using engine::TemplateValueReader;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

::testing::AssertionResult ColorNear(Color actual, Color expected) {
  // Channels such as 0x33 / 255 may differ in the last bit depending on how the reader computes
  // them, so each is compared within a tolerance instead of with ==.
  const float e = 1e-6f;
  if (std::abs(actual.r - expected.r) < e && std::abs(actual.g - expected.g) < e &&
      std::abs(actual.b - expected.b) < e && std::abs(actual.a - expected.a) < e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

TEST(TemplateValueReaderTest, ColoursAreHexTextOrChannelLists) {
  struct Case {
    const char* json;
    bool ok;
    Color expected;
  };
  // Hex text has six or eight digits in either case, with an optional '#'. Without the last pair
  // alpha is 1; with it, 80 means 128 / 255, about 0.5. Lists hold three or four numbers that are
  // used as they are, not divided by 255. Other digit counts, colour names and text inside a list
  // are refused.
  const std::vector<Case> cases = {
      {R"("FF0000")", true, {1, 0, 0, 1}},
      {R"("00ff0080")", true, {0, 1, 0, 128 / 255.0f}},
      {R"("#336699")", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
      {R"("#FFFFFF00")", true, {1, 1, 1, 0}},
      {"[0.5, 0.25, 1]", true, {0.5f, 0.25f, 1, 1}},
      {"[0, 0, 0, 0.5]", true, {0, 0, 0, 0.5f}},
      {R"("FF00")", false, {}},
      {R"("GG0000")", false, {}},
      {R"("FF0000FF00")", false, {}},
      {R"("red")", false, {}},
      {"16711680", false, {}},
      {"[1, 0]", false, {}},
      {R"(["1", 0, 0])", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // No case yields 9 in a channel, so finding all four still there after a refusal proves that
    // the reader left the output alone.
    Color out{9, 9, 9, 9};
    std::string error;
    EXPECT_EQ(TemplateValueReader::ReadColor(json::parse(c.json), out, error), c.ok);
    if (c.ok) {
      EXPECT_TRUE(ColorNear(out, c.expected));
    } else {
      EXPECT_NE(error.find("colour"), std::string::npos) << error;
      EXPECT_EQ(out, (Color{9, 9, 9, 9}));
    }
  }
}

TEST(TemplateValueReaderTest, VectorsAreListsOfTwoOrThreeNumbers) {
  struct Case {
    const char* json;
    bool ok2;
    Vector2 v2;
    bool ok3;
    Vector3 v3;
  };
  // A pair is valid for both types, with z becoming 0 for Vector3. Three numbers are refused for
  // Vector2 rather than cut to two, and one wrong element refuses the whole list.
  const std::vector<Case> cases = {
      {"[1, 2]", true, {1, 2}, true, {1, 2, 0}},
      {"[-1.5, 0.25]", true, {-1.5f, 0.25f}, true, {-1.5f, 0.25f, 0}},
      {"[1, 2, 3]", false, {}, true, {1, 2, 3}},
      {"[1]", false, {}, false, {}},
      {"[1, 2, 3, 4]", false, {}, false, {}},
      {R"([1, "2"])", false, {}, false, {}},
      {R"("1, 2")", false, {}, false, {}},
      {"null", false, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const json j = json::parse(c.json);
    Vector2 v2;
    Vector3 v3;
    std::string error;
    EXPECT_EQ(TemplateValueReader::ReadVector2(j, v2, error), c.ok2);
    if (c.ok2) {
      EXPECT_EQ(v2, c.v2);
    }
    EXPECT_EQ(TemplateValueReader::ReadVector3(j, v3, error), c.ok3);
    if (c.ok3) {
      EXPECT_EQ(v3, c.v3);
    }
  }
  // Scales leave a missing z at 1.
  Vector3 scale;
  std::string error;
  // The last argument is the z used when the list has only two numbers. The calls above leave it
  // out and get 0, which would flatten a scale.
  ASSERT_TRUE(TemplateValueReader::ReadVector3(json::parse("[2, 3]"), scale, error, 1));
  EXPECT_EQ(scale, (Vector3{2, 3, 1}));
}

TEST(TemplateValueReaderTest, EnumsAreWrittenByMemberName) {
  const std::string name = "Enums";
  // The context needs a node list, but an empty one is enough here because enum names refer to no
  // objects. It is declared before the context so that it outlives it.
  const std::vector<engine::TemplateNode> nodes;
  engine::TemplateParseContext context(name, nodes);
  struct Case {
    const char* json;
    bool ok;
    engine::TextAnchor expected;
    const char* error;
  };
  // Names match by exact case, so "middlecenter" is refused. The error lists the members: the
  // first refused case checks how that list begins and the second how it ends. Numbers are not
  // taken in place of names.
  const std::vector<Case> cases = {
      {R"("MiddleCenter")", true, engine::TextAnchor::MiddleCenter, ""},
      {R"("LowerRight")", true, engine::TextAnchor::LowerRight, ""},
      {R"("UpperLeft")", true, engine::TextAnchor::UpperLeft, ""},
      {R"("middlecenter")",
       false,
       {},
       "unknown member 'middlecenter' of engine::TextAnchor (UpperLeft, UpperCenter"},
      {R"("Centre")", false, {}, "LowerRight)"},
      {"4", false, {}, "expected a member name of engine::TextAnchor, found 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // UpperRight is not expected by any case, so a match below means that Parse really wrote the
    // value.
    engine::TextAnchor out = engine::TextAnchor::UpperRight;
    std::string error;
    EXPECT_EQ(engine::TemplateValue<engine::TextAnchor>::Parse(json::parse(c.json), context, out, error),
              c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.expected);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  // A second enum, nested in a class, goes through the same TemplateValue path to show that the
  // lookup is not tied to TextAnchor.
  engine::UI::Image::Type type{};
  std::string error;
  ASSERT_TRUE(engine::TemplateValue<engine::UI::Image::Type>::Parse(json::parse(R"("Filled")"), context, type,
                                                                    error));
  EXPECT_EQ(type, engine::UI::Image::Type::Filled);
}

TEST(TemplateValueReaderTest, WholeNumbersMustBeWholeAndFitTheirType) {
  const std::string name = "Numbers";
  const std::vector<engine::TemplateNode> nodes;
  engine::TemplateParseContext context(name, nodes);
  struct Case {
    const char* json;
    bool okInt;
    int asInt;
    bool okUnsigned;
  };
  // Being whole is judged by value, not spelling: 3.0 is accepted and 3.5 is not. 3000000000 is
  // above the int maximum of 2147483647 but below the 32-bit unsigned maximum of 4294967295, so
  // only the unsigned read takes it; -7 is the reverse. 1e30 is whole but fits neither. Text and
  // booleans are never converted.
  const std::vector<Case> cases = {
      {"3", true, 3, true},        {"3.0", true, 3, true},         {"-7", true, -7, false},
      {"3.5", false, 0, false},    {"3000000000", false, 0, true}, {"1e30", false, 0, false},
      {R"("3")", false, 0, false}, {"true", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const json j = json::parse(c.json);
    int i = 0;
    std::uint32_t u = 0;
    std::string error;
    EXPECT_EQ(engine::TemplateValue<int>::Parse(j, context, i, error), c.okInt) << error;
    if (c.okInt) {
      EXPECT_EQ(i, c.asInt);
    }
    // The same JSON is read again as unsigned, and here only acceptance is checked, not the number
    // stored.
    EXPECT_EQ(engine::TemplateValue<std::uint32_t>::Parse(j, context, u, error), c.okUnsigned) << error;
  }
}

TEST(TemplateValueReaderTest, CurvesAreKeyListsWithTangents) {
  engine::AnimationCurve curve;
  std::string error;
  // A key is [time, value, in tangent, out tangent], so the first one leaves time 0 with slope 2
  // and the second arrives at time 1 with slope 2.
  ASSERT_TRUE(TemplateValueReader::ReadCurve(json::parse("[[0, 0, 0, 2], [1, 1, 2, 0]]"), curve, error))
      << error;
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[0], (engine::Keyframe{0, 0, 0, 2}));
  EXPECT_EQ(curve.keys()[1], (engine::Keyframe{1, 1, 2, 0}));
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);

  // Keys of two numbers get 0 for both tangents. The curve still holds two keys from the read
  // before, so a length of 2 shows that reading replaces the keys instead of adding to them.
  ASSERT_TRUE(TemplateValueReader::ReadCurve(json::parse("[[1, 5], [0, 2]]"), curve, error)) << error;
  ASSERT_EQ(curve.length(), 2);
  EXPECT_EQ(curve.keys()[0], (engine::Keyframe{0, 2, 0, 0}));  // kept in time order

  // JSON has no number for infinity, so infinite tangents are written as text, with the sign in
  // front.
  ASSERT_TRUE(TemplateValueReader::ReadCurve(
      json::parse(R"([[0, 0, 0, "Infinity"], [1, 1, "-Infinity", 0]])"), curve, error));
  EXPECT_TRUE(std::isinf(curve.keys()[0].outTangent));
  EXPECT_LT(curve.keys()[1].inTangent, 0);

  // An empty list is a valid curve without keys, not an error, and it clears what the curve held.
  ASSERT_TRUE(TemplateValueReader::ReadCurve(json::parse("[]"), curve, error));
  EXPECT_TRUE(curve.empty());

  // In turn: text instead of a list, a key with a time but no value, a key with only one tangent
  // (they come as a pair or not at all), tangent text other than an infinity, and a flat list
  // whose elements are not keys.
  for (const char* bad : {R"("linear")", "[[0]]", "[[0, 0, 1]]", "[[0, 0, 0, \"steep\"]]", "[0, 1]"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(TemplateValueReader::ReadCurve(json::parse(bad), curve, error));
    EXPECT_NE(error.find("expected a curve"), std::string::npos) << error;
  }
}

TEST(TemplateValueReaderTest, PaddingIsAListOrNamedSides) {
  engine::UI::RectOffset padding;
  std::string error;
  ASSERT_TRUE(TemplateValueReader::ReadRectOffset(json::parse("[1, 2, 3, 4]"), padding, error));
  EXPECT_EQ(padding, (engine::UI::RectOffset{1, 2, 3, 4}));
  // Cleared so that the zeros expected for the unnamed sides cannot be confused with the 2 and 4
  // of the previous read. The result also shows that left is first and top third in the list form.
  padding = {};
  ASSERT_TRUE(TemplateValueReader::ReadRectOffset(json::parse(R"({"left": 5, "top": 6})"), padding, error));
  EXPECT_EQ(padding, (engine::UI::RectOffset{5, 0, 6, 0}));
  // An unknown side refuses the whole value, and the list form needs all four numbers; nothing is
  // filled in for a missing one.
  EXPECT_FALSE(TemplateValueReader::ReadRectOffset(json::parse(R"({"inner": 5})"), padding, error));
  EXPECT_FALSE(TemplateValueReader::ReadRectOffset(json::parse("[1, 2, 3]"), padding, error));
}

TEST(TemplateValueReaderTest, AColourBlockChangesOnlyTheStatesItNames) {
  engine::UI::ColorBlock block;
  std::string error;
  ASSERT_TRUE(TemplateValueReader::ReadColorBlock(
      json::parse(R"({"pressedColor": "FF0000", "colorMultiplier": 2})"), block, error))
      << error;
  EXPECT_EQ(block.pressedColor, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(block.colorMultiplier, 2);
  // States the JSON does not name are compared with a freshly constructed block, so this keeps
  // holding if the default colours change.
  EXPECT_EQ(block.normalColor, engine::UI::ColorBlock{}.normalColor);
  EXPECT_EQ(block.disabledColor, engine::UI::ColorBlock{}.disabledColor);

  // Unlike an unknown field of a component, which is skipped while the rest is applied, an unknown
  // member here refuses the whole block, and the caller's block must come out equal to this copy.
  const engine::UI::ColorBlock before = block;
  EXPECT_FALSE(TemplateValueReader::ReadColorBlock(
      json::parse(R"({"pressedColor": "FF0000", "hover": "00FF00"})"), block, error));
  EXPECT_NE(error.find("unknown member 'hover'"), std::string::npos) << error;
  EXPECT_EQ(block, before);
}

TEST(TemplateValueReaderTest, AssetReferencesAreObjectsOrBundleSlashAssetText) {
  struct Case {
    const char* json;
    bool ok;
    engine::TemplateAssetRef expected;
  };
  // Text needs a slash with something on both sides; an object needs both members as text. null is
  // a successful read with empty names and the third member set, which lets a caller tell "no
  // asset" from a value that could not be read.
  const std::vector<Case> cases = {
      {R"("ui/panel")", true, {"ui", "panel", false}},
      {R"({"bundle": "font", "asset": "ZCOOLKuaiLe-Regular"})", true, {"font", "ZCOOLKuaiLe-Regular", false}},
      {"null", true, {"", "", true}},
      {R"("panel")", false, {}},
      {R"("/panel")", false, {}},
      {R"("ui/")", false, {}},
      {R"({"bundle": "ui"})", false, {}},
      {R"({"bundle": "ui", "asset": 3})", false, {}},
      {"7", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    engine::TemplateAssetRef ref;
    std::string error;
    EXPECT_EQ(TemplateValueReader::ReadAssetRef(json::parse(c.json), ref, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(ref, c.expected);
    } else {
      EXPECT_NE(error.find("expected an asset"), std::string::npos) << error;
    }
  }
}

}  // namespace

// Sprite sidecars: pivot and pixels per unit of a picture, defaults where the
// sidecar is absent or a field is unusable, with a warning naming the sidecar.

#include "engine/assets/SpriteInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using engine::AssetBundle;
using engine::LogType;
using engine::SpriteInfo;
using engine::Vector2;

class SpriteInfoTest : public bundletest::BundleTest {};

// The pivot a picture has when its sidecar gives no usable one.
const Vector2 kCentre{0.5f, 0.5f};

// A sidecar text, the values expected from it and a piece of the expected warning.
struct ParseCase {
  const char* label;
  const char* json;
  Vector2 pivot;
  float pixelsPerUnit;
  const char* warningPart;  // nullptr: no warning
};

// Fields fall back one by one: a pivot of [1.5, -0.1] becomes the centre while the 20 pixels per
// unit beside it is kept. The pivot range includes both ends, so [1, 0] is accepted, whereas
// pixels per unit must be a number above zero.
TEST_F(SpriteInfoTest, ParsesFieldsAndKeepsDefaultsForWhatIsMissingOrUnusable) {
  const std::vector<ParseCase> cases = {
      {"both fields", R"({"pivot": [0.25, 0], "pixelsPerUnit": 64})", {0.25f, 0}, 64, nullptr},
      {"edges of the range", R"({"pivot": [1, 0]})", {1, 0}, 100, nullptr},
      {"empty object", "{}", kCentre, 100, nullptr},
      {"unknown field ignored", R"({"border": [1, 2, 3, 4], "pixelsPerUnit": 32.5})", kCentre, 32.5f,
       nullptr},
      {"not JSON", "pivot = 0.5", kCentre, 100, "not valid JSON"},
      {"empty text", "", kCentre, 100, "not valid JSON"},
      {"an array", "[0.5, 0.5]", kCentre, 100, "not a JSON object"},
      {"pivot with one number", R"({"pivot": [0.5], "pixelsPerUnit": 50})", kCentre, 50, "\"pivot\""},
      {"pivot of texts", R"({"pivot": ["0", "1"]})", kCentre, 100, "\"pivot\""},
      {"pivot as object", R"({"pivot": {"x": 0, "y": 0}})", kCentre, 100, "\"pivot\""},
      {"pivot out of range", R"({"pivot": [1.5, -0.1], "pixelsPerUnit": 20})", kCentre, 20, "outside 0..1"},
      {"zero pixels per unit", R"({"pivot": [0, 1], "pixelsPerUnit": 0})", {0, 1}, 100, "\"pixelsPerUnit\""},
      {"negative pixels per unit", R"({"pixelsPerUnit": -8})", kCentre, 100, "\"pixelsPerUnit\""},
      {"pixels per unit as text", R"({"pixelsPerUnit": "64"})", kCentre, 100, "\"pixelsPerUnit\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::size_t warningsBefore = CountLines(LogType::Warning);
    // The second argument is just the name to use in warnings; no such file exists here.
    const auto info = SpriteInfo::Parse(c.json, "plate/stage_1.sprite.json");
    EXPECT_EQ(info.pivot, c.pivot);
    EXPECT_EQ(info.pixelsPerUnit, c.pixelsPerUnit);
    if (c.warningPart) {
      // The count matters because Logged searches the lines of earlier cases too, and several of
      // those share this sidecar name and text.
      EXPECT_EQ(CountLines(LogType::Warning), warningsBefore + 1) << AllLines();
      EXPECT_TRUE(Logged(LogType::Warning, {"plate/stage_1.sprite.json", c.warningPart})) << AllLines();
    } else {
      EXPECT_EQ(CountLines(LogType::Warning), warningsBefore) << AllLines();
    }
  }
}

TEST_F(SpriteInfoTest, APictureTakesItsSidecarFromTheSameFolderOfTheBundle) {
  // frame_S.sprite.json lies at the top of the bundle while its picture is in frames/. Matching by
  // name alone would wrongly give frame_S 10 pixels per unit.
  const auto path =
      MakeBundle("plate", {{"stage_1.png", "one"},
                           {"stage_1.sprite.json", R"({"pivot": [0.5, 0], "pixelsPerUnit": 64})"},
                           {"stage_2.png", "two"},
                           {"frames/frame_S.png", "S"},
                           {"frame_S.sprite.json", R"({"pixelsPerUnit": 10})"}});
  const auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_NE(bundle, nullptr);

  const auto withSidecar = bundle->LoadAsset("stage_1");
  ASSERT_TRUE(withSidecar.has_value());
  EXPECT_EQ(withSidecar->Sprite(), (SpriteInfo{{0.5f, 0}, 64}));

  const auto without = bundle->LoadAsset("stage_2");
  ASSERT_TRUE(without.has_value());
  // A picture without a sidecar gets the same values as a default SpriteInfo.
  EXPECT_EQ(without->Sprite(), SpriteInfo{});

  // The sidecar beside it is in another folder, so it is not this picture's.
  const auto elsewhere = bundle->LoadAsset("frame_S");
  ASSERT_TRUE(elsewhere.has_value());
  EXPECT_EQ(elsewhere->Sprite(), SpriteInfo{});
}

TEST_F(SpriteInfoTest, ABadOrDamagedSidecarGivesDefaultsAndAWarningNamingIt) {
  const auto path = BundlePath("catsprite");
  // Made with the raw zip helper because it stores entries uncompressed, so the sidecar's text can
  // be found in the file and damaged.
  bundletest::WriteRawZip(path, {{"Bad.png", "bad"},
                                 {"Bad.sprite.json", "{pivot: oops"},
                                 {"Broken.png", "broken"},
                                 {"Broken.sprite.json", R"({"pivot": [0.1, 0.9], "pixelsPerUnit": 77})"}});
  // The marker is 19 characters long, so byte 9, the "r" of "pixelsPerUnit", becomes "(". The text
  // is still valid JSON with a usable pivot, which leaves the checksum as the one sign of damage.
  bundletest::CorruptFirst(path, R"("pixelsPerUnit": 77)");
  const auto bundle = AssetBundle::LoadFromFile(path);
  // Opening succeeds although one entry is damaged; the damage comes to light when the asset is
  // loaded.
  ASSERT_NE(bundle, nullptr);

  const auto bad = bundle->LoadAsset("Bad");
  ASSERT_TRUE(bad.has_value());
  EXPECT_EQ(bad->Sprite(), SpriteInfo{});
  EXPECT_EQ(bad->Text(), "bad");
  EXPECT_TRUE(Logged(LogType::Warning, {"catsprite/Bad.sprite.json", "not valid JSON"})) << AllLines();

  const auto broken = bundle->LoadAsset("Broken");
  ASSERT_TRUE(broken.has_value()) << "a damaged sidecar does not cost the picture";
  // Not even the undamaged pivot [0.1, 0.9] is taken: a sidecar that fails its checksum is dropped
  // whole.
  EXPECT_EQ(broken->Sprite(), SpriteInfo{});
  EXPECT_TRUE(Logged(LogType::Warning, {"catsprite/Broken.sprite.json", "damaged"})) << AllLines();
}

}  // namespace

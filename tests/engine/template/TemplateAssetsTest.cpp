// Sprites, fonts and templates named by templates: resolved through the
// installed resolver (or one given to Instantiate), and by default read from
// the built bundles with their sprite sidecars, each asset once.

#include <gtest/gtest.h>

#include <filesystem>

#include "TemplateTestSupport.h"
#include "engine/template/BundleTemplateAssets.h"
#include "engine/ui/Text.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Template;
using engine::TemplateData;
using templatetest::TemplateProbe;

// The first fixture inherits an installed fake resolver, `assets`, whose maps are keyed
// "bundle/asset" and whose `asked` list records the lookups. Its tests fill the maps, parse JSON,
// instantiate it and compare the pointers held by the components with those in the maps. The
// second fixture writes a real bundle in its constructor and asks a BundleTemplateAssets for
// assets directly, hands it to Template::Load, or goes through the default resolver. Failed
// lookups show up as null or empty results plus log lines, and the tests count those lines to tell
// a remembered failure from a repeated one.
class TemplateAssetsTest : public templatetest::TemplateTest {};

TEST_F(TemplateAssetsTest, SpritesAreResolvedByBundleAndAssetInEitherForm) {
  // The object form {"bundle": "ui", "asset": "panel"} and the string form "cat/icon" both end up
  // as a key of this shape.
  assets.sprites["ui/panel"] = templatetest::MakeSprite("panel");
  assets.sprites["cat/icon"] = templatetest::MakeSprite("icon");
  const TemplateData data = Template::Parse(R"({
    "name": "Root", "rect": {},
    "components": [{"type": "Image", "sprite": {"bundle": "ui", "asset": "panel"}},
                   {"type": "TemplateProbe", "icon": "cat/icon"}]})",
                                            "Sprites");
  // Parsing resolves nothing: assets are looked up when a copy is built.
  EXPECT_TRUE(assets.asked.empty());
  GameObject* root = Template::Instantiate(data);
  EXPECT_EQ(root->GetComponent<engine::UI::Image>()->sprite(), assets.sprites["ui/panel"]);
  EXPECT_EQ(root->GetComponent<TemplateProbe>()->icon, assets.sprites["cat/icon"]);
  // Lookups follow the order of the components array, and one copy asks once for each sprite it
  // names.
  EXPECT_EQ(assets.asked, (std::vector<std::string>{"sprite ui/panel", "sprite cat/icon"}));
}

TEST_F(TemplateAssetsTest, AMissingSpriteIsReportedOnceAndKeepsItsPlaceInAList) {
  assets.sprites["cat/a"] = templatetest::MakeSprite("a");
  assets.sprites["cat/b"] = templatetest::MakeSprite("b");
  const TemplateData data = Template::Parse(
      R"({"name": "Walker", "components": [{"type": "TemplateProbe", "frames": ["cat/a", "cat/gone", "cat/b"]}]})",
      "Frames");
  // Two copies come from the same parsed data, so the single log line expected below also proves
  // that the second copy does not repeat the report.
  for (int i = 0; i < 2; ++i) {
    const auto* probe = Template::Instantiate(data)->GetComponent<TemplateProbe>();
    // The size is asserted first because the indexing below would be out of bounds on a shorter
    // list. The missing sprite leaves a null at index 1, so "cat/b" stays at index 2 and the
    // frames after a gap keep their timing positions.
    ASSERT_EQ(probe->frames.size(), 3u);
    EXPECT_EQ(probe->frames[0], assets.sprites["cat/a"]);
    EXPECT_EQ(probe->frames[1], nullptr);
    EXPECT_EQ(probe->frames[2], assets.sprites["cat/b"]);
  }
  EXPECT_EQ(CountLines({"Template 'Frames'", "object 'Walker'", "the sprite cat/gone is missing"}), 1)
      << AllLines();
}

TEST_F(TemplateAssetsTest, FontsAreResolvedThroughTheResolver) {
  // The font is read from the machine's own files, so the test is skipped rather than failed where
  // that file does not exist.
  if (!std::filesystem::exists(templatetest::kFontPath)) GTEST_SKIP() << "no system font";
  assets.fonts["font/Main"] = engine::Font::FromFile(templatetest::kFontPath);
  const TemplateData data = Template::Parse(
      R"({"name": "Label", "rect": {}, "components": [{"type": "Text", "font": "font/Main", "text": "猫"}]})",
      "Fonts");
  const auto* text = Template::Instantiate(data)->GetComponent<engine::UI::Text>();
  // Pointer equality shows that the component holds the resolver's own font and not a second load
  // of the same file.
  EXPECT_EQ(text->font(), assets.fonts["font/Main"]);
}

TEST_F(TemplateAssetsTest, AResolverGivenToInstantiateIsUsedInsteadOfTheInstalledOne) {
  templatetest::FakeAssets other;
  other.sprites["ui/panel"] = templatetest::MakeSprite("other panel");
  const TemplateData data = Template::Parse(
      R"({"name": "Root", "rect": {}, "components": [{"type": "Image", "sprite": "ui/panel"}]})", "X");
  // The resolver is the third argument, so a null parent has to be passed before it.
  GameObject* root = Template::Instantiate(data, nullptr, other);
  EXPECT_EQ(root->GetComponent<engine::UI::Image>()->sprite(), other.sprites["ui/panel"]);
  // The installed resolver is not consulted at all, not even as a first try or a fallback.
  EXPECT_TRUE(assets.asked.empty());
}

// The default resolver, on bundles made for the test.
class BundleTemplateAssetsTest : public bundletest::BundleTest {
 protected:
  // Members are initialised before this body runs, so the bundle is written after the resolver was
  // constructed, and can be found only because the resolver looks when an asset is asked for. An
  // asset's name drops folder and extension: popups/Popup.json is asked for as "ui/Popup". The
  // sidecar is matched by name, panel.sprite.json to panel.png, and plain.png has none.
  BundleTemplateAssetsTest() {
    MakeBundle("ui", {{"panel.png", PngBytes(4, 2, {10, 200, 30, 255})},
                      {"panel.sprite.json", R"({"pivot": [0, 1], "pixelsPerUnit": 50})"},
                      {"plain.png", PngBytes(3, 3, {0, 0, 0, 255})},
                      {"popups/Popup.json", kPopup},
                      {"notes.txt", "not a template"}});
  }

  // Encodes a single-colour picture by saving it and reading the file back. Each call overwrites
  // the same scratch file, so the bytes are copied out before returning. The product is computed
  // as int, which suits the tiny sizes used here: 4 by 2 gives 8 pixels.
  std::string PngBytes(int width, int height, engine::Color32 color) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width * height), color);
    const auto file = folder_.Path() / "picture.png";
    EXPECT_TRUE(engine::Image::FromPixels(width, height, pixels, "picture")->SavePng(file));
    return bundletest::ReadBytes(file);
  }
  // Counts lines, not occurrences: a line that holds the text twice still adds one.
  int LinesWith(const std::string& text) const {
    int n = 0;
    for (const auto& line : console_.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  static constexpr const char* kPopup = R"({"name": "Popup", "rect": {}, "components": [{"type": "Image"}]})";
  // Declared before the resolver, so the engine is constructed first and destroyed last.
  engine::Engine engine{test::HeadlessConfig()};
  engine::BundleTemplateAssets assets;
};

TEST_F(BundleTemplateAssetsTest, ASpriteIsTheWholePictureWithItsSidecarSettings) {
  const auto sprite = assets.Sprite("ui", "panel");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), (engine::RectInt{0, 0, 4, 2}));
  EXPECT_EQ(sprite->pivot(), (engine::Vector2{0, 1}));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
  // (3, 1) is the far corner of the 4 by 2 picture. All its pixels are alike, so this checks size
  // and colour, not orientation.
  EXPECT_EQ(sprite->image()->GetPixel(3, 1), (engine::Color32{10, 200, 30, 255}));
  // Without a sidecar: the centre and 100 pixels per unit.
  const auto plain = assets.Sprite("ui", "plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100);
}

TEST_F(BundleTemplateAssetsTest, AssetsAreLoadedOnceAndFailuresAreRememberedToo) {
  EXPECT_EQ(assets.Sprite("ui", "panel"), assets.Sprite("ui", "panel"));
  EXPECT_EQ(assets.Sprite("ui", "nothing"), nullptr);
  EXPECT_EQ(assets.Sprite("ui", "nothing"), nullptr);
  // Two requests for the same missing asset leave one line, because the second is answered from
  // the remembered failure.
  EXPECT_EQ(LinesWith("nothing"), 1) << AllLines();
  // A missing bundle is remembered as a whole: "panel" and "other" are different assets, yet only
  // one line names the bundle.
  EXPECT_EQ(assets.Sprite("nobundle", "panel"), nullptr);
  EXPECT_EQ(assets.Sprite("nobundle", "other"), nullptr);
  EXPECT_EQ(LinesWith("nobundle"), 1) << AllLines();
}

TEST_F(BundleTemplateAssetsTest, AssetsOfTheWrongKindAreRefused) {
  // The asset exists under this name, but its kind does not fit the call, so the result is null
  // and the warning gives the full bundle/asset name.
  EXPECT_EQ(assets.Sprite("ui", "Popup"), nullptr);
  EXPECT_TRUE(Logged(LogType::Warning, {"ui/Popup", "not a picture"})) << AllLines();
  EXPECT_EQ(assets.Font("ui", "panel"), nullptr);
  EXPECT_TRUE(Logged(LogType::Warning, {"ui/panel", "not a font"})) << AllLines();
  // Json returns an optional value, so a refusal is an empty result here rather than a null
  // pointer.
  EXPECT_FALSE(assets.Json("ui", "notes").has_value());
  EXPECT_TRUE(Logged(LogType::Warning, {"ui/notes", "not JSON"})) << AllLines();
}

TEST_F(BundleTemplateAssetsTest, FontsComeFromFontFiles) {
  if (!std::filesystem::exists(templatetest::kFontPath)) GTEST_SKIP() << "no system font";
  // This bundle is written only after the skip above, since its source file may be absent. The
  // file is stored as "Main.ttc" and asked for as "Main".
  engine::BundleWriter writer;
  ASSERT_TRUE(writer.AddFile("Main.ttc", templatetest::kFontPath));
  ASSERT_TRUE(writer.Write(BundlePath("font")));
  const auto font = assets.Font("font", "Main");
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->LineHeight(20), 0);
  EXPECT_EQ(assets.Font("font", "Main"), font);
}

TEST_F(BundleTemplateAssetsTest, TemplatesLoadFromBundlesAndFiles) {
  const TemplateData fromBundle = Template::Load("ui/Popup", assets);
  ASSERT_TRUE(fromBundle.valid()) << fromBundle.error();
  EXPECT_EQ(fromBundle.name(), "Popup");
  EXPECT_EQ(fromBundle.root().name, "Popup");

  // File and root are named differently to separate two values: name() comes from the file name
  // without its extension, root().name from the JSON.
  const auto file = folder_.Write("templates/Badge.json", R"({"name": "BadgeRoot"})");
  const TemplateData fromFile = Template::Load(file.string(), assets);
  ASSERT_TRUE(fromFile.valid()) << fromFile.error();
  EXPECT_EQ(fromFile.name(), "Badge");
  EXPECT_EQ(fromFile.root().name, "BadgeRoot");

  struct Case {
    std::string source;
    std::string reason;
  };
  // The bare "Popup" fails even though the "ui" bundle holds such an asset, because bundles are
  // not searched for a name without a slash. A missing asset and a missing bundle give the same
  // wording.
  const std::vector<Case> failures = {
      {"ui/Nope", "there is no template ui/Nope"},
      {"nobundle/Popup", "there is no template nobundle/Popup"},
      {"Popup", "name a template as bundle/asset"},
      {(folder_.Path() / "missing.json").string(), "there is no template file"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.source);
    const TemplateData data = Template::Load(c.source, assets);
    EXPECT_FALSE(data.valid());
    EXPECT_NE(data.error().find(c.reason), std::string::npos) << data.error();
  }
}

TEST_F(BundleTemplateAssetsTest, TheDefaultResolverReadsTheBundlesOfTheContentFolder) {
  // Null selects the default resolver, so the fixture's own `assets` member plays no part in this
  // test.
  engine::Template::SetAssets(nullptr);
  const TemplateData data = Template::Parse(
      R"({"name": "Root", "rect": {}, "components": [{"type": "Image", "sprite": "ui/panel"}]})", "Default");
  GameObject* root = Template::Instantiate(data);
  const auto& sprite = root->GetComponent<engine::UI::Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), (engine::RectInt{0, 0, 4, 2}));
}

}  // namespace

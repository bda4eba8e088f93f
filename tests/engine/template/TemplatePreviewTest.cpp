// The preview: one template drawn alone into a PNG, interface templates under
// a canvas scaled from the 1080 x 1920 reference, world templates framed by
// the camera; unreadable templates and missing assets fail with the reason.

#include "engine/template/TemplatePreview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TemplateTestSupport.h"
#include "engine/core/World.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Color32;
using engine::TemplatePreview;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

class TemplatePreviewTest : public templatetest::TemplateTest {
 protected:
  // Runs the preview of a template text written to a file; the picture is read back.
  std::shared_ptr<engine::Image> Preview(const std::string& json, int width, int height) {
    TemplatePreview::Request request;
    request.source = folder.Write("Preview.json", json).string();
    request.screenshot = picture;
    request.width = width;
    request.height = height;
    std::string error;
    ok = TemplatePreview::Run(engine, request, assets, error);
    lastError = error;
    if (!ok) return nullptr;
    return engine::Image::FromFile(picture);
  }
  bool Shows(const engine::Image& image, int x, int y, Color32 c) const { return image.GetPixel(x, y) == c; }

  catmerge_test::TempFolder folder{"preview"};
  std::filesystem::path picture = folder.Path() / "out.png";
  bool ok = false;
  std::string lastError;
};

TEST_F(TemplatePreviewTest, AnInterfaceTemplateIsLaidOutAgainstTheReferenceResolution) {
  // Half the reference size, centred: on a 270 x 480 picture (a quarter of the reference) it covers the
  // middle 135 x 240 pixels, x 67.5..202.5 and y 120..360.
  const auto image = Preview(R"({
    "name": "Popup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [{"name": "Block", "rect": {"sizeDelta": [540, 960]},
                  "components": [{"type": "Image", "color": "FF0000"}]}]})",
                             270, 480);
  ASSERT_TRUE(ok) << lastError;
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 270);
  EXPECT_EQ(image->height(), 480);
  EXPECT_TRUE(Shows(*image, 135, 240, kRed));
  EXPECT_TRUE(Shows(*image, 70, 123, kRed));
  EXPECT_TRUE(Shows(*image, 200, 357, kRed));
  EXPECT_FALSE(Shows(*image, 64, 240, kRed));
  EXPECT_FALSE(Shows(*image, 135, 116, kRed));
  EXPECT_FALSE(Shows(*image, 206, 240, kRed));
  EXPECT_FALSE(Shows(*image, 135, 364, kRed));
  ASSERT_NE(engine.world().Find("PreviewCanvas"), nullptr);
}

TEST_F(TemplatePreviewTest, ARootThatStartsHiddenIsShown) {
  // Popups are laid out hidden until the game shows them; the preview shows them anyway.
  const auto image = Preview(R"({
    "name": "Popup", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "children": [{"name": "Block", "rect": {"sizeDelta": [540, 960]},
                  "components": [{"type": "Image", "color": "FF0000"}]}]})",
                             270, 480);
  ASSERT_TRUE(ok) << lastError;
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(Shows(*image, 135, 240, kRed));
}

TEST_F(TemplatePreviewTest, ARootCanvasIsDrawnAsItIs) {
  const auto image = Preview(R"({
    "name": "OwnCanvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Corner", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "sizeDelta": [50, 50]},
                  "components": [{"type": "Image", "color": "00FF00"}]}]})",
                             200, 300);
  ASSERT_TRUE(ok) << lastError;
  EXPECT_EQ(engine.world().Find("PreviewCanvas"), nullptr);
  // Scale 1: fifty pixels at the lower-left corner.
  EXPECT_TRUE(Shows(*image, 2, 297, kGreen));
  EXPECT_TRUE(Shows(*image, 47, 252, kGreen));
  EXPECT_FALSE(Shows(*image, 53, 297, kGreen));
  EXPECT_FALSE(Shows(*image, 2, 246, kGreen));
}

TEST_F(TemplatePreviewTest, AWorldTemplateIsFramedByTheCamera) {
  // One world unit, far outside the default view around the origin.
  assets.sprites["cat/body"] = templatetest::MakeSprite("body", 100, 100, kGreen, 100);
  const auto image = Preview(R"({
    "name": "Cat", "transform": {"position": [20, 5]},
    "components": [{"type": "SpriteRenderer", "sprite": "cat/body"}]})",
                             200, 200);
  ASSERT_TRUE(ok) << lastError;
  EXPECT_TRUE(Shows(*image, 100, 100, kGreen));
  EXPECT_TRUE(Shows(*image, 20, 100, kGreen));
  EXPECT_FALSE(Shows(*image, 2, 2, kGreen));
  EXPECT_FALSE(Shows(*image, 197, 197, kGreen));
}

TEST_F(TemplatePreviewTest, AMissingAssetFailsNamingItAndWritesNothing) {
  const auto image = Preview(R"({
    "name": "Popup", "rect": {},
    "components": [{"type": "Image", "sprite": "ui/nothing"}],
    "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image", "sprite": "ui/alsoNothing"}]}]})",
                             100, 100);
  EXPECT_FALSE(ok);
  EXPECT_NE(lastError.find("needs assets that are missing: ui/nothing ui/alsoNothing"), std::string::npos)
      << lastError;
  EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(TemplatePreviewTest, AnUnreadableOrMissingTemplateFailsWithTheReason) {
  Preview("{ not json", 100, 100);
  EXPECT_FALSE(ok);
  EXPECT_NE(lastError.find("not valid JSON"), std::string::npos) << lastError;

  TemplatePreview::Request request;
  request.source = "ui/NoSuchPopup";
  request.screenshot = picture;
  std::string error;
  EXPECT_FALSE(TemplatePreview::Run(engine, request, assets, error));
  EXPECT_NE(error.find("ui/NoSuchPopup"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace

#pragma once
// Shared helpers of the drawing tests: pictures made in code, a headless
// engine with a render system and a small offscreen target, a camera that
// maps 10 target pixels to one world unit, and pixel counting.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessEngine.h"

namespace engine {
inline void PrintTo(Color32 c, std::ostream* os) {
  *os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
}  // namespace engine

namespace rendertest {

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};

inline const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

inline std::shared_ptr<engine::Image> SolidImage(int w, int h, engine::Color32 c,
                                                 std::string name = "solid") {
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(w * h), c);
  return engine::Image::FromPixels(w, h, pixels, std::move(name));
}

// Left half one colour, right half another.
inline std::shared_ptr<engine::Image> SplitImage(int w, int h, engine::Color32 left, engine::Color32 right) {
  std::vector<engine::Color32> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(x < w / 2 ? left : right);
  return engine::Image::FromPixels(w, h, pixels, "split");
}

inline int CountPixels(const engine::Image& image, const engine::RectInt& region,
                       const std::function<bool(engine::Color32)>& match) {
  int n = 0;
  for (int y = region.y; y < region.yMax(); ++y)
    for (int x = region.x; x < region.xMax(); ++x)
      if (match(image.GetPixel(x, y))) ++n;
  return n;
}

// The smallest rectangle holding every matching pixel (empty when none matches).
inline engine::RectInt PixelBounds(const engine::Image& image,
                                   const std::function<bool(engine::Color32)>& match) {
  int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!match(image.GetPixel(x, y))) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      maxX = std::max(maxX, x);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

inline bool IsLit(engine::Color32 c) { return c.a > 0 && (c.r > 60 || c.g > 60 || c.b > 60); }

// A headless engine, a render system, a 100 x 200 offscreen target that is also the screen, and a camera at
// the origin showing 10 world units up and down: 10 pixels per unit, world (0, 0) at pixel (50, 100).
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 200;

  void SetUp() override {
    engine::Camera::SetScreenSize(kWidth, kHeight);
    target = engine::RenderTarget::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(target, nullptr);
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor(engine::Color::Black());
  }
  void TearDown() override { engine::Camera::SetScreenSize(540, 960); }

  // A sprite of the image at ten pixels per unit.
  static std::shared_ptr<const engine::Sprite> SpriteOf(std::shared_ptr<engine::Image> image,
                                                        engine::Vector2 pivot = {0.5f, 0.5f}) {
    return engine::Sprite::Create(image->name(), image, {0, 0, image->width(), image->height()}, pivot, 10);
  }

  engine::SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<const engine::Sprite> sprite,
                                    engine::Vector3 position = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    return r;
  }

  std::shared_ptr<engine::Image> Draw() {
    render.Render(*target);
    return target->ReadPixels();
  }

  engine::Engine engine{test::HeadlessConfig()};
  engine::RenderSystem render;
  std::unique_ptr<engine::RenderTarget> target;
  engine::Camera* camera = nullptr;
};

inline std::shared_ptr<engine::Font> TestFont() {
  if (!std::filesystem::exists(kFontPath)) return nullptr;
  return engine::Font::FromFile(kFontPath);
}

}  // namespace rendertest

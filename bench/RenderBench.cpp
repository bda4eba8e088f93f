// One full draw of a busy play field at the reference resolution into the
// software target: a background, platforms, cats and boxes (several
// textures, some mirrored, a few turned) and 30 labels, Chinese among them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngineConfig.h"
#include "engine/app/Engine.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 200;
constexpr int kTexts = 30;
const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A round, soft-edged shape of one colour, like a cat or a coin.
std::shared_ptr<engine::Image> Blob(int size, engine::Color32 color, const std::string& name) {
  std::vector<engine::Color32> pixels;
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      engine::Color32 c = color;
      // Alpha is full up to one pixel inside the radius and falls to zero at it, which gives the
      // soft edge. At size 160, r is 80: pixel (0, 80) has its centre about 79.5 away, so alpha is
      // 0.498 * 255, cut to 127, while the corner pixel is about 112 away and clamps to 0.
      c.a = static_cast<std::uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
      pixels.push_back(c);
    }
  }
  return engine::Image::FromPixels(size, size, pixels, name);
}

std::shared_ptr<engine::Image> Block(int w, int h, engine::Color32 color, const std::string& name) {
  return engine::Image::FromPixels(w, h, std::vector<engine::Color32>(static_cast<std::size_t>(w * h), color),
                                   name);
}

// The constructor builds everything once and Draw() then renders that unchanged scene as often as
// asked. The overlay pass it registers keeps a pointer to this object, so a Scene must stay at one
// address for as long as it draws. Callers check ready() first, because set-up stops early when
// the font cannot be had.
class Scene {
 public:
  Scene() {
    engine::EngineConfig config = bench::HeadlessConfig();
    engine_ = std::make_unique<engine::Engine>(config);
    render_ = std::make_unique<engine::RenderSystem>();
    target_ = engine::RenderTarget::CreateOffscreen(kWidth, kHeight);

    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The size is half the view's height: 18 gives 36 units, and 36 * 1080 / 1920 gives the width
    // of 20.25.
    camera->SetOrthographicSize(18);
    camera->SetMainTag(true);

    // Background: 28.8 x 38.4 units, larger than the 20.25 x 36 units in view.
    auto background = Block(288, 384, {90, 140, 200, 255}, "background_1");
    Add(engine::Sprite::Create("background_1", background, {0, 0, 288, 384}, {0.5f, 0.5f}, 10), {0, 0},
        "BackGround");

    std::vector<std::shared_ptr<const engine::Sprite>> platforms, objects;
    // The last argument is pixels per unit, so a platform covers 256 / 64 = 4 by 1 units and a
    // 160-pixel blob 2.5 by 2.5.
    platforms.push_back(engine::Sprite::Create("stage_1", Block(256, 64, {150, 100, 60, 255}, "stage_1"),
                                               {0, 0, 256, 64}, {0.5f, 0.5f}, 64));
    const engine::Color32 colours[] = {{240, 180, 80, 255},
                                       {250, 250, 250, 255},
                                       {90, 90, 90, 255},
                                       {230, 120, 150, 255},
                                       {120, 200, 120, 255}};
    int n = 0;
    for (const auto& c : colours) {
      const std::string name = "Cat" + std::to_string(++n);
      auto image = Blob(160, c, name);
      objects.push_back(engine::Sprite::Create(name, image, {0, 0, 160, 160}, {0.5f, 0.5f}, 64));
    }

    // Counting starts at 1 because the background already is one of the 200 sprites. Of the other
    // 199, the 28 multiples of 7 become platforms and 171 become objects.
    for (int i = 1; i < kSprites; ++i) {
      // Fixed arithmetic scatters the sprites the same way on every run. x stays within -9..9 and
      // y within -16..16, so each centre is in view; i = 1 gives 37 % 19 = 18, x = 9, and 53 % 33
      // = 20, y = 4. The pair repeats only after 19 * 33 = 627 steps, so no two of these sprites
      // share a position.
      const float x = -9 + static_cast<float>((i * 37) % 19);
      const float y = -16 + static_cast<float>((i * 53) % 33);
      if (i % 7 == 0) {
        Add(platforms[0], {x, y}, "Platform");
        continue;
      }
      // There are five images and five sorting orders, both picked by i % 5, so objects of one
      // order share one texture: i = 6 takes Cat2 at order 1. Changing the number of colours would
      // mix textures within an order.
      auto* r = Add(objects[static_cast<std::size_t>(i) % objects.size()], {x, y}, "Object");
      r->SetSortingOrder(i % 5);
      r->SetFlipX(i % 3 == 0);
      // This turns four objects (40, 80, 120 and 160); none of them is a multiple of 7, so none is
      // lost to the platforms.
      if (i % 40 == 0) r->transform()->SetLocalRotationZ(15);
      if (i % 11 == 0) r->SetColor({1, 1, 1, 0.7f});
    }

    font_ = engine::Font::FromFile(kFontPath);
    // Without a font there are no labels and no overlay pass, and ready() reports false.
    if (!font_) return;
    for (int i = 0; i < kTexts; ++i) {
      engine::TextSettings settings;
      settings.font = font_;
      settings.fontSize = 28 + (i % 4) * 8;
      settings.alignment = engine::TextAnchor::MiddleCenter;
      std::string text;
      // Ten labels of each kind: Chinese glyphs, plain digits such as "+548.5K" for i = 4, and
      // text with a colour tag.
      if (i % 3 == 0) {
        text = "等级 ";
        text += std::to_string(i + 1);
      } else if (i % 3 == 1) {
        text = "+";
        text += std::to_string(i * 137);
        text += ".5K";
      } else {
        text = "Merge <color=#FFD700>";
        text += std::to_string(i);
        text += "</color> cats";
      }
      // Layouts are built here once, so the timed draws do not include laying out text. Labels
      // cycle through three columns, which puts those in one column 180 apart, more than the 80 of
      // a box's height.
      labels_.push_back({engine::TextLayout::Build(text, settings, {400, 80}),
                         {static_cast<float>(60 + (i % 3) * 340), static_cast<float>(60 + i * 60)}});
    }
    render_->AddOverlayPass(engine::RenderSystem::DrawPass([this](engine::RenderTarget& t) {
      for (const auto& label : labels_) {
        engine::TextPlacement placement;
        placement.position = label.at;
        engine::TextRenderer::Draw(t, label.layout, placement);
      }
    }));
  }

  bool ready() const { return target_ && font_; }
  void Draw() { render_->Render(*target_); }
  int drawCalls() const { return target_->drawCalls(); }

 private:
  struct Label {
    engine::TextLayout layout;
    engine::Vector2 at;
  };

  engine::SpriteRenderer* Add(std::shared_ptr<const engine::Sprite> sprite, engine::Vector2 at,
                              const char* layer) {
    // The name is read here because the sprite pointer is moved away below.
    auto* go = engine::GameObject::Create(sprite->name());
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName(layer);
    return r;
  }

  // Members are destroyed from the last to the first, so the target goes before the render system
  // and the engine goes last.
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::RenderSystem> render_;
  std::unique_ptr<engine::RenderTarget> target_;
  std::shared_ptr<engine::Font> font_;
  std::vector<Label> labels_;
};

void BM_DrawPlayField(benchmark::State& state) {
  // Set before the scene is built, so that set-up messages below a warning stay out of the
  // benchmark's output.
  engine::Console::SetMinimumLevel(engine::LogType::Warning);
  Scene scene;
  if (!scene.ready()) {
    state.SkipWithError("no software target or no font at /usr/share/fonts/truetype/wqy");
    return;
  }
  scene.Draw();  // first draw uploads the textures and rasterises the labels
  // Only Render is timed; the engine runs no frame here, so update work does not count.
  for (auto _ : state) scene.Draw();
  state.counters["drawCalls"] = scene.drawCalls();
  engine::Console::SetMinimumLevel(engine::LogType::Log);
}
// On a shared machine the fastest repetition says most about the code; the median about the machine too.
BENCHMARK(BM_DrawPlayField)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

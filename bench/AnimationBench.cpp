// One engine frame of a full tower's worth of figures and nothing else: 46 figures, each a root with
// five sprite parts (body, blink, three decorations), all playing the same looping clip out of step.
// The clips have the cats' shape: every part breathes on its x and y scale and bobs on its y, the
// blink fades in and out. Built from engine objects only, so it measures the figure player alone.
//
// BM_FiguresFrame/0: the idle clip (2.4 s, three keys per channel).
// BM_FiguresFrame/1: the speed-up clip (0.5 s, five keys per channel, three eases).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngineConfig.h"
#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kFigures = 46;
const std::vector<std::string> kParts{"Body", "Blink", "i_1", "i_2", "i_3"};

std::vector<engine::AnimationKey> Keys(std::vector<engine::AnimationKey> keys) { return keys; }

std::shared_ptr<const engine::AnimationClipLibrary> CatLikeClips() {
  using engine::Ease;
  engine::AnimationClip idle{"Idle", 2.4f, {}};
  engine::AnimationClip speed{"Speedup", 0.5f, {}};
  for (const std::string& part : kParts) {
    engine::AnimationTrack breathe{part, {}, {}, {}, {}, {}, {}, {}};
    breathe.scaleY =
        Keys({{0, 1.25f}, {1.2f, 1.3f, Ease::InOutSine, {}}, {2.4f, 1.25f, Ease::InOutSine, {}}});
    breathe.scaleX =
        Keys({{0, 1.25f}, {1.2f, 1.23f, Ease::InOutSine, {}}, {2.4f, 1.25f, Ease::InOutSine, {}}});
    breathe.positionY =
        Keys({{0, 0.45f}, {1.2f, 0.468f, Ease::InOutSine, {}}, {2.4f, 0.45f, Ease::InOutSine, {}}});
    idle.tracks.push_back(breathe);
    engine::AnimationTrack hop{part, {}, {}, {}, {}, {}, {}, {}};
    hop.scaleY = Keys({{0, 1.12f},
                       {0.12f, 1.35f, Ease::OutQuad, {}},
                       {0.3f, 1.25f, Ease::InOutSine, {}},
                       {0.42f, 1.12f, Ease::InQuad, {}},
                       {0.5f, 1.12f}});
    hop.scaleX = Keys({{0, 1.35f},
                       {0.12f, 1.19f, Ease::OutQuad, {}},
                       {0.3f, 1.25f, Ease::InOutSine, {}},
                       {0.42f, 1.35f, Ease::InQuad, {}},
                       {0.5f, 1.35f}});
    hop.positionY = Keys({{0, 0.4f},
                          {0.12f, 0.6f, Ease::OutQuad, {}},
                          {0.25f, 0.8f, Ease::OutQuad, {}},
                          {0.42f, 0.4f, Ease::InQuad, {}},
                          {0.5f, 0.4f}});
    speed.tracks.push_back(hop);
  }
  engine::AnimationTrack blink{"Blink", {}, {}, {}, {}, {}, {}, {}};
  blink.alpha = Keys({{0, 0}, {1.5f, 0}, {1.53f, 1}, {1.65f, 1}, {1.68f, 0}, {2.4f, 0}});
  idle.tracks.push_back(blink);
  blink.alpha = Keys({{0, 0}, {0.5f, 0}});
  speed.tracks.push_back(blink);
  return std::make_shared<engine::AnimationClipLibrary>(std::vector<engine::AnimationClip>{idle, speed},
                                                        "Figure");
}

std::shared_ptr<const engine::Sprite> PartSprite(const std::string& name) {
  std::vector<engine::Color32> pixels(16, engine::Color32{255, 255, 255, 255});
  return engine::Sprite::Create(name, engine::Image::FromPixels(4, 4, pixels, name));
}

void BM_FiguresFrame(benchmark::State& state) {
  engine::Engine engine(bench::HeadlessConfig());
  const auto clips = CatLikeClips();
  const std::string clip = state.range(0) == 0 ? "Idle" : "Speedup";
  std::vector<engine::SkeletonAnimation*> figures;
  for (int i = 0; i < kFigures; ++i) {
    engine::GameObject* root = engine::GameObject::Create("Cat" + std::to_string(i));
    root->transform()->SetLocalPosition({static_cast<float>(i % 6), static_cast<float>(i / 6), 0});
    for (const std::string& part : kParts) {
      engine::GameObject* child = engine::GameObject::Create(part, root->transform());
      child->AddComponent<engine::SpriteRenderer>()->SetSprite(PartSprite(part));
    }
    auto* figure = root->AddComponent<engine::SkeletonAnimation>();
    figure->SetClips(clips);
    figure->Play(clip, true);
    figure->Advance(0.037f * static_cast<float>(i));  // out of step, as cats placed at different times
    figures.push_back(figure);
  }
  for (int frame = 0; frame < 3; ++frame) engine.RunFrame();
  for (auto _ : state) engine.RunFrame();
  state.counters["figures"] = static_cast<double>(figures.size());
  benchmark::DoNotOptimize(figures.front()->trackTime());
}

BENCHMARK(BM_FiguresFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frames of the real main scene with a full tower (see FullTower.h).
//
// BM_MainSceneFrame: one simulated frame (update, sequences, tweens, saves), no drawing.
// BM_MainSceneFrameShopOpen/0: the same with the cat shop open, its rows told of every coin earned;
// /1: the shop closed again with its rows still money observers; /2: closed, no observers (the two differ
// only by what the 36 observers cost).
// BM_MainSceneDrawnFrame/W/H: the same frame drawn into the software target at W x H.
// BM_MainSceneHour: 162,000 simulated frames, one hour of play at 45 frames per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/FullTower.h"
#include "content/ui/UIStation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/shop/PopupShop.h"

namespace {

constexpr std::int64_t kFramesPerHour = 45 * 3600;
using bench::FullTower;

void BM_MainSceneFrame(benchmark::State& state) {
  // Built anew for each benchmark and gone after it, so no other benchmark of the program draws or
  // updates this scene as well.
  FullTower scene;
  if (!scene.ready()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  scene.KeepSpeedUp();
  for (auto _ : state) scene.engine().RunFrame();
  state.counters["platforms"] = scene.platforms();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

// Argument 0: the shop open; 1: the shop closed, its rows still money observers; 2: the shop closed.
void BM_MainSceneFrameShopOpen(benchmark::State& state) {
  FullTower scene;
  if (!scene.ready() || !scene.OpenShop(state.range(0) != 0, state.range(0) == 1)) {
    state.SkipWithError("the main scene or its shop did not start");
    return;
  }
  scene.KeepSpeedUp();
  for (auto _ : state) scene.engine().RunFrame();
  state.counters["moneyObservers"] =
      static_cast<double>(ValueSystem::Instance()->MoneyChangeObservers().size());
}
BENCHMARK(BM_MainSceneFrameShopOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MainSceneDrawnFrame(benchmark::State& state) {
  // Built anew for each benchmark and gone after it, so no other benchmark of the program draws or
  // updates this scene as well.
  FullTower scene;
  if (!scene.ready()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  scene.KeepSpeedUp();
  auto target = engine::RenderTarget::CreateOffscreen(static_cast<int>(state.range(0)),
                                                      static_cast<int>(state.range(1)));
  engine::RenderSystem& render = *engine::RenderSystem::Current();
  render.Render(*target);  // the first draw uploads textures and rasterises the texts
  for (auto _ : state) {
    scene.engine().RunFrame();
    render.Render(*target);
  }
}
BENCHMARK(BM_MainSceneDrawnFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_MainSceneHour(benchmark::State& state) {
  // Built anew for each benchmark and gone after it, so no other benchmark of the program draws or
  // updates this scene as well.
  FullTower scene;
  if (!scene.ready()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  for (auto _ : state) {
    for (std::int64_t frame = 0; frame < kFramesPerHour; ++frame) {
      if (frame % 45000 == 0) scene.KeepSpeedUp();
      scene.engine().RunFrame();
    }
  }
}
BENCHMARK(BM_MainSceneHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

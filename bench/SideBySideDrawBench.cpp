// The main-scene frame of a full tower (see FullTower.h) drawn at 1080 x 1920 by our rasteriser and by the
// platform's own software renderer on a surface: the same draw list (the scene stands still between the
// draws), the same pictures uploaded through the same calls the window's renderer gets, the same blending.
// Each iteration draws with both, in turns, so the load of a shared machine falls on both alike. The time
// reported is ours; the counters give both medians of the run and their ratio, and how many pixels of the
// two pictures differ by more than the rounding the tests allow (tests/game/boot/MainSceneDrawnAlikeTest).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/FullTower.h"
#include "bench/SideBySide.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t half = v.size() / 2;
  return v.size() % 2 ? v[half] : (v[half - 1] + v[half]) / 2;
}

// Milliseconds one full draw into the target takes (the render system ends with a flush of the target).
double TimedDraw(engine::RenderSystem& render, engine::RenderTarget& target) {
  const auto start = std::chrono::steady_clock::now();
  render.Render(target);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MainSceneDrawnSideBySide(benchmark::State& state) {
  bench::FullTower scene;
  if (!scene.ready()) {
    state.SkipWithError("the main scene did not start");
    return;
  }
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto ours = engine::RenderTarget::CreateOffscreen(width, height);
  auto sdl = engine::RenderTarget::CreateOnPlatformSoftwareRenderer(width, height);
  if (!ours || !sdl) {
    state.SkipWithError("no target to draw into");
    return;
  }
  engine::RenderSystem& render = *engine::RenderSystem::Current();
  // The first draws upload the pictures and rasterise the texts.
  render.Render(*ours);
  render.Render(*sdl);
  std::vector<double> oursMs, sdlMs;
  bool oursFirst = true;
  for (auto _ : state) {
    double o = 0, s = 0;
    if (oursFirst) {
      o = TimedDraw(render, *ours);
      s = TimedDraw(render, *sdl);
    } else {
      s = TimedDraw(render, *sdl);
      o = TimedDraw(render, *ours);
    }
    oursFirst = !oursFirst;
    oursMs.push_back(o);
    sdlMs.push_back(s);
    state.SetIterationTime(o / 1000);
  }
  const double oursMedian = Median(oursMs), sdlMedian = Median(sdlMs);
  state.counters["ours_ms"] = oursMedian;
  state.counters["sdl_ms"] = sdlMedian;
  state.counters["sdl/ours"] = oursMedian > 0 ? sdlMedian / oursMedian : 0;
  state.counters["drawCalls"] = ours->drawCalls();
  state.counters["sdlDrawCalls"] = sdl->drawCalls();
  const auto a = ours->ReadPixels(), b = sdl->ReadPixels();
  if (a && b) {
    const bench::FrameDifference d = bench::Compare(*a, *b, bench::kRoundingTolerance);
    state.counters["differingPixels"] = d.differing;
  }
}
BENCHMARK(BM_MainSceneDrawnSideBySide)
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

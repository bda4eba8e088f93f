// One frame of tween and timed-sequence updates as a busy screen would have
// them: 500 running tweens of mixed kinds (moves, local moves, scales,
// rotations, jumps, shakes, fades, counters, getter/setter tweens and tween
// sequences) on 100 scene objects, plus 100 running timed sequences. Every
// tween loops forever, so each measured frame does the full amount of work.
// Build with CMAKE_BUILD_TYPE=Release and read the median: it should stay
// under 0.2 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BenchEngineConfig.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kObjects = 100;
constexpr int kTweens = 500;
constexpr int kSequences = 100;

// A timed sequence that blinks forever: waits a tenth of a second, then a frame.
engine::Sequence Blink(int* counter) {
  while (true) {
    co_await engine::WaitSeconds(0.1);
    ++*counter;
    co_await engine::NextFrame();
  }
}

struct Screen {
  std::vector<engine::GameObject*> objects;
  std::vector<engine::Color> tints = std::vector<engine::Color>(kObjects);
  std::vector<engine::Vector2> anchored = std::vector<engine::Vector2>(kObjects);
  std::vector<std::int64_t> counters = std::vector<std::int64_t>(kObjects);
  int blinks = 0;
};

engine::Tween StartOne(Screen& screen, int index) {
  using engine::LoopType;
  using engine::Tweens;
  const int at = index % kObjects;
  engine::GameObject* go = screen.objects[static_cast<std::size_t>(at)];
  engine::Transform* tr = go->transform();
  engine::Color* tint = &screen.tints[static_cast<std::size_t>(at)];
  engine::Vector2* anchored = &screen.anchored[static_cast<std::size_t>(at)];
  std::int64_t* counter = &screen.counters[static_cast<std::size_t>(at)];
  const float duration = 0.5f + 0.01f * static_cast<float>(index % 37);
  switch (index % 10) {
    case 0:
      return Tweens::Move(tr, {3, 2, 0}, duration).SetLoops(-1, LoopType::Yoyo);
    case 1:
      return Tweens::LocalMoveY(tr, 5, duration).SetLoops(-1, LoopType::Yoyo).SetEase(engine::Ease::OutCubic);
    case 2:
      return Tweens::Scale(tr, 1.25f, duration).SetLoops(-1, LoopType::Yoyo).SetEase(engine::Ease::OutBack);
    case 3:
      return Tweens::RotateZ(tr, 360, duration).SetLoops(-1).SetEase(engine::Ease::Linear);
    case 4:
      return Tweens::Jump(tr, {1, 0, 0}, 2, 2, duration).SetRelative().SetLoops(-1, LoopType::Yoyo);
    case 5:
      return Tweens::ShakePosition(tr, duration, {0.2f, 0.2f, 0}).SetLoops(-1);
    case 6:
      return Tweens::Fade([tint] { return *tint; }, [tint](engine::Color c) { *tint = c; }, 0, duration)
          .SetLoops(-1, LoopType::Yoyo)
          .SetTarget(go);
    case 7:
      return Tweens::Count(0, 1'000'000'000, duration, [counter](std::int64_t v) { *counter = v; })
          .SetLoops(-1)
          .SetTarget(go);
    case 8:
      return Tweens::To([anchored] { return *anchored; }, [anchored](engine::Vector2 p) { *anchored = p; },
                        engine::Vector2{0, -1125}, duration)
          .SetEase(engine::AnimationCurve::EaseInOut())
          .SetLoops(-1, LoopType::Yoyo)
          .SetTarget(go);
    default: {
      // A popup entrance: slide in, overshoot, settle, with a scale pulse alongside.
      const engine::TweenSequence s = engine::TweenSequence::Create();
      s.Append(Tweens::LocalMoveX(tr, -75, duration * 0.5f))
          .Append(Tweens::LocalMoveX(tr, 0, duration * 0.4f))
          .Join(Tweens::Scale(tr, 1.1f, duration * 0.4f))
          .AppendCallback([] {});
      return s.SetLoops(-1);
    }
  }
}

void BM_TweenAndSequenceFrame(benchmark::State& state) {
  engine::Engine engine(bench::HeadlessConfig());
  engine::TweenRunner tweens;
  Screen screen;
  for (int i = 0; i < kObjects; ++i) screen.objects.push_back(engine::GameObject::Create("Item"));
  std::vector<engine::Tween> running;
  for (int i = 0; i < kTweens; ++i) running.push_back(StartOne(screen, i));
  for (int i = 0; i < kSequences; ++i)
    engine.sequences().Start(Blink(&screen.blinks), screen.objects[static_cast<std::size_t>(i % kObjects)]);
  // Let every tween start and every sequence reach its first wait before measuring.
  for (int i = 0; i < 3; ++i) {
    engine::TimeDriver::BeginFrame(1.0 / 45);
    engine.sequences().Tick();
    tweens.Update();
  }
  for (auto _ : state) {
    engine::TimeDriver::BeginFrame(1.0 / 45);
    engine.sequences().Tick();
    tweens.Update();
  }
  state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
  state.counters["sequences"] = static_cast<double>(engine.sequences().RunningCount());
  benchmark::DoNotOptimize(screen.blinks);
}

BENCHMARK(BM_TweenAndSequenceFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

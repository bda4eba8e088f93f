#pragma once
// A headless engine with a tween runner driven by hand: Frame() runs one
// engine frame, then one tween pass, as the frame loop does (tweens after
// the timed sequences).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/TweenRunner.h"
#include "support/HeadlessEngine.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
 protected:
  engine::Engine engine{test::HeadlessConfig()};  // 45 frames per second
  engine::TweenRunner tweens;

  void Frame() {
    engine.RunFrame();
    tweens.Update();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
};

inline std::string Text(engine::Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
inline std::string Text(engine::Vector2 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace tweentest

#pragma once
// Shared helpers of the particle tests: a headless engine (45 frames per
// second, so one frame is 1/45 s) and effects that by default emit nothing,
// stand still and live long, so each test switches on only what it checks.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "support/HeadlessEngine.h"

namespace particletest {

// A one-shot 10 s cycle, no rate, no gravity, particles that stand still for 10 s, a fixed seed.
inline engine::ParticleSystemSettings Quiet() {
  engine::ParticleSystemSettings s;
  s.duration = 10;
  s.looping = false;
  s.rateOverTime = 0;
  s.startSpeed = engine::ParticleRange::Constant(0);
  s.startLifetime = engine::ParticleRange::Constant(10);
  s.randomSeed = 1234;
  return s;
}

class ParticleFixture : public ::testing::Test {
 protected:
  engine::ParticleSystem* Make(const engine::ParticleSystemSettings& settings, engine::Vector3 at = {},
                               const char* name = "Effect") {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<engine::ParticleSystem>(settings);
  }
  void Frames(int count) { test::RunFrames(engine, count); }

  engine::Engine engine{test::HeadlessConfig()};
};

}  // namespace particletest

/*
 * Steps particle systems at 45 frames per second and compares particle counts, playback states and
 * single particles with values worked out by hand. The tests start from the Quiet settings and
 * change the fields that matter, so frame counts and burst times decide the outcome. A burst is
 * written as {time, particles, cycles, interval}. Where a test needs exact particles it bypasses
 * the clock, writing them with SetParticles or creating them with Emit. Tests that loop over cases
 * with a system for each destroy its object before the next case.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

using engine::Color;
using engine::Particle;
using engine::ParticleBurst;
using engine::ParticleRange;
using engine::ParticleSystem;
using engine::ParticleSystemSettings;
using engine::Vector3;

class ParticleSystemTest : public particletest::ParticleFixture {};

TEST_F(ParticleSystemTest, EmitsByRateAndInBurstsUpToTheCap) {
  struct Case {
    const char* what;
    std::function<void(ParticleSystemSettings&)> setUp;
    int frames;
    int expected;
  };
  // Counts are rate times time. At 2.5 per second a frame yields about 0.056 of a particle, so the
  // fraction has to be carried from frame to frame: rounding down in each frame would give 0
  // instead of 5.
  const std::vector<Case> cases{
      {"45 per second over one second", [](auto& s) { s.rateOverTime = 45; }, 45, 45},
      {"10 per second over two seconds", [](auto& s) { s.rateOverTime = 10; }, 90, 20},
      {"2.5 per second over two seconds keeps the fraction", [](auto& s) { s.rateOverTime = 2.5f; }, 90, 5},
      {"a burst at the start comes in the first frame",
       [](auto& s) {
         s.bursts = {{0, 12, 1, 0}};
       },
       1, 12},
      {"a burst at 0.5 s has not come after 22 frames",
       [](auto& s) {
         // 22 frames are 22 / 45 = 0.489 s, just short of the burst. The next case runs one frame
         // more, 0.511 s, and has it.
         s.bursts = {{0.5f, 5, 1, 0}};
       },
       22, 0},
      {"a burst at 0.5 s has come after 23 frames",
       [](auto& s) {
         s.bursts = {{0.5f, 5, 1, 0}};
       },
       23, 5},
      {"a burst of three cycles 0.1 s apart",
       [](auto& s) {
         // The cycles fall at 0, 0.1 and 0.2 s, all within 20 frames (0.444 s), which gives 3 * 4
         // = 12.
         s.bursts = {{0, 4, 3, 0.1f}};
       },
       20, 12},
      {"only two of three cycles are due after 0.15 s",
       [](auto& s) {
         // 7 frames are 0.156 s, so the cycles at 0 and 0.1 s have come and the one at 0.2 s has
         // not: 2 * 4 = 8.
         s.bursts = {{0, 4, 3, 0.1f}};
       },
       7, 8},
      {"rate and burst add up",
       [](auto& s) {
         s.rateOverTime = 9;
         s.bursts = {{0, 3, 1, 0}};
       },
       45, 12},
      {"the cap holds a fast stream",
       [](auto& s) {
         // Without the cap, two seconds at this rate would give 200 particles.
         s.rateOverTime = 100;
         s.maxParticles = 7;
       },
       90, 7},
      {"the cap cuts a burst",
       [](auto& s) {
         s.bursts = {{0, 50, 1, 0}};
         s.maxParticles = 20;
       },
       1, 20},
      {"a start delay postpones everything",
       [](auto& s) {
         // 44 frames are 0.978 s, so the delay is not over and even a burst at time 0 has not
         // come. Burst times count from the end of the delay.
         s.startDelay = 1;
         s.bursts = {{0, 6, 1, 0}};
       },
       44, 0},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one case's changes do not leak into the next.
    ParticleSystemSettings s = particletest::Quiet();
    c.setUp(s);
    ParticleSystem* ps = Make(s);
    Frames(c.frames);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystemSettings s = particletest::Quiet();
  s.startLifetime = ParticleRange::Constant(0.5f);
  s.bursts = {{0, 10, 1, 0}};
  ParticleSystem* ps = Make(s);
  Frames(22);  // 0.489 s old
  EXPECT_EQ(ps->particleCount(), 10);
  std::vector<Particle> live;
  ps->GetParticles(live);
  ASSERT_FALSE(live.empty());
  // The burst comes in the first frame and is aged by that whole frame, so after 22 frames the age
  // is 22 / 45 s and about 0.011 s of life is left.
  EXPECT_NEAR(live[0].remainingLifetime, 0.5f - 22.0f / 45, 1e-4);
  Frames(1);  // 0.511 s old
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppedOnlyOnceTheLastParticleHasDied) {
  ParticleSystemSettings s = particletest::Quiet();
  s.looping = true;
  s.rateOverTime = 20;
  s.startLifetime = ParticleRange::Constant(1);
  ParticleSystem* ps = Make(s);
  // 30 frames are 0.667 s, less than the lifetime of 1 s, so no particle has died before Stop.
  Frames(30);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 0);
  ps->Stop();
  // Stop ends playing and emitting at once, while isStopped waits for the last particle. Code that
  // waits for an effect to disappear has to ask isStopped.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isStopped()) << "particles are still alive";
  Frames(10);
  EXPECT_LE(ps->particleCount(), alive) << "no new particles after Stop";
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isStopped());
  // With the 10 frames before, 46 frames or 1.022 s have passed since Stop.
  Frames(36);  // the youngest was at most one frame old at Stop: all are older than 1 s now
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopWithClearIsStoppedAtOnce) {
  ParticleSystemSettings s = particletest::Quiet();
  s.bursts = {{0, 8, 1, 0}};
  ParticleSystem* ps = Make(s);
  Frames(2);
  ASSERT_EQ(ps->particleCount(), 8);
  // The argument also removes the live particles, so there is nothing left to wait for and
  // isStopped holds without another frame.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingRepeatsItsCycleAndAOneShotEndsAfterOne) {
  struct Case {
    bool looping;
    int frames;
    int expected;
    bool emitting;
  };
  // A 1 s cycle with a burst of 4 at 0.2 s; particles outlive the run.
  const std::vector<Case> cases{
      {false, 135, 4, false},  // 3 s: one cycle only
      {true, 135, 12, true},   // bursts at 0.2, 1.2 and 2.2 s
      {true, 45, 4, true},     // the second cycle's burst is not due yet
  };
  for (const Case& c : cases) {
    ParticleSystemSettings s = particletest::Quiet();
    s.duration = 1;
    s.looping = c.looping;
    s.bursts = {{0.2f, 4, 1, 0}};
    ParticleSystem* ps = Make(s);
    Frames(c.frames);
    EXPECT_EQ(ps->particleCount(), c.expected) << "looping " << c.looping << ", " << c.frames << " frames";
    // The one-shot system has stopped emitting after its 1 s cycle, yet it still counts as playing
    // because its particles live on.
    EXPECT_EQ(ps->isEmitting(), c.emitting) << "looping " << c.looping;
    EXPECT_TRUE(ps->isPlaying()) << "playing while particles live";
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, AOneShotEffectStopsWhenItsCycleAndItsParticlesAreOver) {
  ParticleSystemSettings s = particletest::Quiet();
  s.duration = 0.5f;
  s.startLifetime = ParticleRange::Constant(0.3f);
  s.bursts = {{0.4f, 3, 1, 0}};
  ParticleSystem* ps = Make(s);
  Frames(23);  // 0.511 s: the cycle is over, the burst of 0.4 s lives until 0.7 s
  EXPECT_FALSE(ps->isEmitting());
  // A system that runs out by itself keeps playing until its last particle dies, unlike one ended
  // by Stop, which is no longer playing right away.
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_FALSE(ps->isStopped());
  Frames(9);  // 0.711 s
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, AFixedSeedGivesTheSameParticlesAndAnotherSeedOthers) {
  ParticleSystemSettings s = particletest::Quiet();
  s.shape.type = engine::ParticleShapeType::Circle;
  s.shape.radius = 2;
  s.startSpeed = ParticleRange::Between(1, 3);
  s.startSize = ParticleRange::Between(0.5f, 1.5f);
  s.bursts = {{0, 20, 1, 0}};
  s.rateOverTime = 30;
  s.randomSeed = 7;
  // A and B share the seed, C has another. All three stand at the same place, so differing
  // positions can come from the seed alone.
  ParticleSystem* a = Make(s, {1, 1, 0}, "A");
  ParticleSystem* b = Make(s, {1, 1, 0}, "B");
  s.randomSeed = 8;
  ParticleSystem* c = Make(s, {1, 1, 0}, "C");
  engine::Random::Range(0, 100);  // the game's own draws do not move a seeded effect
  Frames(20);
  std::vector<Particle> pa, pb, pc;
  ASSERT_EQ(a->GetParticles(pa), b->GetParticles(pb));
  c->GetParticles(pc);
  // The number of births depends on rate and burst, not on the seed, so the lists can be compared
  // index by index.
  ASSERT_EQ(pa.size(), pc.size());
  int differing = 0;
  for (std::size_t i = 0; i < pa.size(); ++i) {
    EXPECT_EQ(pa[i].position, pb[i].position) << i;
    EXPECT_EQ(pa[i].startSize, pb[i].startSize) << i;
    if (!(pa[i].position == pc[i].position)) ++differing;
  }
  // More than half must differ, rather than all of them, so that a chance match between two seeds
  // does not fail the test.
  EXPECT_GT(differing, static_cast<int>(pa.size()) / 2);
}

TEST_F(ParticleSystemTest, WithoutASeedTheGameSeedDecides) {
  ParticleSystemSettings s = particletest::Quiet();
  s.shape.type = engine::ParticleShapeType::Box;
  s.shape.boxSize = {4, 4};
  s.bursts = {{0, 10, 1, 0}};
  // Zero stands for "no seed of its own", which makes the effect depend on the game's random
  // state.
  s.randomSeed = 0;
  auto run = [&](std::uint64_t seed) {
    // The state is set before the system is created, so whatever it draws at creation or in its
    // first frame starts from the given seed.
    engine::Random::InitState(seed);
    ParticleSystem* ps = Make(s);
    Frames(1);
    std::vector<Particle> out;
    ps->GetParticles(out);
    engine::GameObject::Destroy(ps->gameObject());
    Frames(1);
    return out;
  };
  const auto first = run(42), again = run(42), other = run(43);
  ASSERT_EQ(first.size(), 10u);
  ASSERT_EQ(again.size(), 10u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, again[i].position) << i;
  EXPECT_FALSE(first[0].position == other[0].position);
}

TEST_F(ParticleSystemTest, ShapesPlaceBirthsWhereTheySay) {
  struct Case {
    const char* what;
    engine::ParticleShape shape;
    std::function<bool(const Particle&)> inside;
  };
  auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
  engine::ParticleShape circle, rim, cone, box, turnedBox;
  circle.type = rim.type = engine::ParticleShapeType::Circle;
  circle.radius = rim.radius = 2;
  rim.emitFromEdge = true;
  cone.type = engine::ParticleShapeType::Cone;
  cone.radius = 0.5f;
  cone.angle = 10;
  box.type = turnedBox.type = engine::ParticleShapeType::Box;
  box.boxSize = turnedBox.boxSize = {4, 1};
  turnedBox.rotation = 90;
  const std::vector<Case> cases{
      {"inside the circle, heading outwards", circle,
       [&](const Particle& p) {
         // Heading outwards at speed 3 means velocity = 3 * position / r. Multiplying by r avoids
         // a division: at (1.2, 1.6) r is 2 and the velocity is (1.8, 2.4), so 1.8 * 2 equals 1.2
         // * 3. At the very centre no direction is outwards, so the heading is not checked there.
         const float r = std::hypot(p.position.x, p.position.y);
         return r <= 2 + 1e-4f && (r < 1e-4f || near(p.velocity.x * r, p.position.x * 3));
       }},
      {"on the rim", rim, [&](const Particle& p) { return near(std::hypot(p.position.x, p.position.y), 2); }},
      {"on the cone's base, heading up within 10 degrees", cone,
       [&](const Particle& p) {
         // x is passed before y on purpose, which measures the angle from straight up instead of
         // from the x axis: a velocity of (0, 3) gives 0 degrees.
         const float turn = std::atan2(p.velocity.x, p.velocity.y) * 180 / 3.14159265f;
         return p.position.y == 0 && std::fabs(p.position.x) <= 0.5f && std::fabs(turn) <= 10 + 1e-3f;
       }},
      {"inside the box, heading up", box,
       [&](const Particle& p) {
         return std::fabs(p.position.x) <= 2 && std::fabs(p.position.y) <= 0.5f && near(p.velocity.y, 3);
       }},
      {"a box turned a quarter heads left", turnedBox,
       [&](const Particle& p) {
         // The quarter turn swaps the box's extents, so 4 x 1 becomes 1 wide and 4 high. It also
         // turns the upward heading counter-clockwise to (-3, 0). The slack allows for rounding in
         // the rotation.
         return std::fabs(p.position.x) <= 0.5f + 1e-4f && std::fabs(p.position.y) <= 2 + 1e-4f &&
                near(p.velocity.x, -3);
       }},
  };
  for (const Case& c : cases) {
    ParticleSystemSettings s = particletest::Quiet();
    s.shape = c.shape;
    s.startSpeed = ParticleRange::Constant(3);
    ParticleSystem* ps = Make(s);
    ps->Emit(40);  // born now, not moved yet
    ASSERT_EQ(ps->particleCount(), 40) << c.what;
    int spread = 0;
    for (const Particle& p : ps->particles()) {
      EXPECT_TRUE(c.inside(p)) << c.what << " at (" << p.position.x << ", " << p.position.y << ")";
      // Counts the births whose x differs from the first one's. Without this, a shape that put all
      // its particles on one valid point would pass.
      if (std::fabs(p.position.x - ps->particles()[0].position.x) > 1e-3f) ++spread;
    }
    EXPECT_GT(spread, 0) << c.what << ": births are spread out";
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirOverLifeCurves) {
  ParticleSystemSettings s = particletest::Quiet();
  // The size factor rises from 1 to 3 over the life and multiplies the start size of 2. With 1.5 s
  // of 2 s left, a quarter of the life is over, so the factor is 1.5 and the size 3. The colour is
  // then halfway between the first two keys, which makes blue 0.5.
  s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 3);
  s.colorOverLifetime =
      engine::ParticleGradient({{0, {1, 1, 1, 1}}, {0.5f, {1, 1, 0, 1}}, {1, {0, 0, 0, 0}}});
  ParticleSystem* ps = Make(s);
  struct Case {
    float remaining;  // of a 2 s life
    float size;
    Color color;
  };
  const std::vector<Case> cases{
      {2.0f, 2, {1, 1, 1, 1}},           // newborn
      {1.5f, 3, {1, 1, 0.5f, 1}},        // a quarter through
      {1.0f, 4, {1, 1, 0, 1}},           // half way
      {0.5f, 5, {0.5f, 0.5f, 0, 0.5f}},  // three quarters
  };
  for (const Case& c : cases) {
    Particle p;
    p.startLifetime = 2;
    p.remainingLifetime = c.remaining;
    p.startSize = 2;
    p.startColor = {1, 1, 1, 1};
    // Replaces the whole list, so index 0 is this case's particle. No frame runs, so its remaining
    // life stays exactly as written.
    ps->SetParticles(std::vector<Particle>{p});
    const Particle& live = ps->particles().at(0);
    EXPECT_NEAR(ps->CurrentSize(live), c.size, 1e-4) << c.remaining;
    const Color got = ps->CurrentColor(live);
    EXPECT_NEAR(got.r, c.color.r, 1e-4) << c.remaining;
    EXPECT_NEAR(got.g, c.color.g, 1e-4) << c.remaining;
    EXPECT_NEAR(got.b, c.color.b, 1e-4) << c.remaining;
    EXPECT_NEAR(got.a, c.color.a, 1e-4) << c.remaining;
  }
  // At full remaining life the gradient is still white, so the result must be the start colour
  // itself.
  Particle tinted;
  tinted.startLifetime = tinted.remainingLifetime = 1;
  tinted.startColor = {0.5f, 0.2f, 1, 0.8f};
  ps->SetParticles(std::vector<Particle>{tinted});
  const Color got = ps->CurrentColor(ps->particles().at(0));
  EXPECT_NEAR(got.g, 0.2f, 1e-5) << "the start colour multiplies the gradient";
  EXPECT_NEAR(got.a, 0.8f, 1e-5);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  struct Case {
    engine::ParticleSimulationSpace space;
    Vector3 expected;  // world position after the emitter moved from (1, 2) to (6, 2)
  };
  const std::vector<Case> cases{
      {engine::ParticleSimulationSpace::Local, {6, 2, 0}},
      {engine::ParticleSimulationSpace::World, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    ParticleSystemSettings s = particletest::Quiet();
    s.simulationSpace = c.space;
    s.bursts = {{0, 1, 1, 0}};
    ParticleSystem* ps = Make(s, {1, 2, 0});
    Frames(1);
    // The particle is born at the emitter before this move. In local space it is stored as an
    // offset of (0, 0) and follows to (6, 2); in world space it is stored as (1, 2) and stays.
    ps->transform()->SetPosition({6, 2, 0});
    Frames(1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->WorldPositionOf(ps->particles()[0]), c.expected)
        << (c.space == engine::ParticleSimulationSpace::Local ? "local" : "world");
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, GravityPullsDownTheScreenEvenFromATurnedEmitter) {
  for (const auto space : {engine::ParticleSimulationSpace::Local, engine::ParticleSimulationSpace::World}) {
    ParticleSystemSettings s = particletest::Quiet();
    s.simulationSpace = space;
    s.gravityModifier = 2;
    s.bursts = {{0, 1, 1, 0}};
    ParticleSystem* ps = Make(s);
    // In local space, gravity applied without regard to the transform would pull sideways and,
    // with the scale of 2, twice as far. Both spaces must end at the same world position.
    ps->transform()->SetLocalRotationZ(90);
    ps->transform()->SetLocalScale({2, 2, 1});
    // Stepping over 45 frames does not hit the exact 9.81: it gives about 10.03 if the velocity is
    // advanced before the position and 9.59 the other way round. The tolerance of 0.3 admits both.
    Frames(45);
    ASSERT_EQ(ps->particleCount(), 1);
    const Vector3 at = ps->WorldPositionOf(ps->particles()[0]);
    EXPECT_NEAR(at.x, 0, 1e-3);
    // A drop of 9.81 * 2 / 2 * t^2 = 9.81 over one second, give or take the frame stepping.
    EXPECT_NEAR(at.y, -9.81f, 0.3f);
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, GetAndSetParticlesRoundTrip) {
  ParticleSystemSettings s = particletest::Quiet();
  s.bursts = {{0, 5, 1, 0}};
  s.maxParticles = 6;
  ParticleSystem* ps = Make(s);
  Frames(1);
  std::vector<Particle> live;
  ASSERT_EQ(ps->GetParticles(live), 5);
  ASSERT_EQ(live.size(), 5u);
  for (std::size_t i = 0; i < live.size(); ++i) {
    live[i].position = {static_cast<float>(i), 4, 0};
    live[i].velocity = {1, 0, 0};
  }
  // The last particle is the one to die, so the others keep their indices and can be compared by
  // position below.
  live[4].remainingLifetime = 0;  // a particle with no life left is dropped
  ps->SetParticles(live);
  std::vector<Particle> back;
  ASSERT_EQ(ps->GetParticles(back), 4);
  for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].position, (Vector3{float(i), 4, 0})) << i;

  Frames(45);  // the rewritten velocity is used: one unit in one second
  ps->GetParticles(back);
  ASSERT_EQ(back.size(), 4u);
  // This particle was written at x = 2 and moved one unit.
  EXPECT_NEAR(back[2].position.x, 3, 1e-3);

  std::vector<Particle> many(10, back[0]);
  ps->SetParticles(many);
  EXPECT_EQ(ps->particleCount(), 6) << "the cap holds for written particles too";
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
  ParticleSystemSettings s = particletest::Quiet();
  s.rateOverTime = 45;
  // A speed above zero is needed for the position check: particles at rest would look frozen even
  // if the pause did not work.
  s.startSpeed = ParticleRange::Constant(1);
  ParticleSystem* ps = Make(s);
  Frames(10);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  const std::vector<Particle> before = ps->particles();
  Frames(10);
  ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
  EXPECT_EQ(ps->particles()[0].position, before[0].position);
  ps->Play();
  Frames(10);
  // 10 frames before the pause and 10 after it give one particle each. Had the paused frames
  // counted too, there would be 30.
  EXPECT_EQ(ps->particleCount(), 20) << "emission picks up where it paused";
}

TEST_F(ParticleSystemTest, RunsOnGameTimeUnlessToldToUseRealTime) {
  struct Case {
    bool unscaled;
    int expected;
  };
  for (const Case c : {Case{false, 0}, Case{true, 45}}) {
    ParticleSystemSettings s = particletest::Quiet();
    s.rateOverTime = 45;
    s.useUnscaledTime = c.unscaled;
    ParticleSystem* ps = Make(s);
    engine::Time::SetTimeScale(0);  // a rewarded video plays
    Frames(45);
    // The time scale is shared by the whole engine, so it is put back before the next case or test
    // runs.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(ps->particleCount(), c.expected) << "unscaled " << c.unscaled;
    engine::GameObject::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysEachTimeTheObjectIsSpawnedAgain) {
  ParticleSystemSettings s = particletest::Quiet();
  s.duration = 0.2f;
  s.startLifetime = ParticleRange::Constant(0.1f);
  s.bursts = {{0, 3, 1, 0}};
  ParticleSystem* ps = Make(s);
  EXPECT_TRUE(ps->isPlaying());
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 3);
  // 21 frames are 0.467 s, past both the 0.2 s cycle and the 0.1 s life of its particles.
  Frames(20);
  ASSERT_TRUE(ps->isStopped());
  ps->gameObject()->SetActive(false);  // back to the pool
  ps->gameObject()->SetActive(true);   // spawned again
  EXPECT_TRUE(ps->isPlaying());
  // The burst at time 0 comes again, so reactivating the object restarts the cycle instead of
  // resuming the finished one.
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 3);

  s.playOnAwake = false;
  ParticleSystem* idle = Make(s);
  Frames(2);
  EXPECT_TRUE(idle->isStopped());
  EXPECT_EQ(idle->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SettingsFilledInAfterCreationDecideAboutPlayOnAwake) {
  ParticleSystemSettings s = particletest::Quiet();
  s.bursts = {{0, 2, 1, 0}};
  s.playOnAwake = false;
  auto* go = engine::GameObject::Create("FromTemplate");
  auto* ps = go->AddComponent<ParticleSystem>();  // default settings: plays on awake
  ASSERT_TRUE(ps->isPlaying());
  // The component began to play with its default settings as soon as it was added. Settings that
  // arrive before the first frame must take that back, or an effect filled in from a template
  // would run unasked.
  ps->SetSettings(s);
  EXPECT_TRUE(ps->isStopped());
  Frames(2);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, UnusableSettingsAreReplacedWithALogLine) {
  test::ConsoleLines console;
  ParticleSystemSettings s = particletest::Quiet();
  s.duration = 0;
  s.maxParticles = -3;
  s.rateOverTime = -1;
  ParticleSystem* ps = Make(s, {}, "Broken");
  // The same unusable values go in twice, once at creation and once here. A zero duration is
  // raised to the minimum, and the negative cap and rate become 0.
  ps->SetSettings(s);
  EXPECT_TRUE(console.Contains("duration"));
  EXPECT_TRUE(console.Contains("maxParticles"));
  EXPECT_TRUE(console.Contains("'Broken'"));
  EXPECT_EQ(ps->settings().duration, ParticleSystemSettings::kMinDuration);
  EXPECT_EQ(ps->settings().maxParticles, 0);
  EXPECT_EQ(ps->settings().rateOverTime, 0);
  Frames(10);  // a short looping-free cycle with nothing to emit just ends
  EXPECT_TRUE(ps->isStopped());
}

}  // namespace

#include "engine/particles/ParticleRenderer.h"

#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "ParticleTestSupport.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using engine::Color32;
using engine::Particle;
using engine::ParticleSystem;
using rendertest::kBlack;
using rendertest::kRed;
using rendertest::kWhite;

// The drawing fixture maps 10 target pixels to one world unit, world (0, 0) at pixel (50, 100).
class ParticleRendererTest : public rendertest::RenderFixture {
 protected:
  // A system holding exactly the given particles, drawn with a white 10 x 10 sprite (one unit wide).
  ParticleSystem* Effect(std::vector<Particle> particles, engine::Vector3 at = {}) {
    engine::ParticleSystemSettings s = particletest::Quiet();
    s.playOnAwake = false;
    auto* go = engine::GameObject::Create("Effect");
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>(s);
    ps->SetParticles(particles);
    renderer = go->AddComponent<engine::ParticleRenderer>();
    renderer->SetSprite(SpriteOf(rendertest::SolidImage(10, 10, kWhite)));
    return ps;
  }
  static Particle At(float x, float y, float size, engine::Color color = engine::Color::White()) {
    Particle p;
    p.position = {x, y, 0};
    p.startSize = size;
    p.startColor = color;
    p.startLifetime = p.remainingLifetime = 5;
    return p;
  }

  engine::ParticleRenderer* renderer = nullptr;
};

bool IsWhite(Color32 c) { return c == kWhite; }

TEST_F(ParticleRendererTest, DrawsEachParticleAsTheSpriteAtItsPlaceAndSize) {
  // Two units wide at (2, 3): pixels 60..79 both ways; one unit at (-2, -1): pixels 25..34, 105..114.
  Effect({At(2, 3, 2), At(-2, -1, 1)});
  const auto image = Draw();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(rendertest::PixelBounds(*image, IsWhite), (engine::RectInt{25, 60, 55, 55}));
  EXPECT_EQ(rendertest::CountPixels(*image, {60, 60, 20, 20}, IsWhite), 400);
  EXPECT_EQ(rendertest::CountPixels(*image, {25, 105, 10, 10}, IsWhite), 100);
  EXPECT_EQ(rendertest::CountPixels(*image, {0, 0, kWidth, kHeight}, IsWhite), 500);
}

TEST_F(ParticleRendererTest, LocalParticlesAreDrawnWhereTheEmitterPutsThem) {
  // A local particle at (1, 0) of an emitter at (2, 3) scaled twice: at world (4, 3), two units wide.
  ParticleSystem* ps = Effect({At(1, 0, 1)}, {2, 3, 0});
  ps->transform()->SetLocalScale({2, 2, 1});
  const auto image = Draw();
  EXPECT_EQ(rendertest::PixelBounds(*image, IsWhite), (engine::RectInt{80, 60, 20, 20}));
}

TEST_F(ParticleRendererTest, TintsWithTheParticleColourAndSkipsInvisibleOnes) {
  Effect({At(0, 0, 1, {1, 0, 0, 1}), At(3, 0, 1, {0, 1, 0, 0})});
  const auto image = Draw();
  EXPECT_EQ(image->GetPixel(50, 100), kRed);
  EXPECT_EQ(image->GetPixel(80, 100), kBlack) << "a fully transparent particle leaves no trace";
}

TEST_F(ParticleRendererTest, TurnsWithTheParticleRotation) {
  Particle turned = At(0, 0, 2);
  turned.rotation = 45;
  Effect({turned});
  const auto image = Draw();
  const engine::RectInt bounds = rendertest::PixelBounds(*image, IsWhite);
  // A 20 pixel square turned by 45 degrees spans its diagonal, about 28 pixels.
  EXPECT_NEAR(bounds.width, 28, 2);
  EXPECT_NEAR(bounds.height, 28, 2);
  EXPECT_EQ(image->GetPixel(50, 100), kWhite);
  EXPECT_EQ(image->GetPixel(41, 91), kBlack) << "the unturned square's corner stays empty";
}

TEST_F(ParticleRendererTest, SortsLikeASpriteBySortingLayer) {
  // A red sprite on "Object" over the particle on "Default", then the particle moved above it.
  Effect({At(0, 0, 2)});
  auto* sprite = AddSprite("Red", SpriteOf(rendertest::SolidImage(10, 10, kRed)));
  sprite->SetSortingLayerName("Object");
  EXPECT_EQ(Draw()->GetPixel(50, 100), kRed);
  renderer->SetSortingLayerName("MainUI");
  EXPECT_EQ(Draw()->GetPixel(50, 100), kWhite);
}

TEST_F(ParticleRendererTest, NothingToDrawWithoutParticlesOrSprite) {
  test::ConsoleLines console;
  ParticleSystem* ps = Effect({At(0, 0, 2)});
  ps->Clear();
  EXPECT_EQ(rendertest::CountPixels(*Draw(), {0, 0, kWidth, kHeight}, IsWhite), 0);
  ps->SetParticles(std::vector<Particle>{At(0, 0, 2)});
  renderer->SetSprite(nullptr);
  EXPECT_EQ(rendertest::CountPixels(*Draw(), {0, 0, kWidth, kHeight}, IsWhite), 0);
  Draw();
  int reports = 0;
  for (const auto& line : console.lines())
    if (line.text.find("no sprite") != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1) << "reported once, not every frame";
}

}  // namespace

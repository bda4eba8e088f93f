/*
 * Turns each live particle into one tinted, rotated sprite draw on the render target. The system
 * on the same object supplies size, colour and world position, and the camera maps these to target
 * pixels. Nothing is simulated or changed here except the flag that limits the warning.
 */
#include "engine/particles/ParticleRenderer.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextureCache.h"

namespace engine {

void ParticleRenderer::Render(const RenderContext& context) {
  const ParticleSystem* system = gameObject()->GetComponent<ParticleSystem>();
  if (!system || !sprite_ || !sprite_->image()) {
    // The flag is never reset, so a renderer warns once in its life, not every frame.
    if (!reportedMissing_) {
      reportedMissing_ = true;
      Console::LogWarning("ParticleRenderer on '" + gameObject()->Name() + "' has " +
                          (system ? "no sprite" : "no ParticleSystem") + ", drawing nothing");
    }
    return;
  }
  if (system->particles().empty()) return;

  RenderTarget& target = context.target;
  Texture* texture = target.textures().Get(*sprite_->image());
  if (!texture) return;

  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const bool local = system->settings().simulationSpace == ParticleSimulationSpace::Local;
  // World-space particles took the emitter's turn into their own rotation at birth, so adding it
  // again would turn them twice.
  const float turn = local ? t->rotationZ() : 0;
  const float ppu = context.camera.pixelsPerUnit();
  const Vector2 spriteSize = sprite_->size();
  const float aspect = spriteSize.x > 0 ? spriteSize.y / spriteSize.x : 1;
  const float targetW = static_cast<float>(target.width()), targetH = static_cast<float>(target.height());

  for (const Particle& p : system->particles()) {
    const float size = system->CurrentSize(p);
    // Size 0.5 at scale 2 and 100 pixels per unit is 100 pixels wide. The scale's sign is dropped
    // here and comes back as the flip flags.
    const float w = size * std::fabs(scale.x) * ppu, h = size * aspect * std::fabs(scale.y) * ppu;
    const Color tint = system->CurrentColor(p);
    if (!(w > 0 && h > 0) || tint.a <= 0) continue;
    const Vector2 at = context.camera.WorldToTargetPoint(system->WorldPositionOf(p));
    // Half the diagonal bounds the sprite at any rotation, so the cull below cannot cut a visible
    // corner: 30 by 40 pixels reaches 25.
    const float reach = std::hypot(w, h) / 2;
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > targetW || at.y - reach > targetH) continue;
    // Screen angles turn clockwise, world rotations counter-clockwise.
    target.DrawTexture(*texture, {sprite_->rect(),
                                  {at.x - w / 2, at.y - h / 2, w, h},
                                  -(p.rotation + turn),
                                  std::nullopt,
                                  scale.x < 0,
                                  scale.y < 0,
                                  tint});
  }
}

}  // namespace engine

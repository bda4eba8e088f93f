#pragma once
// Draws the live particles of the ParticleSystem on its object, each as the
// renderer's sprite centred on the particle, `size` world units wide (the
// height follows the sprite's shape), turned by the particle's rotation and
// tinted with its current colour. The emitter's scale scales the particles
// in either simulation space, and locally simulated particles also turn
// with the emitter. It sorts among the world's renderers like a sprite
// (sorting layer and order); within one system older particles are drawn
// first, so new ones land on top.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  void Render(const RenderContext& context) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  bool reportedMissing_ = false;
};

}  // namespace engine

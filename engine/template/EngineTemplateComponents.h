#pragma once
// Registers the engine's components with the template registry (the
// registry does it the first time it is used): sprite renderers, sorting
// groups, cameras, 2D colliders and the world's touch pieces here; the
// interface, particles and figure players in UITemplateComponents,
// ParticleTemplateComponents and AnimationTemplateComponents. Field names
// are the components' property names.

namespace engine {

class EngineTemplateComponents {
 public:
  static void Register();
};

}  // namespace engine

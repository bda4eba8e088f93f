#pragma once
// Registers the particle components with the template registry: the
// ParticleSystem with its settings as flat fields (duration, rateOverTime,
// bursts, shape, sizeOverLifetime, ...) and the ParticleRenderer with its
// sprite and sorting. See TemplateFormat.md for the value forms.

namespace engine {

class ParticleTemplateComponents {
 public:
  static void Register();
};

}  // namespace engine

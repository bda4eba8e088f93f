#pragma once
// A pooled particle effect that goes back to the object pool by itself once
// its particle system has stopped (every particle gone).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/update/IUpdateMono.h"

namespace engine {
class ParticleSystem;
}

class ParticleWithPool : public engine::Component, public IUpdateMono {
 public:
  engine::Ref<engine::ParticleSystem> particle;

  void UpdateDo() override;
  void LateUpdateDo() override {}
  bool IsEnable() override { return enabled(); }
  bool IsActive() override;

 protected:
  void Start() override;
};

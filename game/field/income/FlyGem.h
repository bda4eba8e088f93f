#pragma once
// The gem that flies to the gem counter after a gem reward: it rides on the
// pooled effect "ParticleFlyGem" of the particle bundle, moves from the
// reward to the target in one second and goes back to the pool on arrival.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}

class FlyGem : public engine::Component {
 public:
  static constexpr float MOVE_TIME = 1;
  static constexpr const char* EffectName = "ParticleFlyGem";

  engine::AnimationCurve AnimationCurveMove;

  // World positions.
  void TargetMove(engine::Vector3 start, engine::Vector3 target);
  // Takes the effect from the pool under parent and flies it; nullptr (logged) when there is none.
  static FlyGem* Fly(engine::Vector3 start, engine::Vector3 target, engine::Transform* parent);

 private:
  void Arrived();
};

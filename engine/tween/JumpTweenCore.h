#pragma once
// Moves a position to an end point in a series of hops: the position travels
// straight from start to end while its height gets an arc of jumpPower
// (a parabola) per hop on top. It lands exactly on the end point.

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class JumpTweenCore final : public TweenCore {
 public:
  JumpTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float jumpPower, int numJumps, double duration);

 protected:
  void Startup() override;
  void Apply(std::int64_t round, double progress) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 end_;
  Vector3 start_{};
  Vector3 to_{};
  float jumpPower_;
  int numJumps_;
};

}  // namespace engine

/*
 * Blends from the start read in Startup to the end point and adds a parabola to y for each hop,
 * both driven by the same eased progress.
 */
#include "engine/tween/JumpTweenCore.h"

#include <cmath>
#include <utility>

#include "engine/tween/TweenValue.h"

namespace engine {

JumpTweenCore::JumpTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             Vector3 end, float jumpPower, int numJumps, double duration)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      jumpPower_(jumpPower),
      numJumps_(numJumps) {}

void JumpTweenCore::Startup() {
  start_ = getter_();
  to_ = relative ? start_ + end_ : end_;
}

void JumpTweenCore::Apply(std::int64_t /*round*/, double progress) {
  const float p = Eased(progress);
  Vector3 at = TweenValue::Blend(start_, to_, p);
  // Back eases can take p outside 0 to 1; no arc is added there.
  if (p > 0 && p < 1) {
    // Where the position is within its current hop, 0 at take-off and 1 at landing.
    const float hops = p * static_cast<float>(numJumps_);
    const float hop = hops - std::floor(hops);
    // The factor 4 * hop * (1 - hop) peaks at 1 in mid-hop: with two jumps, p = 0.25 gives hop 0.5
    // and the full jumpPower.
    at.y += jumpPower_ * 4 * hop * (1 - hop);
  }
  setter_(at);
}

}  // namespace engine

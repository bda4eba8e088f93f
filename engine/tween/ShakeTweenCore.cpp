/*
 * Draws a table of offsets once in Startup and then, in Apply, walks along it by eased progress,
 * blending between neighbouring points. Both ends of the table stay zero. As the table is not
 * redrawn, looped rounds repeat the same path.
 */
#include "engine/tween/ShakeTweenCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Random.h"
#include "engine/tween/TweenValue.h"

namespace engine {

ShakeTweenCore::ShakeTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               double duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void ShakeTweenCore::Startup() {
  start_ = getter_();
  // At least two segments leave one point between the zero ends to move to. A vibrato of 10 over
  // 0.5 s gives 5 segments and 6 points, of which 1 to 4 are drawn.
  const int segments = std::max(2, static_cast<int>(static_cast<double>(vibrato_) * duration));
  offsets_.assign(static_cast<std::size_t>(segments) + 1, Vector3{});
  constexpr float toRadians = std::numbers::pi_v<float> / 180;
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 1; i < segments; ++i) {
    const float scale = fadeOut_ ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
    // With a randomness of 90 the turn lies between 90 and 270 degrees.
    if (i > 1) angle = angle - 180 + Random::Range(-randomness_, randomness_);
    Vector3& offset = offsets_[static_cast<std::size_t>(i)];
    offset.x = std::cos(angle * toRadians) * strength_.x * scale;
    offset.y = std::sin(angle * toRadians) * strength_.y * scale;
    // Without a z strength no number is drawn, so z also affects which numbers later draws get.
    if (strength_.z != 0) offset.z = Random::Range(-1.0f, 1.0f) * strength_.z * scale;
  }
}

void ShakeTweenCore::Apply(std::int64_t /*round*/, double progress) {
  const float p = std::clamp(Eased(progress), 0.0f, 1.0f);
  const std::size_t segments = offsets_.size() - 1;
  const float along = p * static_cast<float>(segments);
  // At p = 1, along equals segments; holding index one lower keeps index + 1 inside the table and
  // makes within 1, which gives the final zero offset.
  const auto index = std::min(segments - 1, static_cast<std::size_t>(along));
  const float within = along - static_cast<float>(index);
  const Vector3 offset = TweenValue::Blend(offsets_[index], offsets_[index + 1], within);
  setter_(start_ + offset);
}

}  // namespace engine

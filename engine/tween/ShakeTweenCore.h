#pragma once
// Shakes a value around its start: when it starts it draws a path of
// offsets, about vibrato per second, each roughly opposite to the one before
// (randomness turns it by up to that many degrees), shrinking towards the end
// when fadeOut is set; the last point is the start itself, so the shake ends
// exactly where it began. The x and y offsets follow the direction scaled by
// the strength's x and y; a z strength adds an independent random offset.
// Draws come from engine::Random, so a seeded run shakes the same way.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class ShakeTweenCore final : public TweenCore {
 public:
  ShakeTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double duration,
                 Vector3 strength, int vibrato, float randomness, bool fadeOut);

 protected:
  void Startup() override;
  void Apply(std::int64_t round, double progress) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vector3 start_{};
  std::vector<Vector3> offsets_;  // from the start (zero) to the end (zero)
};

}  // namespace engine

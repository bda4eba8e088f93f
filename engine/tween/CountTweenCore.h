#pragma once
// Counts a whole number from one value to another (money and gem counters on
// screen), handing each frame's value to a setter. Works across the whole
// 64-bit range and ends exactly on the end value.

#include <cstdint>
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

class CountTweenCore final : public TweenCore {
 public:
  CountTweenCore(std::int64_t from, std::int64_t to, double duration,
                 std::function<void(std::int64_t)> setter);

 protected:
  void Apply(std::int64_t round, double progress) override;

 private:
  std::int64_t from_;
  std::int64_t to_;
  std::function<void(std::int64_t)> setter_;
};

}  // namespace engine

#include "engine/tween/CountTweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

CountTweenCore::CountTweenCore(std::int64_t from, std::int64_t to, double duration,
                               std::function<void(std::int64_t)> setter)
    : TweenCore(duration), from_(from), to_(to), setter_(std::move(setter)) {}

void CountTweenCore::Apply(std::int64_t /*round*/, double progress) {
  if (!setter_) return;
  const float eased = Eased(progress);
  if (eased == 1) {
    setter_(to_);
    return;
  }
  if (eased == 0) {
    setter_(from_);
    return;
  }
  // In long double so that the span of two far-apart 64-bit values neither overflows nor loses units.
  const long double span = static_cast<long double>(to_) - static_cast<long double>(from_);
  const long double value = static_cast<long double>(from_) + std::round(span * eased);
  // An overshooting ease must not leave the 64-bit range.
  constexpr auto lowest = static_cast<long double>(std::numeric_limits<std::int64_t>::min());
  constexpr auto highest = static_cast<long double>(std::numeric_limits<std::int64_t>::max());
  setter_(static_cast<std::int64_t>(std::clamp(value, lowest, highest)));
}

}  // namespace engine

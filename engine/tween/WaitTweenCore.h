#pragma once
// A tween that changes nothing: it only takes its time, so that callbacks
// and awaiting sequences can hang on it.

#include "engine/tween/TweenCore.h"

namespace engine {

class WaitTweenCore final : public TweenCore {
 public:
  explicit WaitTweenCore(double duration) : TweenCore(duration) {}

 protected:
  void Apply(std::int64_t /*round*/, double /*progress*/) override {}
};

}  // namespace engine

#pragma once
// A tween of one value reached through a getter and a setter: a position, a
// scale, an anchored position, an alpha, a colour. It reads the start value
// when it starts and writes the blended value on every update.

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class ValueTweenCore final : public TweenCore {
 public:
  ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
      : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Startup() override {
    start_ = getter_();
    to_ = relative ? TweenValue::Add(start_, end_) : end_;
  }
  void Apply(std::int64_t /*round*/, double progress) override {
    setter_(TweenValue::Blend(start_, to_, Eased(progress)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  T to_{};
};

}  // namespace engine

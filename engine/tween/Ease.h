#pragma once
// The easing functions of tweens: how the progress of a tween (0 at its start,
// 1 at its end) maps to the share of the way its value has moved. Every ease
// returns exactly 0 at 0 and exactly 1 at 1, so a finished tween sits on its
// end value; the Back eases overshoot in between. `Curve` eases by an
// AnimationCurve set on the tween (see Tween::SetEase).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  Curve,
};

// The eased progress for a progress t; t is clamped to [0, 1]. `Curve` reads as Linear here.
float EaseValue(Ease ease, float t);

// The member name ("OutCubic"), for logs and content files.
std::string_view EaseName(Ease ease);
// The ease with that member name; none (and a log line) for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine

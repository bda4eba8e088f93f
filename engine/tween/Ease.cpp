/*
 * Maps linear progress to eased progress and converts eases to and from their names. EaseValue
 * settles both ends first, so its formulas only see t strictly between 0 and 1. The two name
 * functions search the same table in opposite directions.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Console.h"

namespace engine {

namespace {

// The usual overshoot of the Back eases (about 10 % beyond the end).
constexpr float kBackOvershoot = 1.70158f;

// An ease left out of this table would be named "Linear" by EaseName and could not be read back by
// EaseFromName.
constexpr std::array<std::pair<Ease, std::string_view>, 15> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::Curve, "Curve"},
}};

// Four parabolas of equal steepness that meet at height 1; each shift of t centres the next one on
// its low point. For t = 0.5 the second applies: t becomes about -0.045 and the result is about
// 0.766.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

}  // namespace

// NaN fails the first test and gives 0. Between the ends, the Back eases can return values below 0
// or above 1.
float EaseValue(Ease ease, float t) {
  // The ends are pinned so that no rounding leaves a finished tween short of its end.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear:
    // Curve has no formula here; t comes back unchanged, as for Linear.
    case Ease::Curve:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Two half-size parabolas that meet at 0.5 when t is 0.5.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(pi * t));
    case Ease::InBack:
      // Negative until t reaches about 0.63; t = 0.5 gives about -0.088.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, which would shrink the overshoot; the larger factor,
      // about 2.59, brings it back to roughly 10 %.
      constexpr float s = kBackOvershoot * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * u * u * ((s + 1) * u - s);
      }
      const float u = 2 * t - 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  // Reached only by a value that matches none of the cases; it is treated as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [value, name] : kNames)
    if (value == ease) return name;
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact and case-sensitive, so "inquad" is not found.
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  Console::LogWarning("Unknown ease '" + std::string(name) + "'");
  return std::nullopt;
}

}  // namespace engine

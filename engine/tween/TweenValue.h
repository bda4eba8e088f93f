#pragma once
// The arithmetic a tween needs on the kinds of value it can drive (float,
// Vector2, Vector3, Color): blending from a start to an end, and adding a
// relative end to a start. A blend at 0 or 1 returns its end point itself,
// so a finished tween lands exactly on its end value.

#include "engine/core/Math.h"

namespace engine::TweenValue {

inline float Blend(float a, float b, float t) {
  if (t == 0) return a;
  if (t == 1) return b;
  return a + (b - a) * t;
}
inline Vector2 Blend(Vector2 a, Vector2 b, float t) { return {Blend(a.x, b.x, t), Blend(a.y, b.y, t)}; }
inline Vector3 Blend(Vector3 a, Vector3 b, float t) {
  return {Blend(a.x, b.x, t), Blend(a.y, b.y, t), Blend(a.z, b.z, t)};
}
inline Color Blend(Color a, Color b, float t) {
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

}  // namespace engine::TweenValue

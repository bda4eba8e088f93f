#pragma once
// Starts tweens in the current TweenRunner. Every factory returns the handle
// of a tween that first moves in the next frame, so its settings chain:
//
//   engine::Tweens::LocalMove(box->transform(), place, 0.1f).SetEase(engine::Ease::Linear);
//
// Tweens of a transform are bound to its scene object (they end with it, and
// TweenRunner::KillAll of that object or transform ends them). Tweens on a
// getter and setter are bound to nothing: give them a target (SetTarget) when
// the getter or setter reach into an object, e.g. a rect transform's
// anchored position. Durations are seconds; a negative or non-number duration
// is logged and taken as 0 (the tween then ends at its first update). A null
// transform or an empty getter/setter gives an empty handle and a log line.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;
class TweenCore;

class Tweens {
 public:
  template <class T>
  using Getter = std::function<T()>;
  template <class T>
  using Setter = std::function<void(T)>;

  // Any value reached through a getter and a setter.
  static Tween To(Getter<float> getter, Setter<float> setter, float end, float duration);
  static Tween To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration);
  static Tween To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration);
  static Tween To(Getter<Color> getter, Setter<Color> setter, Color end, float duration);

  // World position.
  static Tween Move(Transform* transform, Vector3 end, float duration);
  static Tween MoveX(Transform* transform, float end, float duration);
  static Tween MoveY(Transform* transform, float end, float duration);
  // Position in the parent's space.
  static Tween LocalMove(Transform* transform, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* transform, float end, float duration);
  static Tween LocalMoveY(Transform* transform, float end, float duration);

  // Hops to the end (world position), jumpPower high, numJumps times.
  static Tween Jump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration);
  static Tween LocalJump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration);
  // The same on any 2D position (an anchored position: power in its units).
  static Tween Jump(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float jumpPower,
                    int numJumps, float duration);

  static Tween Scale(Transform* transform, Vector3 end, float duration);
  // The same scale on every axis.
  static Tween Scale(Transform* transform, float end, float duration);
  // Local rotation about the view axis, in degrees; no wrapping, so 720 turns twice.
  static Tween RotateZ(Transform* transform, float endDegrees, float duration);

  // Only the alpha of a colour; the other channels are read each frame and kept.
  static Tween Fade(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);

  // Shakes the local position and ends where it started (see ShakeTweenCore). Linear unless eased.
  static Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  // Shakes the local rotation about the view axis by up to strength degrees.
  static Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  // Shakes any 2D position (an anchored position).
  static Tween Shake(Getter<Vector2> getter, Setter<Vector2> setter, float duration, Vector2 strength,
                     int vibrato = 10, float randomness = 90, bool fadeOut = true);

  // Counts from one whole number to another, handing each frame's value to the setter.
  static Tween Count(std::int64_t from, std::int64_t to, float duration, Setter<std::int64_t> setter);

  // A tween that only waits (for OnComplete or co_await).
  static Tween Delay(float seconds);
  // Calls back after the given seconds (real seconds when ignoreTimeScale).
  static Tween DelayedCall(float seconds, Delegate<void()> callback, bool ignoreTimeScale = false);

  // TweenRunner::KillAll on the current runner.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform* target, bool complete = false);

 private:
  static Tween Start(std::shared_ptr<TweenCore> core, const Object* bound = nullptr);
};

}  // namespace engine

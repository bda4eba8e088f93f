/*
 * Builds tweens for common properties and for free getters and setters. A factory checks its
 * arguments, wraps the reading and writing of one property in a tween core and hands it to Start,
 * which binds it, adds it to the current runner and returns the handle. A null transform or an
 * empty function gives an empty handle, while a bad duration or jump count is replaced and the
 * tween still starts. The transform lambdas hold plain pointers, so their tweens are bound to the
 * game object and end with it.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/CountTweenCore.h"
#include "engine/tween/JumpTweenCore.h"
#include "engine/tween/ShakeTweenCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenCore.h"
#include "engine/tween/WaitTweenCore.h"

namespace engine {

namespace {

// Infinity is greater than 0, so it takes isfinite to catch it; NaN and -1 are caught as well. All
// of them become 0, and the caller still gets a tween on which to chain settings and callbacks.
double Seconds(float duration, const char* what) {
  if (std::isfinite(duration) && duration >= 0) return duration;
  Console::LogWarning(std::string("Tweens::") + what +
                      ": the duration must be a number of seconds >= 0; using 0");
  return 0;
}

// Must run before anything else in a transform factory, since the factory calls gameObject() on
// the pointer and its lambdas use it in later frames.
bool Usable(const Transform* transform, const char* what) {
  if (transform) return true;
  Console::LogWarning(std::string("Tweens::") + what + ": no transform given, no tween started");
  return false;
}

// A template, so that one check serves the function types of every value kind; they only need a
// test for being empty. Both are required, as a tween reads its start through one and writes
// through the other.
template <class G, class S>
bool Usable(const G& getter, const S& setter, const char* what) {
  if (getter && setter) return true;
  Console::LogWarning(std::string("Tweens::") + what + ": an empty getter or setter, no tween started");
  return false;
}

// A count of 0 or -3 becomes 1, so the jump core always receives at least one jump.
int Jumps(int numJumps) {
  if (numJumps >= 1) return numJumps;
  Console::LogWarning("Tweens::Jump: at least one jump is needed; jumping once");
  return 1;
}

}  // namespace

// The factories that take a getter and setter pass no object, because none is known to them. Their
// tweens are tied to an object only when the caller sets a target, as the steps of
// TweenSequenceData do.
Tween Tweens::Start(std::shared_ptr<TweenCore> core, const Object* bound) {
  if (!TweenRunner::HasCurrent()) {
    Console::LogError("Tweens: no tween runner exists, no tween started");
    return {};
  }
  core->Bind(bound);
  TweenRunner::Current().Add(core);
  // The runner has stored its own share of the core by now, so this one can be moved into the
  // handle, and the tween runs on even if the caller drops the handle.
  return Tween(std::move(core));
}

Tween Tweens::To(Getter<float> getter, Setter<float> setter, float end, float duration) {
  if (!Usable(getter, setter, "To")) return {};
  // The getter is passed on uncalled, so the start value is not fixed by this call.
  return Start(std::make_shared<ValueTweenCore<float>>(std::move(getter), std::move(setter), end,
                                                       Seconds(duration, "To")));
}

Tween Tweens::To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration) {
  if (!Usable(getter, setter, "To")) return {};
  return Start(std::make_shared<ValueTweenCore<Vector2>>(std::move(getter), std::move(setter), end,
                                                         Seconds(duration, "To")));
}

Tween Tweens::To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration) {
  if (!Usable(getter, setter, "To")) return {};
  return Start(std::make_shared<ValueTweenCore<Vector3>>(std::move(getter), std::move(setter), end,
                                                         Seconds(duration, "To")));
}

Tween Tweens::To(Getter<Color> getter, Setter<Color> setter, Color end, float duration) {
  if (!Usable(getter, setter, "To")) return {};
  // Drives all four channels, alpha included; Fade is the one that leaves red, green and blue
  // alone.
  return Start(std::make_shared<ValueTweenCore<Color>>(std::move(getter), std::move(setter), end,
                                                       Seconds(duration, "To")));
}

// Getter and setter must use the same space, here the world's. A start read in one space and
// written in another would make the object leap on its first update.
Tween Tweens::Move(Transform* transform, Vector3 end, float duration) {
  if (!Usable(transform, "Move")) return {};
  return Start(std::make_shared<ValueTweenCore<Vector3>>(
                   [transform] { return transform->position(); },
                   [transform](Vector3 p) { transform->SetPosition(p); }, end, Seconds(duration, "Move")),
               transform->gameObject());
}

Tween Tweens::MoveX(Transform* transform, float end, float duration) {
  if (!Usable(transform, "MoveX")) return {};
  return Start(std::make_shared<ValueTweenCore<float>>([transform] { return transform->position().x; },
                                                       [transform](float x) {
                                                         // The position is read anew for each write and only
                                                         // x is replaced, so y and z keep what others gave
                                                         // them in the meantime. Writing x = 5 at (1, 2, 3)
                                                         // gives (5, 2, 3). This lets a MoveX and a MoveY run
                                                         // on one transform at once.
                                                         Vector3 p = transform->position();
                                                         p.x = x;
                                                         transform->SetPosition(p);
                                                       },
                                                       end, Seconds(duration, "MoveX")),
               transform->gameObject());
}

Tween Tweens::MoveY(Transform* transform, float end, float duration) {
  if (!Usable(transform, "MoveY")) return {};
  return Start(std::make_shared<ValueTweenCore<float>>([transform] { return transform->position().y; },
                                                       [transform](float y) {
                                                         // Taking the current position instead of a stored
                                                         // one keeps an x that a MoveX has written in the
                                                         // same frame.
                                                         Vector3 p = transform->position();
                                                         p.y = y;
                                                         transform->SetPosition(p);
                                                       },
                                                       end, Seconds(duration, "MoveY")),
               transform->gameObject());
}

// The values are relative to the parent, so the object is carried along if the parent moves while
// the tween runs.
Tween Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
  if (!Usable(transform, "LocalMove")) return {};
  return Start(
      std::make_shared<ValueTweenCore<Vector3>>([transform] { return transform->localPosition(); },
                                                [transform](Vector3 p) { transform->SetLocalPosition(p); },
                                                end, Seconds(duration, "LocalMove")),
      transform->gameObject());
}

Tween Tweens::LocalMoveX(Transform* transform, float end, float duration) {
  if (!Usable(transform, "LocalMoveX")) return {};
  return Start(std::make_shared<ValueTweenCore<float>>([transform] { return transform->localPosition().x; },
                                                       [transform](float x) {
                                                         // Read and written in the parent's space, so under a
                                                         // rotated parent the object moves along the parent's
                                                         // x axis, not the world's. The other two coordinates
                                                         // are kept as they are at this moment.
                                                         Vector3 p = transform->localPosition();
                                                         p.x = x;
                                                         transform->SetLocalPosition(p);
                                                       },
                                                       end, Seconds(duration, "LocalMoveX")),
               transform->gameObject());
}

Tween Tweens::LocalMoveY(Transform* transform, float end, float duration) {
  if (!Usable(transform, "LocalMoveY")) return {};
  return Start(std::make_shared<ValueTweenCore<float>>([transform] { return transform->localPosition().y; },
                                                       [transform](float y) {
                                                         // Only y is replaced in the current local position,
                                                         // so a LocalMoveX can run beside it.
                                                         Vector3 p = transform->localPosition();
                                                         p.y = y;
                                                         transform->SetLocalPosition(p);
                                                       },
                                                       end, Seconds(duration, "LocalMoveY")),
               transform->gameObject());
}

Tween Tweens::Jump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration) {
  if (!Usable(transform, "Jump")) return {};
  return Start(std::make_shared<JumpTweenCore>([transform] { return transform->position(); },
                                               [transform](Vector3 p) { transform->SetPosition(p); }, end,
                                               jumpPower, Jumps(numJumps), Seconds(duration, "Jump")),
               transform->gameObject());
}

Tween Tweens::LocalJump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration) {
  if (!Usable(transform, "LocalJump")) return {};
  // The same core as Jump, but fed with local positions, so both the end and jumpPower are
  // measured in the parent's space.
  return Start(
      std::make_shared<JumpTweenCore>([transform] { return transform->localPosition(); },
                                      [transform](Vector3 p) { transform->SetLocalPosition(p); }, end,
                                      jumpPower, Jumps(numJumps), Seconds(duration, "LocalJump")),
      transform->gameObject());
}

Tween Tweens::Jump(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float jumpPower, int numJumps,
                   float duration) {
  // The check has to stay ahead of the moves below, because a getter or setter that has been moved
  // from may be empty.
  if (!Usable(getter, setter, "Jump")) return {};
  return Start(std::make_shared<JumpTweenCore>(
      [getter = std::move(getter)] {
        // The jump core works on Vector3, so the point goes in with z = 0 and the setter leaves z
        // out again: (3, 4) travels as (3, 4, 0).
        const Vector2 p = getter();
        return Vector3{p.x, p.y, 0};
      },
      [setter = std::move(setter)](Vector3 p) {
        setter({p.x, p.y});
      },
      Vector3{end.x, end.y, 0}, jumpPower, Jumps(numJumps), Seconds(duration, "Jump")));
}

Tween Tweens::Scale(Transform* transform, Vector3 end, float duration) {
  if (!Usable(transform, "Scale")) return {};
  return Start(std::make_shared<ValueTweenCore<Vector3>>(
                   [transform] { return transform->localScale(); },
                   [transform](Vector3 s) { transform->SetLocalScale(s); }, end, Seconds(duration, "Scale")),
               transform->gameObject());
}

Tween Tweens::Scale(Transform* transform, float end, float duration) {
  // An end of 1.2 becomes (1.2, 1.2, 1.2), so z is scaled too. The null check and its log line are
  // left to the other overload.
  return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tweens::RotateZ(Transform* transform, float endDegrees, float duration) {
  if (!Usable(transform, "RotateZ")) return {};
  // The angle is driven as a plain float with no wrap at 360. From 350 to 10 the value therefore
  // falls by 340 rather than rising by 20.
  return Start(
      std::make_shared<ValueTweenCore<float>>([transform] { return transform->localRotationZ(); },
                                              [transform](float z) { transform->SetLocalRotationZ(z); },
                                              endDegrees, Seconds(duration, "RotateZ")),
      transform->gameObject());
}

Tween Tweens::Fade(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
  if (!Usable(getter, setter, "Fade")) return {};
  // The getter is copied here, not moved, because the setter lambda needs it as well.
  return Start(std::make_shared<ValueTweenCore<float>>([getter] { return getter().a; },
                                                       [getter, setter = std::move(setter)](float alpha) {
                                                         // The colour is fetched again for each write, so
                                                         // changes made to red, green or blue during the fade
                                                         // survive. Writing alpha 0.25 over (1, 0.5, 0, 1)
                                                         // gives (1, 0.5, 0, 0.25).
                                                         Color c = getter();
                                                         c.a = alpha;
                                                         setter(c);
                                                       },
                                                       endAlpha, Seconds(duration, "Fade")));
}

Tween Tweens::ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  if (!Usable(transform, "ShakePosition")) return {};
  Tween tween = Start(std::make_shared<ShakeTweenCore>(
                          [transform] { return transform->localPosition(); },
                          [transform](Vector3 p) { transform->SetLocalPosition(p); },
                          Seconds(duration, "ShakePosition"), strength, vibrato, randomness, fadeOut),
                      transform->gameObject());
  // Start has let the runner write its default ease, so Linear can only be set afterwards. A
  // caller can still chain another ease onto the result.
  return tween.SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Transform* transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
  if (!Usable(transform, "ShakeRotation")) return {};
  // The angle rides on the y axis of the shake, whose offsets swing up and down.
  Tween tween =
      Start(std::make_shared<ShakeTweenCore>(
                [transform] {
                  // An angle of 30 goes in as (0, 30, 0). The setter takes back y alone, so
                  // whatever the core does to x and z never reaches the transform.
                  return Vector3{0, transform->localRotationZ(), 0};
                },
                [transform](Vector3 v) { transform->SetLocalRotationZ(v.y); },
                Seconds(duration, "ShakeRotation"), Vector3{0, strength, 0}, vibrato, randomness, fadeOut),
            transform->gameObject());
  // Set after Start for the same reason as in ShakePosition.
  return tween.SetEase(Ease::Linear);
}

Tween Tweens::Shake(Getter<Vector2> getter, Setter<Vector2> setter, float duration, Vector2 strength,
                    int vibrato, float randomness, bool fadeOut) {
  if (!Usable(getter, setter, "Shake")) return {};
  Tween tween = Start(std::make_shared<ShakeTweenCore>(
      [getter = std::move(getter)] {
        // Padded with z = 0 for the core, and the strength gets z = 0 as well; the setter passes
        // on x and y only.
        const Vector2 p = getter();
        return Vector3{p.x, p.y, 0};
      },
      [setter = std::move(setter)](Vector3 p) {
        setter({p.x, p.y});
      },
      Seconds(duration, "Shake"), Vector3{strength.x, strength.y, 0}, vibrato, randomness, fadeOut));
  return tween.SetEase(Ease::Linear);
}

Tween Tweens::Count(std::int64_t from, std::int64_t to, float duration, Setter<std::int64_t> setter) {
  // There is no getter to test, since the start is given as a number.
  if (!setter) {
    Console::LogWarning("Tweens::Count: an empty setter, no tween started");
    return {};
  }
  // The count has a core of its own that takes both ends as 64-bit integers. A float holds every
  // whole number only up to 16777216, so a float tween could not show larger counts to the unit.
  return Start(std::make_shared<CountTweenCore>(from, to, Seconds(duration, "Count"), std::move(setter)));
}

// Nothing is bound, so the wait does not end with any object unless the caller sets a target on
// it.
Tween Tweens::Delay(float seconds) {
  return Start(std::make_shared<WaitTweenCore>(Seconds(seconds, "Delay")));
}

Tween Tweens::DelayedCall(float seconds, Delegate<void()> callback, bool ignoreTimeScale) {
  // The callback is the OnComplete of the wait, so killing the returned tween before its time
  // cancels the call. With ignoreTimeScale the wait counts real time and goes on while the time
  // scale is 0.
  return Delay(seconds).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
}

int Tweens::Kill(const Object* target, bool complete) {
  // Current asserts that a runner exists, so this is tested first; without one there is nothing to
  // end and the result is 0.
  return TweenRunner::HasCurrent() ? TweenRunner::Current().KillAll(target, complete) : 0;
}

int Tweens::Kill(const Transform* target, bool complete) {
  // The runner's overload for transforms looks up the game object and ends the tweens that match
  // it; a null target gives 0.
  return TweenRunner::HasCurrent() ? TweenRunner::Current().KillAll(target, complete) : 0;
}

}  // namespace engine

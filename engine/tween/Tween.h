#pragma once
// A handle to a running tween. Handles share the tween's state, so a handle
// can be kept after the tween ended: it then reads inactive and every call on
// it does nothing. An empty handle (default-constructed) behaves the same.
// The setters return the handle, so they chain after a factory:
//
//   engine::Tweens::Scale(popup, 1.0f, 0.5f).SetEase(curve).OnComplete([this] { Opened(); });
//
// Inside a timed sequence, `co_await tween;` resumes once the tween has
// completed or was killed (in the frame after, as sequences run before tweens).

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/sequence/Sequence.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class TweenCore;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Ends the tween; with complete it first jumps to its end and calls OnComplete. OnKill runs either way.
  void Kill(bool complete = false) const;
  // Jumps to the end, calls OnComplete and ends the tween.
  void Complete() const;
  void Pause() const;
  void Play() const;

  // Not yet completed, killed, or dropped with its owner.
  bool IsActive() const;
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played since the delay ended, every round included.
  float Elapsed() const;
  // One round, or every round (endless loops: infinity).
  float Duration(bool includeLoops = true) const;

  Tween SetEase(Ease ease) const;
  // Eases by the curve: its keys from the first to the last time span the tween.
  Tween SetEase(const AnimationCurve& curve) const;
  // Waits this many seconds before the first round (only before the tween starts).
  Tween SetDelay(float seconds) const;
  // Plays loops rounds in all (-1: forever).
  Tween SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
  // True: runs on real time, also while the game's time scale is 0.
  Tween SetUpdate(bool ignoreTimeScale) const;
  // The end value is an offset from the start value (only before the tween starts).
  Tween SetRelative(bool relative = true) const;
  // The object the tween belongs to: it ends (silently) when that object is destroyed and
  // TweenRunner::KillAll(target) ends it.
  Tween SetTarget(const Object* target) const;
  Tween OnComplete(Delegate<void()> callback) const;
  Tween OnUpdate(Delegate<void()> callback) const;
  Tween OnKill(Delegate<void()> callback) const;

  explicit operator bool() const { return static_cast<bool>(core_); }
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};

namespace detail {
// Waits for a tween; ready at once when the tween has already ended.
struct TweenAwaiter : WaitAwaiter {
  bool ended = false;
  bool await_ready() const noexcept { return ended; }
};
}  // namespace detail

detail::TweenAwaiter operator co_await(const Tween& tween);

}  // namespace engine

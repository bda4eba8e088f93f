/*
 * Forwards each call of a handle to the shared TweenCore and does nothing, or returns a neutral
 * value, when the handle is empty. The setters write straight into that core, so a change made
 * through one handle shows in every copy. Settings that Startup or the delay depend on are refused
 * once the tween has started; the others can change while it plays. Awaiting a handle polls the
 * same core until it is finished.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/tween/TweenCore.h"

namespace engine {

void Tween::Kill(bool complete) const {
  if (!core_) return;
  if (complete) {
    core_->Complete();
  } else {
    core_->Kill();
  }
}

void Tween::Complete() const {
  if (core_) core_->Complete();
}

void Tween::Pause() const {
  if (core_ && core_->alive()) core_->paused = true;
}

void Tween::Play() const {
  if (core_) core_->paused = false;
}

// Both flags are needed: a tween completed by its sequence stays alive, as does one whose
// OnComplete is still running.
bool Tween::IsActive() const { return core_ && core_->alive() && !core_->complete() && core_->GuardsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }

bool Tween::IsComplete() const { return core_ && core_->complete(); }

float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->Elapsed()) : 0; }

// The delay is left out, unlike in TweenCore::FullDuration: three rounds of 2 s give 6 whatever
// the delay.
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return static_cast<float>(core_->RoundDuration());
  if (core_->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(core_->RoundDuration() * core_->loops);
}

Tween Tween::SetEase(Ease ease) const {
  if (core_) {
    core_->ease = ease;
    // A curve set earlier is kept, so switching to another ease and back to Curve uses it again.
    if (ease == Ease::Curve && !core_->curve)
      Console::LogWarning("Tween: Ease::Curve without a curve eases linearly; pass the curve to SetEase");
  }
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
  if (!core_) return *this;
  if (curve.empty()) {
    Console::LogWarning("Tween: an empty easing curve was ignored");
    return *this;
  }
  // The tween holds its own copy, so later edits to the caller's curve do not reach it.
  core_->curve = std::make_shared<const AnimationCurve>(curve);
  core_->ease = Ease::Curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (!core_) return *this;
  // started() turns true only when the delay is over, so the delay can still be changed while it
  // runs.
  if (core_->started()) {
    // A change now would shift the position of rounds already being played.
    Console::LogWarning("Tween: SetDelay ignored, the tween has already started");
  } else if (!std::isfinite(seconds) || seconds < 0) {
    Console::LogWarning("Tween: a delay must be a number of seconds >= 0; using 0");
    core_->delay = 0;
  } else {
    core_->delay = seconds;
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType loopType) const {
  if (!core_) return *this;
  if (loops < 0 && core_->nested()) {
    Console::LogWarning("Tween: a tween inside a sequence cannot loop forever; it plays once");
    loops = 1;
  }
  // Zero loops become one round, and any negative count becomes -1.
  core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  core_->loopType = loopType;
  return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
  if (core_) core_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (!core_) return *this;
  // The end value has been worked out from the start by then, as in JumpTweenCore::Startup.
  if (core_->started()) {
    Console::LogWarning("Tween: SetRelative ignored, the tween has already started");
  } else {
    core_->relative = relative;
  }
  return *this;
}

Tween Tween::SetTarget(const Object* target) const {
  if (core_) core_->SetTarget(target);
  return *this;
}

// Replaces the callback set before; callbacks do not add up.
Tween Tween::OnComplete(Delegate<void()> callback) const {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Delegate<void()> callback) const {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnKill(Delegate<void()> callback) const {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

detail::TweenAwaiter operator co_await(const Tween& tween) {
  const std::shared_ptr<TweenCore> core = tween.Core();
  const bool ended = !core || core->finished();
  // The lambda holds the core, so the wait works even if every handle goes away. finished() also
  // covers a destroyed owner, which would otherwise leave the coroutine waiting; a paused tween
  // keeps it waiting.
  return detail::TweenAwaiter{WaitUntil([core] { return !core || core->finished(); }), ended};
}

}  // namespace engine

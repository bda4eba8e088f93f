/*
 * Drives a tween from elapsed time to applied values. Advance adds up time and calls GoTo, which
 * handles the delay and the first start; Render then turns the position into a round and a
 * progress for the derived Apply. A sequence calls GoTo directly instead and flags completion
 * itself. Callbacks can end the tween at any step, so alive_ is tested again after they may have
 * run.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/ExceptionReport.h"
#include "engine/core/Object.h"

namespace engine {

TweenCore::TweenCore(double duration) : duration(duration) {}

void TweenCore::Bind(const Object* object) {
  if (!object) return;
  bound_ = {object->LifeToken(), object, true};
  // A target's name takes precedence: SetTarget overwrites the name, while Bind only fills an
  // empty one.
  if (name_.empty()) name_ = object->Name();
}

void TweenCore::SetTarget(const Object* target) {
  if (!target) {
    target_ = {};
    return;
  }
  target_ = {target->LifeToken(), target, true};
  name_ = target->Name();
}

bool TweenCore::Matches(const void* object) const {
  // The guards come first because a new object may get the address of a destroyed one.
  return object && GuardsAlive() && (bound_.id == object || target_.id == object);
}

bool TweenCore::GuardsAlive() const {
  // An unset weak_ptr also reads as expired, so the set flag tells no object from a destroyed one.
  return !(bound_.set && bound_.life.expired()) && !(target_.set && target_.life.expired());
}

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A delay of 0.5 and three rounds of 2 s give 6.5.
  return delay + RoundDuration() * loops;
}

double TweenCore::Elapsed() const { return std::max(0.0, lastPosition_ - delay); }

void TweenCore::Advance(double dt) {
  if (!alive_) return;
  elapsed_ += dt;
  const double full = FullDuration();
  const bool ends = std::isfinite(full) && elapsed_ + kTimeEpsilon >= full;
  // Landing exactly on the end drops the frame's excess time.
  if (ends) elapsed_ = full;
  GoTo(elapsed_);
  if (ends && alive_) Finish(true);
}

bool TweenCore::StartIfNeeded() {
  if (started_) return false;
  started_ = true;
  Startup();
  return true;
}

void TweenCore::GoTo(double position) {
  if (!alive_) return;
  const double p = std::clamp(position, 0.0, FullDuration());
  // No move means no Apply and no OnUpdate. The initial -1 lets a first move to 0 through.
  if (p == lastPosition_) return;
  lastPosition_ = p;
  if (p + kTimeEpsilon < delay) {
    // Back inside the delay (a sequence running backwards): show the start.
    if (!started_) return;
    Render(0);
  } else {
    StartIfNeeded();
    // Within the epsilon p can be slightly below delay, hence the max.
    Render(std::max(0.0, p - delay));
  }
  if (alive_) Call(onUpdate, "OnUpdate");
}

void TweenCore::Render(double position) {
  const double round = RoundDuration();
  if (round <= 0) {
    // Nothing to play: always at the end of the last round.
    const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    Apply(loops > 0 ? loops - 1 : 0, backAtStart ? 0.0 : 1.0);
    return;
  }
  auto index = static_cast<std::int64_t>(std::floor(position / round));
  double local = position - static_cast<double>(index) * round;
  if (loops >= 0 && index >= loops) {
    // The exact end belongs to the last round, not to a new one: three 2 s rounds at position 6
    // give index 3, turned into index 2 with progress 1.
    index = loops - 1;
    local = round;
  }
  double progress = std::clamp(local / round, 0.0, 1.0);
  if (loopType == LoopType::Yoyo && index % 2 == 1) progress = 1 - progress;
  Apply(index, progress);
}

void TweenCore::Complete() {
  if (!alive_) return;
  if (!GuardsAlive()) {
    Drop();
    return;
  }
  if (nested_) {
    Console::LogWarning("A tween inside a sequence is completed by its sequence, not on its own");
    return;
  }
  if (loops < 0) {
    // Endless: finish the round it is in.
    StartIfNeeded();
    const double round = RoundDuration();
    const double played = Elapsed();
    const auto index = round > 0 ? static_cast<std::int64_t>(std::floor(played / round)) : 0;
    // An odd yoyo round runs backwards, so its end is progress 0.
    Apply(index, loopType == LoopType::Yoyo && index % 2 == 1 ? 0.0 : 1.0);
    if (alive_) Call(onUpdate, "OnUpdate");
  } else {
    elapsed_ = FullDuration();
    GoTo(elapsed_);
  }
  if (alive_) Finish(true);
}

void TweenCore::Kill() {
  if (!alive_) return;
  if (!GuardsAlive()) {
    Drop();
    return;
  }
  if (nested_) {
    Console::LogWarning("A tween inside a sequence is killed with its sequence, not on its own");
    return;
  }
  Finish(false);
}

void TweenCore::Drop() {
  if (!alive_) return;
  alive_ = false;
  OnEnded();
}

void TweenCore::Finish(bool completed) {
  if (completed) {
    complete_ = true;
    Call(onComplete, "OnComplete");
    if (!alive_) return;  // OnComplete killed it, which already ran OnKill
  }
  // Cleared before OnKill runs, so a Kill or Complete from that callback returns at once.
  alive_ = false;
  Call(onKill, "OnKill");
  OnEnded();
}

void TweenCore::CompleteInSequence() {
  // alive_ stays true, so the sequence can still play the tween backwards or again.
  complete_ = true;
  Call(onComplete, "OnComplete");
}

float TweenCore::Eased(double progress) const {
  if (ease == Ease::Curve && curve && !curve->empty()) {
    // The curve's keys may span any time; its last key marks the end of the tween.
    const float end = curve->EndTime();
    const auto p = static_cast<float>(progress);
    // With a last key at 2, progress 0.5 reads the curve at 1. The result is not clamped, so a
    // curve may overshoot.
    return curve->Evaluate(end > 0 ? p * end : p);
  }
  return EaseValue(ease, static_cast<float>(progress));
}

void TweenCore::Call(const Delegate<void()>& callback, const char* where) const {
  if (!callback) return;
  // A copy, because the callback may replace itself on this tween while it runs.
  const Delegate<void()> call = callback;
  ExceptionReport::Guard([&call] { call(); }, name_, "Tween", where);
}

}  // namespace engine

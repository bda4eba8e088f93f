/*
 * Creates sequences and forwards each placement call to the timeline core behind the handle. Every
 * placement method returns a copy of the handle, which shares the same core, so calls can be
 * chained. On an empty handle they do nothing, so a chain may run on after Create has failed.
 * Times go through Seconds before they reach the timeline.
 */
#include "engine/tween/TweenSequence.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/tween/SequenceTweenCore.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {
double Seconds(float value, const char* what) {
  // Infinity would pass the comparison alone, hence isfinite; NaN fails both tests. So 0.25 stays,
  // while -1 becomes 0.
  if (std::isfinite(value) && value >= 0) return value;
  Console::LogWarning(std::string("TweenSequence: ") + what + " needs a number of seconds >= 0; using 0");
  return 0;
}
}  // namespace

TweenSequence TweenSequence::Create() {
  TweenSequence sequence;
  if (!TweenRunner::HasCurrent()) {
    Console::LogError("TweenSequence: no tween runner exists, the sequence was not created");
    return sequence;
  }
  auto core = std::make_shared<SequenceTweenCore>();
  TweenRunner::Current().Add(core);
  // Add has just written the runner's default ease, so this must come after it.
  core->ease = Ease::Linear;
  sequence.core_ = std::move(core);
  return sequence;
}

// The cast is unchecked and relies on Create, which puts nothing but a SequenceTweenCore into
// core_.
SequenceTweenCore* TweenSequence::Timeline() const { return static_cast<SequenceTweenCore*>(core_.get()); }

TweenSequence TweenSequence::Append(const Tween& tween) const {
  if (core_) Timeline()->Append(tween.Core());
  return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  if (core_) Timeline()->Join(tween.Core());
  return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
  if (core_) Timeline()->Insert(Seconds(atSeconds, "Insert"), tween.Core());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (core_) Timeline()->AppendInterval(Seconds(seconds, "AppendInterval"));
  return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) const {
  if (core_) Timeline()->PrependInterval(Seconds(seconds, "PrependInterval"));
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Delegate<void()> callback) const {
  if (core_) Timeline()->AppendCallback(std::move(callback));
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Delegate<void()> callback) const {
  if (core_) Timeline()->InsertCallback(Seconds(atSeconds, "InsertCallback"), std::move(callback));
  return *this;
}

}  // namespace engine

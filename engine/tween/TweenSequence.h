#pragma once
// A handle to a sequence of tweens played as one tween (popup entrances,
// chained moves). Tweens are placed on its timeline as they are added:
//
//   auto s = engine::TweenSequence::Create();
//   s.Append(engine::Tweens::To(getX, setX, -75.0f, 0.25f))   // 0 .. 0.25
//       .Append(engine::Tweens::To(getX, setX, 0.0f, 0.2f))   // 0.25 .. 0.45
//       .Join(engine::Tweens::Scale(icon, 1.2f, 0.2f))        // with the one before
//       .AppendCallback([this] { Shown(); });                  // at 0.45
//
// A tween given to a sequence is played by it (its own delay and loops
// count, its time-scale setting and pause do not) and cannot be killed or
// completed on its own; its OnComplete and OnUpdate still run. Everything
// else of a tween (ease, loops, callbacks, Kill, Complete, co_await) works on
// the sequence. Its ease is Linear unless set. Add tweens before its first
// update; later additions are ignored with a log line.

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTweenCore;

class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  // A new, empty sequence in the current runner (an empty handle, with a log line, if there is none).
  static TweenSequence Create();

  // At the end of the sequence so far.
  TweenSequence Append(const Tween& tween) const;
  // At the same time as the tween, callback or interval added last.
  TweenSequence Join(const Tween& tween) const;
  // At the given time from the start of the sequence.
  TweenSequence Insert(float atSeconds, const Tween& tween) const;
  // A pause at the end.
  TweenSequence AppendInterval(float seconds) const;
  // A pause at the start: everything added so far moves later.
  TweenSequence PrependInterval(float seconds) const;
  // A callback at the end of the sequence so far.
  TweenSequence AppendCallback(Delegate<void()> callback) const;
  TweenSequence InsertCallback(float atSeconds, Delegate<void()> callback) const;

 private:
  SequenceTweenCore* Timeline() const;
};

}  // namespace engine

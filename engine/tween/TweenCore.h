#pragma once
// The shared state behind a Tween handle: settings, callbacks, the objects it
// depends on, and its timeline. A timeline position counts from the moment
// the tween was first updated: first the delay, then the rounds (one round
// plays the whole duration; yoyo rounds play it backwards every other time).
// Start values are read when the delay is over, so a tween starts from
// wherever its value is at that moment.
//
// A tween depends on up to two objects: the one it writes to (bound by the
// factories, e.g. the scene object of a moved transform) and its target (set
// by whoever starts it). When either is destroyed the tween ends silently:
// nothing is written and no callback runs, because callbacks usually reach
// into that very object.
//
// Game code uses the Tween handle; the kinds of tween derive from this class.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  // Times are sums of frame durations; positions this close to an end count as at it.
  static constexpr double kTimeEpsilon = 1e-6;

  explicit TweenCore(double duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings, read on every update.
  double duration = 0;  // one round, delay excluded
  double delay = 0;     // before the first round only
  int loops = 1;        // rounds to play; -1 plays forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;  // used when ease is Ease::Curve
  bool ignoreTimeScale = false;                 // real time instead of game time
  bool relative = false;                        // the end value is an offset from the start value
  bool paused = false;
  std::int64_t createdFrame = 0;  // first updated in the frame after this one
  Delegate<void()> onComplete;
  Delegate<void()> onUpdate;
  Delegate<void()> onKill;

  // The object the tween writes to; it never outlives it.
  void Bind(const Object* object);
  // The object the tween belongs to (nullptr clears it); it never outlives it either.
  void SetTarget(const Object* target);
  // True when it is bound to or belongs to the object with this address.
  bool Matches(const void* object) const;
  bool GuardsAlive() const;
  const std::string& ReportName() const { return name_; }

  bool alive() const { return alive_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool nested() const { return nested_; }
  // It has been moved onto its timeline at least once.
  bool reached() const { return lastPosition_ >= 0; }
  // Completed, killed, dropped or its owner gone: what a waiting sequence waits for.
  bool finished() const { return complete_ || !alive_ || !GuardsAlive(); }

  virtual double RoundDuration() const { return duration; }
  // Delay plus every round; infinite for endless loops.
  double FullDuration() const;
  // Time played since the delay ended, every round included.
  double Elapsed() const;

  // Plays on by dt seconds (the runner's step for a tween of its own) and ends it at its end.
  void Advance(double dt);
  // Moves to a position of its own timeline and applies its values there.
  void GoTo(double position);
  // Jumps to the end, calls OnComplete, then ends (OnKill).
  void Complete();
  // Ends without completing (OnKill).
  void Kill();
  // Ends silently: no value written, no callback.
  void Drop();

  // A sequence has taken it over: the runner no longer drives it and it cannot be controlled alone.
  void MarkNested() { nested_ = true; }
  // Its sequence reached its end: flags it complete and calls OnComplete.
  void CompleteInSequence();
  // Its sequence started a new round.
  void ResetRound() { complete_ = false; }

 protected:
  // Reads start values; called once, when the delay is over.
  virtual void Startup() {}
  // Applies the values of a round at a progress from 0 (start) to 1 (end), after the yoyo turn.
  virtual void Apply(std::int64_t round, double progress) = 0;
  // Called once when the tween ends, however it ends.
  virtual void OnEnded() {}
  // The progress after the tween's ease.
  float Eased(double progress) const;
  // Runs a callback, reporting what it throws.
  void Call(const Delegate<void()>& callback, const char* where) const;

 private:
  struct Guard {
    std::weak_ptr<void> life;
    const void* id = nullptr;
    bool set = false;
  };
  void Render(double position);
  void Finish(bool completed);
  bool StartIfNeeded();

  Guard bound_;
  Guard target_;
  std::string name_;
  double elapsed_ = 0;
  double lastPosition_ = -1;
  bool alive_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool nested_ = false;
};

}  // namespace engine

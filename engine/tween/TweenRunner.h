#pragma once
// Drives the running tweens: once per frame, in the order they were created,
// each tween that is not paused plays on by the frame's game time (or real
// time, for tweens set to ignore the time scale). A tween is first moved in
// the frame after the one it was created in, so its settings can be chained
// after the factory call and no tween moves by time that passed before it
// existed. Tweens whose owner is gone end silently; a tween whose getter or
// setter throws is reported and ends; a callback that throws is reported and
// the tween goes on. Ended tweens are removed after the pass.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Transform;
class TweenCore;

class TweenRunner {
 public:
  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // The runner that new tweens join: the most recently created one still alive.
  static TweenRunner& Current();
  static bool HasCurrent();

  // Takes a new tween in; it gets the default ease.
  void Add(const std::shared_ptr<TweenCore>& tween);
  // Plays every tween on by one frame (the engine loop calls it after the timed sequences).
  void Update();

  // Ends the tweens that belong to or write to the object; with complete, they jump to their end
  // and call OnComplete first. Returns how many ended.
  int KillAll(const Object* target, bool complete = false);
  int KillAll(const Transform* target, bool complete = false);
  // Ends every tween silently (engine shutdown, scene tests).
  void Clear();

  std::size_t ActiveCount() const;

  // The ease of tweens that set none (OutQuad, the usual default of tween libraries).
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  bool updating_ = false;
  TweenRunner* previous_ = nullptr;
};

}  // namespace engine

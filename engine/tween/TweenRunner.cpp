/*
 * Keeps the list of running tweens, plays them on once per frame and ends them by target or all
 * together. Runners stack: a new one becomes current and remembers the one before it, which its
 * destructor puts back. Tween callbacks may add or end tweens while Update walks the list by
 * index, so ended and nested tweens are merely skipped until the pass is over and only then
 * erased.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ExceptionReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
TweenRunner* current = nullptr;
}  // namespace

TweenRunner::TweenRunner() : previous_(current) { current = this; }

TweenRunner::~TweenRunner() {
  Clear();
  if (current == this) current = previous_;
}

TweenRunner& TweenRunner::Current() {
  assert(current && "no tween runner exists");
  return *current;
}

bool TweenRunner::HasCurrent() { return current != nullptr; }

void TweenRunner::Add(const std::shared_ptr<TweenCore>& tween) {
  if (!tween) return;
  tween->createdFrame = Time::frameCount();
  // Overwrites whatever ease the tween had, so a factory that wants another one must set it after
  // Add.
  tween->ease = defaultEase_;
  tweens_.push_back(tween);
}

void TweenRunner::Update() {
  if (updating_) return;  // a callback asked for another pass inside this one
  updating_ = true;
  const std::int64_t frame = Time::frameCount();
  // Tweens created during the pass are appended; they wait for the next frame anyway.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {  // Clear() may empty the list
    const std::shared_ptr<TweenCore> tween = tweens_[i];           // kept alive while its callbacks run
    if (!tween->alive() || tween->nested()) continue;
    if (!tween->GuardsAlive()) {
      tween->Drop();
      continue;
    }
    if (tween->paused || tween->createdFrame >= frame) continue;
    const double dt = tween->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (dt <= 0) continue;  // game time stands still (time scale 0)
    const bool ran = ExceptionReport::Guard([&tween, dt] { tween->Advance(dt); }, tween->ReportName(),
                                            "Tween", "Tween update");
    if (!ran) tween->Drop();
  }
  // Tweens given to a sequence during or before this pass leave the list as well.
  std::erase_if(tweens_, [](const auto& t) { return !t->alive() || t->nested(); });
  updating_ = false;
}

int TweenRunner::KillAll(const Object* target, bool complete) {
  if (!target) return 0;
  int ended = 0;
  const auto snapshot = tweens_;  // completing runs callbacks, which may start or kill tweens
  for (const auto& tween : snapshot) {
    // Tested at each turn, since completing an earlier tween may already have ended this one; such
    // a tween is not counted.
    if (!tween->alive() || tween->nested() || !tween->Matches(target)) continue;
    if (complete) {
      tween->Complete();
    } else {
      tween->Kill();
    }
    ++ended;
  }
  // Erasing inside a pass would shift the indexes Update is walking, so there the clean-up at its
  // end does it.
  if (!updating_) std::erase_if(tweens_, [](const auto& t) { return !t->alive() || t->nested(); });
  return ended;
}

int TweenRunner::KillAll(const Transform* target, bool complete) {
  return target ? KillAll(target->gameObject(), complete) : 0;
}

void TweenRunner::Clear() {
  // The list is emptied before the first Drop, so anything a Drop sets off no longer finds these
  // tweens here.
  const auto all = std::move(tweens_);
  tweens_.clear();
  for (const auto& tween : all) tween->Drop();
}

std::size_t TweenRunner::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return t->alive() && !t->nested() && t->GuardsAlive();
  }));
}

}  // namespace engine

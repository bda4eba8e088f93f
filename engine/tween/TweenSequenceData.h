#pragma once
// A tween sequence kept as data: a named list of steps (moves, scales,
// fades, jumps, shakes, delays, values), each appended after the steps
// before it or joined to the one before, with the sequence's loops. A
// template field of this type is read once with its template (see
// engine/template/TweenSequenceReader.h); copies share the steps, so every
// built object holds it for free and plays it on demand:
//
//   popupIn.Play(panel->transform()).OnComplete([this] { Shown(); });
//
// Playing makes a new TweenSequence bound to the target's object (it ends
// with it). A step the target cannot take (a fade with nothing to fade, an
// anchored move on an object that is not an interface element, a value step
// with no value setter) is logged and only waits out its duration, so the
// steps after it keep their timing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSequenceBindings.h"
#include "engine/tween/TweenStep.h"

namespace engine {

class Transform;

class TweenSequenceData {
 public:
  // Empty: plays nothing.
  TweenSequenceData() = default;
  // loops as Tween::SetLoops takes them (-1: forever).
  TweenSequenceData(std::string name, std::vector<TweenStep> steps, int loops = 1,
                    LoopType loopType = LoopType::Restart);

  const std::string& name() const;
  const std::vector<TweenStep>& steps() const;
  int loops() const;
  LoopType loopType() const;
  bool empty() const { return steps().empty(); }
  // Seconds of one round: an appended step starts where everything before it has ended, a joined one
  // where the step before it started.
  float Duration() const;

  // Starts the sequence on the target (empty handle and a log line when the data is empty, the target is
  // null or there is no tween runner).
  TweenSequence Play(Transform* target, const TweenSequenceBindings& bindings = {}) const;

  // The sequence of that name in a list; nullptr when none has it.
  static const TweenSequenceData* Find(const std::vector<TweenSequenceData>& list, std::string_view name);

 private:
  struct Contents {
    std::string name;
    std::vector<TweenStep> steps;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
  };
  std::shared_ptr<const Contents> contents_;
};

}  // namespace engine

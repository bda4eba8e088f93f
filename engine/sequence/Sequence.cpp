/*
 * Turns each co_await in a sequence into data the runner can poll. The Wait functions fill a
 * SequenceWait with a kind and a raw amount; when the coroutine suspends, WaitAwaiter moves that
 * record into the promise and adds the clock or counter reading, and the runner tests it later.
 * Awaiting a Sequence instead starts it on the parent's runner and links the two states, so that
 * the child's end resumes the parent.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Time.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {

void SequenceHandle::Cancel() {
  if (state_ && !state_->done && state_->runner) state_->runner->Cancel(state_);
}

namespace detail {

void WaitAwaiter::await_suspend(Sequence::Handle h) {
  SequenceWait& target = h.promise().wait;
  target = std::move(wait);
  target.startFrame = Time::frameCount();
  switch (target.kind) {
    case SequenceWait::Kind::ScaledSeconds:
      // So far the field holds a duration; adding the clock makes it a target: WaitSeconds(0.5)
      // suspended at time 12 waits for 12.5.
      target.until += Time::time();
      break;
    case SequenceWait::Kind::RealSeconds:
      target.until += Time::unscaledTime();
      break;
    case SequenceWait::Kind::FixedStep:
      target.fixedSteps =
          h.promise().state && h.promise().state->runner ? h.promise().state->runner->FixedStepCount() : 0;
      break;
    default:
      break;
  }
}

}  // namespace detail

detail::WaitAwaiter WaitFrames(std::int64_t frames) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Frames;
  w.frames = frames < 1 ? 1 : frames;
  return {std::move(w)};
}

detail::WaitAwaiter WaitSeconds(double seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::ScaledSeconds;
  w.until = seconds;
  return {std::move(w)};
}

detail::WaitAwaiter WaitRealSeconds(double seconds) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::RealSeconds;
  w.until = seconds;
  return {std::move(w)};
}

detail::WaitAwaiter WaitFixedStep() {
  SequenceWait w;
  w.kind = SequenceWait::Kind::FixedStep;
  return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Condition;
  w.condition = std::move(condition);
  return {std::move(w)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

detail::WaitAwaiter WaitFor(const SequenceHandle& other) {
  SequenceWait w;
  w.kind = SequenceWait::Kind::Other;
  w.other = other.State();
  return {std::move(w)};
}

bool Sequence::ChildAwaiter::await_suspend(Sequence::Handle parent) {
  SequenceState* parentState = parent.promise().state;
  if (!parentState || !parentState->runner) {
    // Awaited outside a runner: run the child to completion is impossible, so just go on.
    return false;
  }
  SequenceRunner& runner = *parentState->runner;
  const SequenceHandle handle = runner.Start(std::move(child), parentState->owner, parentState->ownerName);
  childState = handle.State();
  // Start has already run the child up to its first wait; if it ended there, false lets the parent
  // go on without suspending.
  if (!childState || childState->done) return false;
  auto self = parentState->shared_from_this();
  SequenceWait& wait = parent.promise().wait;
  wait = {};
  wait.kind = SequenceWait::Kind::Other;
  wait.startFrame = Time::frameCount();
  wait.other = childState;
  // The parent holds the child strongly and the child points back weakly, so the pair forms no
  // ownership cycle.
  parentState->child = childState;
  childState->continuation = self;
  return true;
}

}  // namespace engine

/*
 * Owns the started coroutines and drives them from the engine loop. Start takes over the coroutine
 * frame and runs it to its first wait; after that Tick and TickFixed call Step, which resumes the
 * entries whose wait is over. Every ending goes through Finish, which reports an error, destroys
 * the frame and resumes an awaiting parent. Resumed code may start or cancel sequences, so Finish
 * just marks an entry done and Step erases it after its pass.
 */
#include "engine/sequence/SequenceRunner.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ExceptionReport.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
SequenceRunner* current = nullptr;
// Times are sums of frame durations; allow for their rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Runners can nest: the newest becomes current, and its destructor puts the one before it back.
SequenceRunner::SequenceRunner() : previous_(current) { current = this; }

SequenceRunner::~SequenceRunner() {
  CancelAll();
  if (current == this) current = previous_;
}

SequenceRunner& SequenceRunner::Current() {
  assert(current && "no engine is running");
  return *current;
}

SequenceHandle SequenceRunner::Start(Sequence sequence, const Object* owner) {
  if (!owner) return Start(std::move(sequence), std::weak_ptr<void>{}, std::string{});
  return Start(std::move(sequence), owner->LifeToken(), owner->Name());
}

SequenceHandle SequenceRunner::Start(Sequence sequence, std::weak_ptr<void> ownerLife,
                                     std::string ownerName) {
  const bool hasOwner = !ownerName.empty() || !ownerLife.expired();
  if (!sequence || (hasOwner && ownerLife.expired())) return {};
  auto state = std::make_shared<SequenceState>();
  state->coroutine = sequence.Release();
  state->coroutine.promise().state = state.get();
  state->runner = this;
  state->owner = std::move(ownerLife);
  state->hasOwner = hasOwner;
  state->ownerName = std::move(ownerName);
  // Listed before it runs, so that sequences it starts come after it and a CancelAll made from
  // inside it finds it.
  running_.push_back(state);
  Resume(state);
  return SequenceHandle(state);
}

bool SequenceRunner::IsReady(const SequenceState& state) const {
  const SequenceWait& wait = state.coroutine.promise().wait;
  // This kind goes by the step counter and skips the frame test: a wait begun at count 7 is ready
  // at 8, even within the same frame.
  if (wait.kind == SequenceWait::Kind::FixedStep) return fixedSteps_ > wait.fixedSteps;
  if (Time::frameCount() <= wait.startFrame) return false;
  switch (wait.kind) {
    case SequenceWait::Kind::Frames:
      // A wait for 3 frames begun in frame 10 is over in frame 13.
      return Time::frameCount() >= wait.startFrame + wait.frames;
    case SequenceWait::Kind::ScaledSeconds:
      return Time::time() + kTimeEpsilon >= wait.until;
    case SequenceWait::Kind::RealSeconds:
      return Time::unscaledTime() + kTimeEpsilon >= wait.until;
    case SequenceWait::Kind::Condition:
      return !wait.condition || wait.condition();
    case SequenceWait::Kind::Other:
      return !wait.other || wait.other->done;
    case SequenceWait::Kind::FixedStep:
      break;
  }
  return false;
}

void SequenceRunner::Resume(const std::shared_ptr<SequenceState>& state) {
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (state->cancelled || state->coroutine.done()) Finish(state);
}

void SequenceRunner::Finish(const std::shared_ptr<SequenceState>& state) {
  if (state->done) return;
  // Set first: cancelling the child below runs Finish for the child, which must see this parent as
  // ended and not resume it.
  state->done = true;
  if (state->child) Cancel(state->child);
  if (std::exception_ptr error = state->coroutine.promise().error; error && !state->cancelled) {
    CaughtException failure{state->ownerName, state->ownerName.empty() ? "sequence" : state->ownerName,
                            "Sequence", "unknown exception"};
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      failure.what = e.what();
    } catch (...) {
    }
    ExceptionReport::Report(failure);
  }
  state->coroutine.destroy();
  state->coroutine = {};
  // The sequence awaiting this one as its child goes on in the same frame.
  if (auto parent = state->continuation.lock();
      parent && !parent->done && !parent->running && parent->child == state) {
    parent->child.reset();
    Resume(parent);
  }
}

void SequenceRunner::Cancel(const std::shared_ptr<SequenceState>& state) {
  if (!state || state->done) return;
  state->cancelled = true;
  // Finish destroys the frame, which must not happen while it executes; Resume checks the flag
  // once control returns.
  if (state->running) return;  // it ends when it next suspends
  Finish(state);
}

void SequenceRunner::Step(bool fixedPhase) {
  // The index and the shared_ptr copy stay valid when a resumed sequence starts another and
  // running_ grows. The newcomer is reached in the same pass, but its wait began in this frame or
  // at this step count, so it is not ready yet.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    const std::shared_ptr<SequenceState> state = running_[i];
    if (state->done || state->running) continue;
    if (state->hasOwner && state->owner.expired()) {
      Cancel(state);
      continue;
    }
    const bool fixedWait = state->coroutine.promise().wait.kind == SequenceWait::Kind::FixedStep;
    if (fixedWait != fixedPhase) continue;
    bool ready = false;
    const bool checked = ExceptionReport::Guard([&] { ready = IsReady(*state); }, state->ownerName,
                                                state->ownerName.empty() ? "sequence" : state->ownerName,
                                                "Sequence condition");
    if (!checked) {
      Cancel(state);
      continue;
    }
    if (ready) Resume(state);
  }
  std::erase_if(running_, [](const auto& s) { return s->done; });
}

void SequenceRunner::Tick() { Step(false); }

void SequenceRunner::TickFixed() {
  ++fixedSteps_;
  Step(true);
}

std::size_t SequenceRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& s) { return !s->done; }));
}

void SequenceRunner::CancelAll() {
  // Ending a sequence destroys its frame, which can run code that calls Start; walking a copy
  // keeps the iterators valid if running_ grows.
  const auto all = running_;
  for (const auto& s : all) Cancel(s);
  running_.clear();
}

}  // namespace engine

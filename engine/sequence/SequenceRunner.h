#pragma once
// Runs the started sequences: resumes each one whose wait is over, once per
// frame after the components' Update (and right after the fixed steps for
// fixed-step waits), and drops the ones that ended, were cancelled or whose
// owner was destroyed. A failing sequence is reported and ends; the frame goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace engine {

class Object;

class SequenceRunner {
 public:
  SequenceRunner();
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // The runner of the running engine.
  static SequenceRunner& Current();

  // Starts a sequence: it runs at once up to its first wait. With an owner,
  // it ends when the owner is destroyed.
  SequenceHandle Start(Sequence sequence, const Object* owner = nullptr);
  SequenceHandle Start(Sequence sequence, std::weak_ptr<void> ownerLife, std::string ownerName);

  // Frame hooks called by the engine loop.
  void Tick();
  void TickFixed();

  std::size_t RunningCount() const;
  std::int64_t FixedStepCount() const { return fixedSteps_; }
  void CancelAll();

  // Ends a sequence and the one it awaits (used by SequenceHandle::Cancel).
  void Cancel(const std::shared_ptr<SequenceState>& state);

 private:
  friend struct Sequence::ChildAwaiter;
  bool IsReady(const SequenceState& state) const;
  // Resumes one sequence and settles what follows from it ending.
  void Resume(const std::shared_ptr<SequenceState>& state);
  void Finish(const std::shared_ptr<SequenceState>& state);
  void Step(bool fixedPhase);

  std::vector<std::shared_ptr<SequenceState>> running_;
  std::int64_t fixedSteps_ = 0;
  SequenceRunner* previous_ = nullptr;
};

}  // namespace engine

#pragma once
// The timeline behind a TweenSequence: tweens and callbacks placed at times,
// played together as one tween. Moving forward it applies its tweens in the
// order they were added (so a later tween of the same value wins) and runs
// the callbacks it passes; moving backward (yoyo) it applies them in reverse.
// A tween is only started once the timeline reaches it, so it starts from
// whatever the tweens before it left behind. A new Restart round first plays
// the old round to its end, then rewinds every tween to its start.
// Tweens can only be added before the sequence is first updated.

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTweenCore final : public TweenCore {
 public:
  SequenceTweenCore() : TweenCore(0) {}

  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(Delegate<void()> callback);
  void InsertCallback(double at, Delegate<void()> callback);

  double RoundDuration() const override;

 protected:
  void Apply(std::int64_t round, double progress) override;
  void OnEnded() override;

 private:
  struct Entry {
    std::shared_ptr<TweenCore> tween;  // empty for a callback
    Delegate<void()> callback;
    double at = 0;
  };
  bool CanChange(const char* what) const;
  bool CanAdd(const std::shared_ptr<TweenCore>& tween, const char* what) const;
  void Place(const std::shared_ptr<TweenCore>& tween, double at);
  void MoveTo(double time);
  void Visit(Entry& entry, double from, double to, bool forward);

  std::vector<Entry> entries_;
  double intervalEnd_ = 0;  // the length the intervals alone give
  double lastInsert_ = 0;   // where the last tween, callback or interval went, for Join
  double lastTime_ = -1;    // where the timeline was last applied; -1 before the first time
  std::int64_t lastRound_ = -1;
};

}  // namespace engine

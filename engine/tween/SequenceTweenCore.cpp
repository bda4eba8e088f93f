/*
 * Builds a timeline of entries and plays it by turning each eased progress into a time and
 * visiting the entries between the last time and the new one. The adding methods check first, then
 * store an entry and remember its place in lastInsert_. During play, Apply settles a change of
 * round, MoveTo picks the direction and order, and Visit moves one tween or runs one callback.
 * Entries stay fixed once the timeline has been reached, which lets MoveTo walk them while
 * callbacks run.
 */
#include "engine/tween/SequenceTweenCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"

namespace engine {

// The first move onto the timeline sets reached(), even inside the sequence's own delay, so
// changes are refused from then on.
bool SequenceTweenCore::CanChange(const char* what) const {
  if (reached() || !alive()) {
    Console::LogWarning(std::string("TweenSequence: ") + what + " ignored, the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceTweenCore::CanAdd(const std::shared_ptr<TweenCore>& tween, const char* what) const {
  if (!CanChange(what)) return false;
  const char* problem = nullptr;
  if (!tween) {
    problem = "an empty tween";
  } else if (tween.get() == this) {
    problem = "the sequence itself";
  } else if (tween->nested()) {
    problem = "a tween already in a sequence";
  } else if (!tween->alive()) {
    problem = "a tween that has ended";
  } else if (tween->reached()) {
    problem = "a tween that is already playing";
  }
  if (problem) {
    Console::LogWarning(std::string("TweenSequence: ") + what + " of " + problem + " ignored");
    return false;
  }
  return true;
}

void SequenceTweenCore::Place(const std::shared_ptr<TweenCore>& tween, double at) {
  if (tween->loops < 0) {
    Console::LogWarning("TweenSequence: a tween with endless loops plays one round inside a sequence");
    // An endless tween would make RoundDuration infinite, and no later entry could be appended
    // after it.
    tween->loops = 1;
  }
  tween->MarkNested();
  entries_.push_back({tween, {}, std::max(0.0, at)});
  lastInsert_ = std::max(0.0, at);
}

void SequenceTweenCore::Append(const std::shared_ptr<TweenCore>& tween) {
  // The end is the latest end of any entry, not that of the last one added: after a 1 s tween
  // joined by a 2 s one, the next goes to 2.
  if (CanAdd(tween, "Append")) Place(tween, RoundDuration());
}

void SequenceTweenCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (CanAdd(tween, "Join")) Place(tween, lastInsert_);
}

void SequenceTweenCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (CanAdd(tween, "Insert")) Place(tween, at);
}

void SequenceTweenCore::AppendInterval(double seconds) {
  if (!CanChange("AppendInterval")) return;
  // Read before intervalEnd_ grows, so a following Join starts together with the interval: with a
  // length of 2, an interval of 0.5 ends at 2.5 and Join places at 2.
  lastInsert_ = RoundDuration();
  intervalEnd_ = lastInsert_ + std::max(0.0, seconds);
}

void SequenceTweenCore::PrependInterval(double seconds) {
  if (!CanChange("PrependInterval")) return;
  const double shift = std::max(0.0, seconds);
  for (Entry& e : entries_) e.at += shift;
  intervalEnd_ += shift;
  // A following Join starts at 0, alongside the new interval rather than after it.
  lastInsert_ = 0;
}

void SequenceTweenCore::AppendCallback(Delegate<void()> callback) {
  InsertCallback(RoundDuration(), std::move(callback));
}

void SequenceTweenCore::InsertCallback(double at, Delegate<void()> callback) {
  if (!CanChange("InsertCallback")) return;
  entries_.push_back({nullptr, std::move(callback), std::max(0.0, at)});
  lastInsert_ = std::max(0.0, at);
}

double SequenceTweenCore::RoundDuration() const {
  // Computed on demand, so a tween's delay or loops set after adding it still count.
  double length = intervalEnd_;
  for (const Entry& e : entries_) length = std::max(length, e.at + (e.tween ? e.tween->FullDuration() : 0));
  return length;
}

void SequenceTweenCore::Apply(std::int64_t round, double progress) {
  const double length = RoundDuration();
  // Back eases can leave 0 to 1, so the time is held within the round.
  const double time = std::clamp(static_cast<double>(Eased(progress)) * length, 0.0, length);
  if (lastRound_ >= 0 && round != lastRound_) {
    // Finish the round that ended first, so its last tweens land and its last callbacks run.
    const bool wasBackward = loopType == LoopType::Yoyo && lastRound_ % 2 == 1;
    MoveTo(wasBackward ? 0 : length);
    // A callback run by the move above may have killed the sequence.
    if (!alive()) return;
    if (loopType == LoopType::Restart) {
      MoveTo(0);
      // MoveTo(0) has put the tweens back in reverse order; -1 then makes the next move run
      // callbacks placed at 0 again. Yoyo rounds skip this reset, so a tween's OnComplete is not
      // repeated there.
      lastTime_ = -1;
      for (Entry& e : entries_)
        if (e.tween) e.tween->ResetRound();
    }
  }
  lastRound_ = round;
  MoveTo(time);
}

void SequenceTweenCore::MoveTo(double time) {
  const double from = lastTime_;
  const bool forward = time >= from;
  lastTime_ = time;
  // Index loops: a callback may not add entries (the sequence has started), but it may end the sequence.
  if (forward) {
    for (std::size_t i = 0; i < entries_.size() && alive(); ++i) Visit(entries_[i], from, time, true);
  } else {
    for (std::size_t i = entries_.size(); i-- > 0 && alive();) Visit(entries_[i], from, time, false);
  }
}

void SequenceTweenCore::Visit(Entry& entry, double from, double to, bool forward) {
  if (!entry.tween) {
    // The start is excluded and the end included, so adjoining moves run a callback once: at 1.0
    // it runs on the move from 0.9 to 1.0, not on the one from 1.0 to 1.1.
    if (forward && from < entry.at && entry.at <= to) Call(entry.callback, "Sequence callback");
    return;
  }
  TweenCore& tween = *entry.tween;
  if (!tween.alive()) return;
  if (!tween.GuardsAlive()) {
    tween.Drop();
    return;
  }
  const double local = to - entry.at;
  if (local < 0 && !tween.reached()) return;  // not reached yet: leave its value alone
  // A tween reached earlier gets position 0 when the time falls before its entry, which returns it
  // to its start.
  tween.GoTo(std::max(0.0, local));
  // The complete flag keeps OnComplete from running again on later moves past the end.
  if (forward && !tween.complete() && local + kTimeEpsilon >= tween.FullDuration())
    tween.CompleteInSequence();
}

// Completed tweens are still alive inside the sequence, so they are ended here too; Drop runs none
// of their callbacks.
void SequenceTweenCore::OnEnded() {
  for (Entry& e : entries_)
    if (e.tween) e.tween->Drop();
}

}  // namespace engine

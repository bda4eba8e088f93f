/*
 * Plays one clip at a time through an AnimationPlayer and feeds it from a queue of follow-up
 * clips. SetAnimation replaces clip and queue at once, while AddAnimation appends an entry whose
 * delay starts counting when the current clip or lap ends, or immediately if the player is idle.
 * Advance spends the frame's scaled time across clip ends, delays and queued starts, gathers the
 * names of ended clips and raises the events last. queueCounting_ tells whether queueWait_ is
 * running for the front entry.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A frame that crosses more clip ends than this (a stalled frame) handles only this many.
constexpr int kMaxHopsPerStep = 8;
}  // namespace

SkeletonAnimation::SkeletonAnimation() : player_("SkeletonAnimation") {}

void SkeletonAnimation::SetClips(std::shared_ptr<const AnimationClipLibrary> clips) {
  Stop();
  clips_ = std::move(clips);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const { return clips_ && clips_->Contains(name); }

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
  startingName_ = std::move(name);
  startingLoop_ = loop;
  // Covers a name that arrives after Start has run. A failed Play leaves played_ false, so a later
  // call can still supply a starting clip.
  if (started_ && !played_ && !startingName_.empty()) Play(startingName_, startingLoop_);
}

std::shared_ptr<const AnimationClip> SkeletonAnimation::Lookup(const std::string& name) {
  const AnimationClip* clip = clips_ ? clips_->Find(name) : nullptr;
  if (!clip) {
    if (reportedNames_.insert(name).second)
      Console::LogWarning("SkeletonAnimation on '" + (gameObject() ? gameObject()->Name() : std::string()) +
                          "': no animation named '" + name + "', ignored");
    return nullptr;
  }
  // Shares the library's life, so a clip in play outlives a library swapped out under it.
  return {clips_, clip};
}

void SkeletonAnimation::CheckTrack(int trackIndex) {
  if (trackIndex == 0 || reportedTrack_) return;
  reportedTrack_ = true;
  Console::LogWarning("SkeletonAnimation on '" + (gameObject() ? gameObject()->Name() : std::string()) +
                      "': track " + std::to_string(trackIndex) +
                      " asked for, this figure plays track 0 only");
}

bool SkeletonAnimation::Play(const std::string& name, bool loop) { return SetAnimation(0, name, loop); }

bool SkeletonAnimation::SetAnimation(int trackIndex, const std::string& name, bool loop) {
  CheckTrack(trackIndex);
  // Looked up before anything is touched, so an unknown name leaves the current clip and the queue
  // as they were.
  auto clip = Lookup(name);
  if (!clip) return false;
  played_ = true;
  queue_.clear();
  queueCounting_ = false;
  player_.SetRoot(gameObject());
  player_.Start(std::move(clip), loop);
  ApplyMirror();
  return true;
}

bool SkeletonAnimation::AddAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
  CheckTrack(trackIndex);
  // Only checks the name; Begin fetches the clip when its turn comes. SetClips empties the queue,
  // so entries never carry over to another library.
  if (!Lookup(name)) return false;
  played_ = true;
  // Negative, infinite and NaN delays become 0; a NaN in queueWait_ would break the comparisons in
  // Advance.
  const Queued entry{name, loop, std::max(0.0f, std::isfinite(delay) ? delay : 0.0f)};
  if (queue_.empty() && (!player_.clip() || player_.finished())) {
    // Nothing left to wait for: the delay counts from now.
    if (entry.delay == 0) {
      Begin(entry, 0);
      return true;
    }
    queueCounting_ = true;
    queueWait_ = entry.delay;
  }
  queue_.push_back(entry);
  return true;
}

void SkeletonAnimation::Stop() {
  // played_ stays as it is, so stopping a figure that has played does not bring its starting clip
  // back.
  queue_.clear();
  queueCounting_ = false;
  player_.SetRoot(gameObject());
  player_.Stop();
  ApplyMirror();
}

const std::string& SkeletonAnimation::AnimationName() const {
  return player_.clip() ? player_.clip()->name : noName_;
}

void SkeletonAnimation::SetMirror(bool mirror) {
  mirror_ = mirror;
  ApplyMirror();
}

void SkeletonAnimation::ApplyMirror() {
  Transform* t = transform();
  if (!t) return;
  Vector3 s = t->localScale();
  // Takes the size without its sign, so repeated calls do not flip the figure back: an x scale of
  // -2 becomes 2 unmirrored and stays -2 mirrored.
  const float x = std::fabs(s.x);
  s.x = mirror_ ? -x : x;
  t->SetLocalScale(s);
}

void SkeletonAnimation::Begin(const Queued& entry, float alreadyElapsed) {
  auto clip = Lookup(entry.name);
  if (!clip) return;
  player_.SetRoot(gameObject());
  player_.Start(std::move(clip), entry.loop);
  if (alreadyElapsed > 0) player_.Advance(alreadyElapsed);
  ApplyMirror();
}

void SkeletonAnimation::Advance(float seconds) {
  float left = seconds * timeScale_;
  // Also turns away NaN. The queue's delays use this scaled time too, so at time scale 2 a 1 s
  // delay passes in 0.5 s.
  if (!(left > 0)) return;
  std::vector<std::string> ended;
  auto note = [&](const std::string& name, int laps) {
    // A very short looping clip could end many times in a long frame, so one step reports at most
    // kMaxHopsPerStep laps.
    for (int i = 0; i < std::min(laps, kMaxHopsPerStep); ++i) ended.push_back(name);
  };
  auto startFront = [&]() {
    // Copied, because pop_front destroys the entry that Begin still needs.
    const Queued next = queue_.front();
    queue_.pop_front();
    queueCounting_ = false;
    Begin(next, 0);
  };

  for (int hop = 0; hop < kMaxHopsPerStep && left > 0; ++hop) {
    if (!player_.clip() || queueCounting_) {
      // Waiting for the front of the queue: the current clip (if any) goes on meanwhile.
      if (queue_.empty()) {
        if (player_.clip()) note(player_.clip()->name, player_.Advance(left));
        break;
      }
      if (!queueCounting_) {
        queueCounting_ = true;
        queueWait_ = queue_.front().delay;
      }
      // Spends no more than the wait itself: with 0.5 s left and 0.2 s to wait, the current clip
      // moves 0.2 s and the queued clip gets the other 0.3 s on the next pass.
      const float step = std::min(left, queueWait_);
      if (player_.clip() && step > 0) note(player_.clip()->name, player_.Advance(step));
      left -= step;
      queueWait_ -= step;
      if (queueWait_ > 0) break;
      startFront();
      continue;
    }
    const int laps = player_.Advance(left);
    note(player_.clip()->name, laps);  // moving on never changes the clip
    if (laps == 0 || queue_.empty()) break;
    // The time past the clip's end counts towards the queued clip's delay, and any rest plays it.
    const float past = player_.loop() ? player_.time() : player_.overshoot();
    queueCounting_ = true;
    queueWait_ = queue_.front().delay;
    // With 0.2 s past the end, a 0.5 s delay leaves 0.3 s to wait in later frames, while a 0.1 s
    // delay starts the queued clip now with 0.1 s to play.
    if (queueWait_ > past) {
      queueWait_ -= past;
      break;
    }
    left = past - queueWait_;
    startFront();
  }
  ApplyMirror();
  // Raised from a local list once the queue and player are settled, so a handler that calls Play
  // cannot disturb the loop above.
  for (const std::string& name : ended) complete_.Invoke(name);
}

void SkeletonAnimation::Awake() { player_.SetRoot(gameObject()); }

void SkeletonAnimation::Start() {
  started_ = true;
  if (!played_ && !startingName_.empty()) Play(startingName_, startingLoop_);
}

void SkeletonAnimation::Update() {
  Advance(useUnscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine

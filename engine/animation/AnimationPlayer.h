#pragma once
// Plays one clip on a figure: keeps the clip time, wraps it for a looping
// clip or holds the last pose of a one-shot clip, and writes the sampled
// values onto the figure's parts. The first time a part is animated its
// rest pose is remembered, so that starting another clip or stopping puts
// every part the old clip moved back where it rests before the new clip
// applies. A clip that names a part the figure lacks is logged once per
// path and otherwise plays. Shared by SkeletonAnimation and Animator, which
// own the timing rules around it (queues, states, time scale).
//
// Every figure plays every frame, so the work that follows from the clip
// alone is done once when it starts: each track's part is looked up by path
// then (and found again only when its object is gone), channels keyed at the
// same times with the same eases share one key search and ease per frame,
// and channels with the very same keys (a figure's parts mostly breathe in
// step) one value, read again only when the time passes a key. A clip must
// therefore not change while it plays, and its keys must be in time order
// (as AnimationTrack asks); library clips are both.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {

class GameObject;

class AnimationPlayer {
 public:
  // `kind` names the owning component in log lines.
  explicit AnimationPlayer(std::string kind) : kind_(std::move(kind)) {}

  // The animated object; clip paths are relative to it.
  void SetRoot(GameObject* root) { root_ = root; }

  // Puts the parts back to rest, then shows the clip at its start.
  void Start(std::shared_ptr<const AnimationClip> clip, bool loop);
  // Moves the clip on; returns how often it reached its end meanwhile (per loop for a looping clip, once
  // for a one-shot clip, which then holds its last pose).
  int Advance(float seconds);
  // No clip any more; every animated part back at rest.
  void Stop();

  const AnimationClip* clip() const { return clip_.get(); }
  bool loop() const { return loop_; }
  // Seconds into the clip (the clip's length once a one-shot clip ended).
  float time() const { return time_; }
  bool finished() const { return finished_; }
  // How far past its end a one-shot clip was moved when it ended.
  float overshoot() const { return overshoot_; }

 private:
  enum Channel : std::uint8_t {
    kPositionX = 1,
    kPositionY = 2,
    kRotation = 4,
    kScaleX = 8,
    kScaleY = 16,
    kAlpha = 32,
    kSprite = 64,
  };
  // A part's object and the channels moved away from its rest, which every frame reads, apart from the
  // rest of what is kept about the part (Part, at the same index), so that they lie close together.
  struct Link {
    Ref<GameObject> object;
    // What `object` resolved to when World::DestroyedObjectCount() was `checked_`: still good while the
    // count has not moved, which spares resolving the Ref (a load of its life token) for every part each
    // frame.
    GameObject* resolved = nullptr;
    std::uint8_t touched = 0;
  };
  struct Part {
    std::string path;
    Vector3 position{}, scale{};
    float rotation = 0, alpha = 1;
    std::shared_ptr<const Sprite> sprite;
  };

  // positionX, positionY, rotationZ, scaleX, scaleY, alpha: channel i is the Channel bit 1 << i.
  static constexpr std::size_t kValueChannels = 6;
  // How one track of the current clip plays: its part (an index, as the parts grow), the value channels it
  // has (Channel bits), where each one's value is (an index into values_) and its sprite keys (if any).
  struct TrackPlan {
    std::size_t part = 0;
    std::uint8_t channels = 0;
    std::array<std::uint32_t, kValueChannels> value{};
    const std::vector<AnimationSpriteKey>* sprites = nullptr;
  };
  // Channels of the clip timed alike: located once per frame. While the time stays strictly between the
  // same two keys (most frames) only the share is worked out again, from the keys' times kept here.
  struct Timing {
    const std::vector<AnimationKey>* keys = nullptr;
    AnimationTrack::Span span;
    float from = 0, to = 0;  // the times of the two keys `span` lies between; from == to: none
    Ease ease = Ease::Linear;
    const AnimationCurve* curve = nullptr;
  };
  // Channels of the clip with the very same keys: sampled once per frame, from the values of the two keys
  // around the time, read again only when the time moves on to other keys.
  struct Value {
    const std::vector<AnimationKey>* keys = nullptr;
    std::uint32_t timing = 0;
    std::size_t next = kNoKey;  // the key `lo` and `hi` were read for (see AnimationTrack::Span)
    bool held = false;          // before the first or after the last key: the value is `lo`
    float lo = 0, hi = 0;
    float value = 0;
  };
  static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

  static void Locate(Timing& timing, float time);
  static void Read(Value& value, const AnimationTrack::Span& span);
  std::size_t PartIndex(const std::string& path);
  GameObject* Find(std::size_t part);
  std::uint32_t ValueOf(const std::vector<AnimationKey>& keys);
  void Plan();
  void Apply();
  void RestoreAll();

  std::string kind_;
  GameObject* root_ = nullptr;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Link> links_;
  std::vector<Part> parts_;
  std::vector<TrackPlan> plans_;  // one per track of clip_
  std::vector<Timing> timings_;
  std::vector<Value> values_;
  float length_ = 0;  // clip_->length()
  std::set<std::string> reportedPaths_;
  float time_ = 0;
  float overshoot_ = 0;
  bool loop_ = false;
  bool finished_ = false;
  std::uint64_t checked_ = UINT64_MAX;  // the destroyed-object count the links were last resolved at
};

}  // namespace engine

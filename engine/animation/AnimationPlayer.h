#pragma once
// Plays one clip on a figure: keeps the clip time, wraps it for a looping
// clip or holds the last pose of a one-shot clip, and writes the sampled
// values onto the figure's parts. The first time a part is animated its
// rest pose is remembered, so that starting another clip or stopping puts
// every part the old clip moved back where it rests before the new clip
// applies. A clip that names a part the figure lacks is logged once per
// path and otherwise plays. Shared by SkeletonAnimation and Animator, which
// own the timing rules around it (queues, states, time scale).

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
  struct Part {
    std::string path;
    Ref<GameObject> object;
    Vector3 position{}, scale{};
    float rotation = 0, alpha = 1;
    std::shared_ptr<const Sprite> sprite;
    std::uint8_t touched = 0;  // channels moved away from rest
  };

  Part* PartFor(const std::string& path);
  void Apply();
  void RestoreAll();

  std::string kind_;
  GameObject* root_ = nullptr;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Part> parts_;
  std::set<std::string> reportedPaths_;
  float time_ = 0;
  float overshoot_ = 0;
  bool loop_ = false;
  bool finished_ = false;
};

}  // namespace engine

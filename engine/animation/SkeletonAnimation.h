#pragma once
// The figure player that stands in for the skeletal-animation runtime the
// game's figures were made for (cats, boxes, the box machine, gacha
// capsules, wheels, the balloon cat): plays a named clip of its library
// once or looping on the object's child parts, with a time scale, a mirror
// and a queue of clips to play next.
//
// Time runs with the game's scaled frame time (a rewarded video at time
// scale 0 freezes every figure), or with real time when asked, times the
// figure's own time scale. A clip name the library lacks is logged once per
// figure and name and ignored: what was playing goes on. Complete is raised
// with the clip's name each time a clip reaches its end (at every lap of a
// looping clip, once for a one-shot clip, which then holds its last pose);
// it is raised after the next queued clip has started, so a handler may
// play another clip.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();

  // The figure's clips (shared by the instances of one template); replacing them stops what plays.
  void SetClips(std::shared_ptr<const AnimationClipLibrary> clips);
  const std::shared_ptr<const AnimationClipLibrary>& clips() const { return clips_; }
  bool HasAnimation(std::string_view name) const;

  // The clip played when the figure first starts, unless something was played before.
  void SetStartingAnimation(std::string name, bool loop);

  // Plays the clip from its start and drops the queue. False (and nothing changes) for an unknown name.
  bool Play(const std::string& name, bool loop);
  // The same on a track; this stand-in has one track, so other indices are logged once and use track 0.
  bool SetAnimation(int trackIndex, const std::string& name, bool loop);
  // Queues a clip to start `delay` seconds after the current clip ends (for a looping clip: after its
  // current lap); with nothing playing it starts after the delay.
  bool AddAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
  // Ends the clip and the queue; the parts go back to rest.
  void Stop();

  // The clip playing (or holding its last pose); empty when none.
  const std::string& AnimationName() const;
  bool loop() const { return player_.loop(); }
  // Seconds into the current clip.
  float trackTime() const { return player_.time(); }
  // A one-shot clip has reached its end (and nothing queued has taken over).
  bool IsComplete() const { return player_.finished(); }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // Mirrors the whole figure left to right (the sign of the object's x scale).
  bool mirror() const { return mirror_; }
  void SetMirror(bool mirror);
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }

  Event<void(const std::string&)>& Complete() { return complete_; }

  // Moves the figure on by that much frame time (the time scale applies); Update does this each frame.
  void Advance(float seconds);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Queued {
    std::string name;
    bool loop = false;
    float delay = 0;
  };

  std::shared_ptr<const AnimationClip> Lookup(const std::string& name);
  void CheckTrack(int trackIndex);
  void Begin(const Queued& entry, float alreadyElapsed);
  void ApplyMirror();

  AnimationPlayer player_;
  std::shared_ptr<const AnimationClipLibrary> clips_;
  std::deque<Queued> queue_;
  float queueWait_ = 0;  // seconds until the front of the queue starts, once it is counting
  bool queueCounting_ = false;
  std::string startingName_;
  bool startingLoop_ = true;
  bool played_ = false;  // something was asked to play, so the starting clip is not needed
  bool started_ = false;
  float timeScale_ = 1;
  bool mirror_ = false;
  bool useUnscaledTime_ = false;
  bool reportedTrack_ = false;
  std::set<std::string> reportedNames_;
  std::string noName_;
  Event<void(const std::string&)> complete_;
};

}  // namespace engine

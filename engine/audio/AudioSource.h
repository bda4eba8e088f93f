#pragma once
// A component that plays audio clips: its own clip (looping or once) and any
// number of one-shots mixed over it, at one volume (0..1) and with a mute
// switch. A muted source goes on playing silently, so unmuting resumes
// where the sound has got to and `isPlaying()` reads the same either way.
//
// The play state is kept here, on the engine's unscaled frame clock (sound
// does not slow down with the game's time scale): a clip that plays once
// ends when its length has passed. The mixer only follows this state, which
// keeps headless runs deterministic and lets the game run identically when
// no sound device could be opened. Disabling the source stops it.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSourceState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the source's own clip (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  // Turning looping off while the clip plays lets the current round finish.
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  // Clamped to 0..1 (a value that is not a number is logged and taken as 0).
  void SetVolume(float volume);

  // Plays the clip from its start (again, if it was playing). Without a clip, or while the source is
  // disabled, nothing plays.
  void Play();
  // Plays a clip once over whatever plays, at volumeScale (0..1) times the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();

  // The clip or any one-shot is sounding (muted or not).
  bool isPlaying() const;
  // Seconds into the clip (0 when it does not play); a looping clip counts from its latest round.
  float time() const;

  AudioSourceState State() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Playing {
    std::shared_ptr<AudioClip> clip;
    double startedAt = 0;  // unscaled engine time at the start of the current round
    float scale = 1;
    AudioSystem::Voice voice;
  };

  double Elapsed(const Playing& playing) const;
  bool Sounding(const Playing& playing, bool loop) const;
  float Gain(float scale) const;
  void ApplyGain();
  // Gives back the channels of clips that have ended.
  void Release();
  void StopMain();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
  std::optional<Playing> main_;
  std::vector<Playing> oneShots_;
};

}  // namespace engine

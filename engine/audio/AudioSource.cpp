/*
 * Decides what is playing from start times and clip lengths on the unscaled clock, and tells the
 * mixer to follow. Play and PlayOneShot record a start time together with a voice, which may be
 * empty when no channel could be had; the record counts as playing all the same. Queries compute
 * their answer from the clock, so they are right even before Update has cleared out ended clips.
 * Whatever drops a record first hands its voice back through StopVoice, or the channel would stay
 * lent.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::AudioSource() { AudioSystem::Instance().Register(this); }

// The system holds a plain pointer to this source, so it has to be removed before the object goes.
AudioSource::~AudioSource() {
  Stop();
  AudioSystem::Instance().Unregister(this);
}

// Setting the same clip again returns early and does not interrupt it.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  StopMain();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  // Runs while loop_ still has its old value, so a clip that has already ended is dropped here and
  // turning looping on cannot revive it.
  Release();
  if (main_) {
    AudioSystem& system = AudioSystem::Instance();
    const double length = main_->clip->length();
    if (!loop) {
      // The round under way becomes the last one.
      const double position = length > 0 ? std::fmod(Elapsed(*main_), length) : 0.0;
      // Moves the start to that of the current round. With a 2 s clip 5 s in, the position is 1,
      // so the clip ends 1 s from now; with the old start, 5 s would already exceed the length and
      // end it at once.
      main_->startedAt = Time::unscaledTime() - position;
      system.Expire(main_->voice, length - position);
    } else {
      // The mixer cannot make a playing channel loop; start it over looping (the tracked position
      // goes on, so only what is heard jumps).
      system.StopVoice(main_->voice);
      main_->voice = system.StartVoice(*main_->clip, true, Gain(main_->scale));
    }
  }
  loop_ = loop;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyGain();
}

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) {
    Console::LogWarning("AudioSource '" + (gameObject() ? gameObject()->Name() : std::string()) +
                        "': the volume is not a number; using 0");
    volume = 0;
  }
  // std::clamp passes a NaN through, so it has to be replaced above.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  // Gives the old channel back before asking for a new one, so a replay can reuse it even when all
  // others are busy.
  StopMain();
  main_ = Playing{clip_, Time::unscaledTime(), 1, AudioSystem::Instance().StartVoice(*clip_, loop_, Gain(1))};
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Console::LogWarning("AudioSource '" + (gameObject() ? gameObject()->Name() : std::string()) +
                        "': PlayOneShot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) return;
  // Frees the channels of ended sounds first, so the new one-shot can have one of them.
  Release();
  const float scale = std::clamp(std::isnan(volumeScale) ? 0.0f : volumeScale, 0.0f, 1.0f);
  // The voice is started before the clip pointer is moved into the list on the next line.
  auto voice = AudioSystem::Instance().StartVoice(*clip, false, Gain(scale));
  oneShots_.push_back(Playing{std::move(clip), Time::unscaledTime(), scale, voice});
}

void AudioSource::Stop() {
  StopMain();
  for (Playing& shot : oneShots_) AudioSystem::Instance().StopVoice(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (main_ && Sounding(*main_, loop_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [this](const Playing& p) { return Sounding(p, false); });
}

float AudioSource::time() const {
  if (!main_ || !Sounding(*main_, loop_)) return 0;
  const double elapsed = Elapsed(*main_);
  const double length = main_->clip->length();
  return static_cast<float>(loop_ && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

AudioSourceState AudioSource::State() const {
  AudioSourceState state;
  state.object = gameObject() ? gameObject()->Name() : std::string();
  state.clip = clip_ ? clip_->name() : std::string();
  state.loop = loop_;
  state.mute = mute_;
  state.volume = volume_;
  state.playing = isPlaying();
  state.time = time();
  for (const Playing& shot : oneShots_)
    if (Sounding(shot, false)) state.oneShots.push_back(shot.clip->name());
  return state;
}

void AudioSource::Update() { Release(); }

void AudioSource::OnDisable() { Stop(); }

double AudioSource::Elapsed(const Playing& playing) const {
  return std::max(0.0, Time::unscaledTime() - playing.startedAt);
}

// A looping clip sounds until it is stopped. One played once has ended as soon as the elapsed time
// equals its length, so a clip of length 0 never sounds.
bool AudioSource::Sounding(const Playing& playing, bool loop) const {
  return loop || Elapsed(playing) < playing.clip->length();
}

// Muting changes only what the mixer hears: volume 0.5 with scale 0.5 gives 0.25, or 0 when muted,
// and both factors are kept for unmuting.
float AudioSource::Gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

void AudioSource::ApplyGain() {
  AudioSystem& system = AudioSystem::Instance();
  if (main_) system.SetGain(main_->voice, Gain(main_->scale));
  for (const Playing& shot : oneShots_) system.SetGain(shot.voice, Gain(shot.scale));
}

void AudioSource::Release() {
  AudioSystem& system = AudioSystem::Instance();
  if (main_ && !Sounding(*main_, loop_)) StopMain();
  std::erase_if(oneShots_, [&](Playing& shot) {
    if (Sounding(shot, false)) return false;
    system.StopVoice(shot.voice);
    return true;
  });
}

void AudioSource::StopMain() {
  if (!main_) return;
  AudioSystem::Instance().StopVoice(main_->voice);
  main_.reset();
}

}  // namespace engine

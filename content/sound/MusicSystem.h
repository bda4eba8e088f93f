#pragma once
// Plays the background music and the sound effects. It lives on its own
// scene object, kept across scene changes, with two audio sources: `BGM`
// for the music track and `Sound` for effects (one-shots, so overlapping
// effects mix). Both start muted and stay so until the game scene applies
// the player's choices with SetMusicSystem(); the mute switches are the
// preferences "IsMuteBGM" and "IsMuteSound".
//
// A clip is the asset named after its SoundName or BGMName member in the
// "sound" bundle or a music bundle, asked of the clip provider (the resource
// station and its cache). A clip that cannot be had plays nothing and logs
// nothing here.

#include <memory>
#include <string>
#include <string_view>

#include "content/sound/BGMName.h"
#include "content/sound/SoundName.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/singleton/SingletonMono.h"

namespace engine {
class AudioClip;
}

class MusicSystem : public SingletonMono<MusicSystem> {
 public:
  // Bundles the clips come from.
  static constexpr std::string_view kSoundBundle = "sound";
  static constexpr std::string_view kBGMStage1Bundle = "bgm_stage1";
  static constexpr std::string_view kBGMStage2Bundle = "bgm_stage2";

  // Finds a clip by bundle and asset name; nullptr when there is none.
  using ClipProvider = engine::Delegate<std::shared_ptr<engine::AudioClip>(const std::string& bundle,
                                                                           const std::string& name)>;
  // Where clips come from for every MusicSystem; an empty provider (the default) has no clips.
  static void SetClipProvider(ClipProvider provider) { clipProvider = std::move(provider); }

  engine::AudioSource* BGM() const { return bgm.Get(); }
  engine::AudioSource* Sound() const { return sound.Get(); }
  // The track last asked for (None at first), whether or not it could be played.
  BGMName NowBGM() const { return nowBGM; }

  // Plays the effect once over whatever plays; silent while effects are muted.
  void PlaySound(SoundName soundName);
  // Switches the music to bgm from the stage's music bundle (see the .cpp for the exact rules).
  void PlayBGM(std::string_view stage, BGMName bgm, bool loop);
  // The same with the volume faded out over half of fadeTotalTime and back in over the other half.
  void PlayBGMFade(std::string_view bundle, BGMName bgm, float fadeTotalTime, bool loop);

  // Mutes or unmutes the music and stores the choice; unmuting starts the track if it is not playing.
  void SetBGMMute(bool mute);
  // Mutes or unmutes the effects and stores the choice.
  void SetSoundMute(bool mute);
  // Volumes are clamped to 0..1.
  void SetBGMVolume(float volume);
  void SetSoundVolume(float volume);
  // Applies the stored mute choices to both sources.
  void SetMusicSystem();

 protected:
  void Awake() override;

 private:
  static std::shared_ptr<engine::AudioClip> LoadClip(std::string_view bundle, std::string_view name);
  void FadeIn(const std::shared_ptr<engine::AudioClip>& clip, float duration);

  static inline ClipProvider clipProvider;

  engine::Ref<engine::AudioSource> bgm;
  engine::Ref<engine::AudioSource> sound;
  BGMName nowBGM = BGMName::None;
  // The clips last handed to the two sources.
  std::shared_ptr<engine::AudioClip> bgmClip;
  std::shared_ptr<engine::AudioClip> soundClip;
  engine::Tween fade;
};

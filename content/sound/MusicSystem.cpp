#include "content/sound/MusicSystem.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/prefs/PlayerPrefsSystem.h"

void MusicSystem::Awake() {
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // A scene may have put sources on the object already: the first is the music, the second the effects.
  std::vector<engine::AudioSource*> sources;
  for (const auto& component : gameObject()->components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) sources.push_back(source);
  while (sources.size() < 2) sources.push_back(gameObject()->AddComponent<engine::AudioSource>());
  bgm = sources[0];
  sound = sources[1];
  // Silent through start-up; SetMusicSystem() applies the player's choices once the game scene is up.
  bgm->SetMute(true);
  sound->SetMute(true);
}

std::shared_ptr<engine::AudioClip> MusicSystem::LoadClip(std::string_view bundle, std::string_view name) {
  if (!clipProvider) return nullptr;
  return clipProvider(std::string(bundle), std::string(name));
}

void MusicSystem::PlaySound(SoundName soundName) {
  if (soundName == SoundName::None || !sound) return;
  auto clip = LoadClip(kSoundBundle, ToName(soundName));
  if (!clip) return;
  soundClip = clip;
  sound->PlayOneShot(std::move(clip));
}

// 1. The track already asked for: start it again if it stopped, else leave it.
// 2. Another track: remember it and the looping, then load its clip.
// 3. A clip other than the one on the source replaces it and plays unless the music is muted; a muted
//    source thus keeps the new track waiting, and unmuting starts it.
void MusicSystem::PlayBGM(std::string_view stage, BGMName bgmName, bool loop) {
  if (!bgm) return;
  if (bgmName == nowBGM) {
    if (!bgm->isPlaying()) bgm->Play();
    return;
  }
  nowBGM = bgmName;
  bgm->SetLoop(loop);
  auto clip = bgmName == BGMName::None ? nullptr : LoadClip(stage, ToName(bgmName));
  if (clip && clip != bgm->clip()) {
    bgmClip = clip;
    bgm->SetClip(std::move(clip));
    if (!bgm->mute()) bgm->Play();
  }
}

// Asking for the current track does nothing. Otherwise the volume fades to 0 over the first half; then a
// clip other than the current one replaces it and, unless the music is muted, plays while the volume fades
// back to 1 over the second half. A newer fade takes over from one still running.
void MusicSystem::PlayBGMFade(std::string_view bundle, BGMName bgmName, float fadeTotalTime, bool loop) {
  if (!bgm || bgmName == nowBGM) return;
  nowBGM = bgmName;
  bgm->SetLoop(loop);
  auto clip = bgmName == BGMName::None ? nullptr : LoadClip(bundle, ToName(bgmName));
  if (!clip) return;
  const float half = fadeTotalTime / 2;
  engine::Ref<engine::AudioSource> source = bgm;
  fade.Kill();
  fade = engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                            [source](float v) {
                              if (source) source->SetVolume(v);
                            },
                            0.0f, half)
             .SetTarget(this)
             .OnComplete([this, clip, half] { FadeIn(clip, half); });
}

void MusicSystem::FadeIn(const std::shared_ptr<engine::AudioClip>& clip, float duration) {
  if (!bgm || clip == bgm->clip()) return;
  bgmClip = clip;
  bgm->SetClip(clip);
  if (bgm->mute()) return;
  bgm->Play();
  engine::Ref<engine::AudioSource> source = bgm;
  fade = engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                            [source](float v) {
                              if (source) source->SetVolume(v);
                            },
                            1.0f, duration)
             .SetTarget(this);
}

void MusicSystem::SetBGMMute(bool mute) {
  if (!bgm) return;
  bgm->SetMute(mute);
  PlayerPrefsSystem::SetIsMuteBGM(mute);
  if (!mute && !bgm->isPlaying()) bgm->Play();
}

void MusicSystem::SetSoundMute(bool mute) {
  if (!sound) return;
  sound->SetMute(mute);
  PlayerPrefsSystem::SetIsMuteSound(mute);
}

void MusicSystem::SetBGMVolume(float volume) {
  if (bgm) bgm->SetVolume(volume);
}

void MusicSystem::SetSoundVolume(float volume) {
  if (sound) sound->SetVolume(volume);
}

void MusicSystem::SetMusicSystem() {
  if (bgm) bgm->SetMute(PlayerPrefsSystem::IsMuteBGM());
  if (sound) sound->SetMute(PlayerPrefsSystem::IsMuteSound());
}

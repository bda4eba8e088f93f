/*
 * Lends mixer channels and one music stream to sources by handing out small voice tickets and
 * checking them on each later use. Opening bumps a session number, StartVoice stamps it into the
 * voice, and SetGain, Expire and StopVoice go through Owns, so a ticket from a closed session or a
 * replaced stream does nothing. The busy flags, not the mixer, decide which channels are free: a
 * channel whose sound has ended stays lent until StopVoice or Close. Nothing here locks, so the
 * calls must not overlap across threads.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"

namespace engine {

namespace {
constexpr const char* kDummyDriver = "dummy";
constexpr int kChunkSize = 1024;  // samples per mix: ~23 ms at 44.1 kHz, short enough for effects

// Maps a 0..1 gain to SDL_mixer's 0..128 scale, so 0.5 gives 64 and 1.7 gives 128. NaN is replaced
// first because clamp would pass it through to lround, whose result is then unspecified.
int ToMixVolume(float gain) {
  const float clamped = std::clamp(std::isnan(gain) ? 0.0f : gain, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}
}  // namespace

AudioSystem& AudioSystem::Instance() {
  // Deliberately never freed: scene objects and cached clips may be released after static
  // destruction began, and they must still find the system to hand their channels back.
  if (!instance_) instance_ = new AudioSystem();
  return *instance_;
}

AudioSettings AudioSystem::DefaultSettings() {
  AudioSettings settings;
  const bool windowed = Engine::HasCurrent() && !Engine::Current().IsHeadless();
  if (!windowed) settings.driver = kDummyDriver;
  return settings;
}

bool AudioSystem::Open(const AudioSettings& settings) {
  if (open_) return hasDevice_;
  // Set before trying a device, so a failed opening still counts as open: EnsureOpen then neither
  // retries nor warns again until Close.
  open_ = true;
  ++session_;
  std::string error;
  bool opened = OpenDevice(settings.driver, settings, error);
  // The retry writes to its own error string, so the warning reports why the requested driver
  // failed. It is skipped when that driver was already "dummy".
  if (!opened && settings.fallbackToDummy && settings.driver != kDummyDriver) {
    std::string dummyError;
    opened = OpenDevice(kDummyDriver, settings, dummyError);
  }
  if (!opened) {
    Console::LogWarning("Audio: cannot open a sound device (" + error +
                        "); sounds are tracked but not heard");
  }
  return hasDevice_;
}

void AudioSystem::EnsureOpen() {
  if (!open_) Open(DefaultSettings());
}

bool AudioSystem::OpenDevice(const std::string& driver, const AudioSettings& settings, std::string& error) {
  // SDL picks its audio driver from this variable when the audio subsystem starts.
  if (!driver.empty()) SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    error = Mix_GetError();
    // Undoes the steps above, so the fallback attempt starts the audio subsystem afresh and reads
    // the new driver variable.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Uses what the device really opened with, which may differ from the request: 44100 Hz, 2
  // channels and 16 bits give 44100 * 2 * 2 = 176400.
  bytesPerSecond_ = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  // Sized by the count the mixer reports, so every index into busy_ is a real channel.
  busy_.assign(static_cast<std::size_t>(std::max(0, Mix_AllocateChannels(std::max(1, settings.channels)))),
               false);
  const char* current = SDL_GetCurrentAudioDriver();
  driver_ = current ? current : driver;
  hasDevice_ = true;
  return true;
}

void AudioSystem::Close() {
  if (!open_) return;
  if (hasDevice_) {
    // The music is halted and freed while the mixer is still open. session_ and streamPlay_ are
    // not reset, so old voices cannot match a later opening.
    StopStream();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
  hasDevice_ = false;
  driver_.clear();
  bytesPerSecond_ = 0;
  busy_.clear();
}

bool AudioSystem::Owns(const Voice& voice) const {
  if (!hasDevice_ || voice.session != session_) return false;
  if (voice.stream != 0) return stream_ && voice.stream == streamPlay_;
  return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < busy_.size() && busy_[voice.channel];
}

// A streamed clip belongs to no session (its bytes are not the mixer's), so it plays in any.
AudioSystem::Voice AudioSystem::StartStream(const AudioClip& clip, bool loop, float gain) {
  if (!hasDevice_) return {};
  // Runs before the new clip is loaded, so a clip that fails to load leaves the stream silent.
  StopStream();
  const std::string& bytes = *clip.Encoded();
  // SDL reads these bytes in place without copying, which is why streamBytes_ must share ownership
  // until the music is freed.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music) return {};
  Mix_VolumeMusic(ToMixVolume(gain));
  if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
    Mix_FreeMusic(music);
    return {};
  }
  stream_ = music;
  streamBytes_ = clip.Encoded();
  streamingClip_ = clip.name();
  // Incremented before use, so the first play is 1 and 0 keeps meaning "a channel".
  return {-1, session_, ++streamPlay_};
}

void AudioSystem::StopStream() {
  if (!stream_) return;
  Mix_HaltMusic();
  // Freed before the bytes are released, since the music object still reads from them.
  Mix_FreeMusic(static_cast<Mix_Music*>(stream_));
  stream_ = nullptr;
  streamBytes_.reset();
  streamingClip_.clear();
}

AudioSystem::Voice AudioSystem::StartVoice(const AudioClip& clip, bool loop, float gain) {
  if (clip.IsStreamed()) return StartStream(clip, loop, gain);
  auto* chunk = static_cast<Mix_Chunk*>(clip.Native());
  if (!hasDevice_ || !chunk || clip.Session() != session_) return {};
  const auto free = std::find(busy_.begin(), busy_.end(), false);
  if (free == busy_.end()) return {};
  const int channel = static_cast<int>(free - busy_.begin());
  // Set before playing, so the first mixed chunk does not sound at the channel's previous volume.
  Mix_Volume(channel, ToMixVolume(gain));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
  busy_[channel] = true;
  return {channel, session_};
}

void AudioSystem::SetGain(const Voice& voice, float gain) {
  if (!Owns(voice)) return;
  if (voice.stream != 0) {
    Mix_VolumeMusic(ToMixVolume(gain));
  } else {
    Mix_Volume(voice.channel, ToMixVolume(gain));
  }
}

void AudioSystem::Expire(const Voice& voice, double seconds) {
  // The music stream has no timed stop: its source stops it in the frame its tracked round ends. For a
  // channel, the mixer reads 0 as "never", so the shortest wait is one millisecond.
  if (Owns(voice) && voice.stream == 0)
    Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

void AudioSystem::StopVoice(Voice& voice) {
  if (Owns(voice)) {
    if (voice.stream != 0) {
      StopStream();
    } else {
      Mix_HaltChannel(voice.channel);
      busy_[voice.channel] = false;
    }
  }
  // Cleared even when the voice was stale, so a second call does nothing.
  voice = {};
}

int AudioSystem::BusyChannels() const {
  return static_cast<int>(std::count(busy_.begin(), busy_.end(), true));
}

void AudioSystem::Register(AudioSource* source) {
  // Holds plain pointers without owning them; a source must unregister before it dies, because
  // States calls each one.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

std::vector<AudioSourceState> AudioSystem::States() const {
  std::vector<AudioSourceState> states;
  states.reserve(sources_.size());
  for (const AudioSource* source : sources_) states.push_back(source->State());
  return states;
}

std::string AudioSystem::StatesJson() const {
  nlohmann::json array = nlohmann::json::array();
  for (const AudioSourceState& s : States()) {
    array.push_back({{"object", s.object},
                     {"clip", s.clip},
                     {"loop", s.loop},
                     {"mute", s.mute},
                     {"volume", s.volume},
                     {"playing", s.playing},
                     {"time", s.time},
                     {"oneShots", s.oneShots}});
  }
  return array.dump();
}

}  // namespace engine

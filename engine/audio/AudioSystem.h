#pragma once
// The process's sound output: opens SDL_mixer once and lends its channels to
// audio sources, and keeps the list of live sources so that tests and the
// automation dump can read what is playing.
//
// Sources keep their own play state (what plays, since when, looping or not)
// on the engine's frame clock and only drive the mixer to match it, so a
// headless run is as deterministic with sound as without, and a machine
// whose sound device cannot be opened runs the same game: the system then
// logs once and acts as a silent mixer (no channels, clips decoded for their
// length only).
//
// Headless runs, tests and tools (no windowed engine running) use SDL's
// "dummy" driver, which needs no sound card. The mixer opens on first need;
// Close() ends a session, and channels or clips of an earlier session are
// ignored by the next one.
//
// A streamed clip (music) plays on the mixer's one music stream instead of a
// channel: starting one stops the streamed clip that was sounding, whose
// voice then owns nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSourceState.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem {
 public:
  // A mixer channel lent to one playing clip.
  struct Voice {
    int channel = -1;
    std::uint64_t session = 0;
    std::uint64_t stream = 0;  // numbers the music stream's plays; 0 for a channel
    explicit operator bool() const { return channel >= 0 || stream != 0; }
  };

  // The process-wide system (created on first use, never destroyed, so sources and clips released
  // during static destruction still find it).
  static AudioSystem& Instance();

  // The settings used when the mixer opens on first need: "dummy" unless a windowed engine runs.
  static AudioSettings DefaultSettings();

  // Opens the mixer unless it is already open (with a device or silent). True when a device opened.
  bool Open(const AudioSettings& settings);
  // Opens with DefaultSettings() if nothing opened yet.
  void EnsureOpen();
  // Stops every channel and closes the device; the next need opens it again.
  void Close();

  bool IsOpen() const { return open_; }
  // False in silent mode (and before opening).
  bool HasDevice() const { return hasDevice_; }
  // The SDL driver in use ("" when silent).
  const std::string& DriverName() const { return driver_; }
  // Numbers each opening, so clips and voices of an earlier one can be told apart.
  std::uint64_t Session() const { return session_; }

  // Output bytes per second of the open device (0 when silent), for clip lengths.
  double DeviceBytesPerSecond() const { return bytesPerSecond_; }

  // Channels: a clip decoded in this session plays on a free channel; otherwise (silent, another
  // session's clip, every channel busy) the voice is empty and nothing sounds.
  Voice StartVoice(const AudioClip& clip, bool loop, float gain);
  void SetGain(const Voice& voice, float gain);
  // Lets a voice sound for `seconds` more and then stop (a looping clip told to stop looping).
  void Expire(const Voice& voice, double seconds);
  // Halts the voice's channel and frees it; the voice becomes empty.
  void StopVoice(Voice& voice);
  // Channels lent to sources right now.
  int BusyChannels() const;
  // The streamed clip on the music stream right now ("" when none).
  const std::string& StreamingClip() const { return streamingClip_; }

  // Live sources, in the order they were created.
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  std::vector<AudioSourceState> States() const;
  // States() as a JSON array, for the automation dump.
  std::string StatesJson() const;

 private:
  AudioSystem() = default;
  bool OpenDevice(const std::string& driver, const AudioSettings& settings, std::string& error);
  bool Owns(const Voice& voice) const;
  Voice StartStream(const AudioClip& clip, bool loop, float gain);
  void StopStream();

  static inline AudioSystem* instance_ = nullptr;

  bool open_ = false;
  bool hasDevice_ = false;
  std::string driver_;
  std::uint64_t session_ = 0;
  double bytesPerSecond_ = 0;
  std::vector<bool> busy_;
  // The music stream: the mixer's music object, the bytes it reads (kept alive while it plays), the
  // clip's name and the number of the play.
  void* stream_ = nullptr;
  std::shared_ptr<const std::string> streamBytes_;
  std::string streamingClip_;
  std::uint64_t streamPlay_ = 0;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine

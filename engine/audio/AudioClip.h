#pragma once
// A sound decoded from WAV or OGG bytes held in memory (an asset bundle's
// entry), ready for the mixer: its name, its length in seconds and the
// mixer's decoded samples. Decoding opens the mixer if nothing did yet; with
// no sound device the clip is read for its length only, so sources still
// know when it ends. Clips are shared: sources and caches hold them by
// shared_ptr, and the samples are freed with the last holder.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  // nullptr with a console line when the bytes are not a clip.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::byte> bytes);
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string_view bytes);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds of sound.
  float length() const { return length_; }

  // Bytes of decoded samples held by live clips (for the memory report).
  static std::size_t DecodedBytes() { return decodedBytes_; }

  // The mixer's decoded samples (a Mix_Chunk), or nullptr when decoded without a device.
  void* Native() const { return chunk_; }
  // The mixer opening the samples belong to (see AudioSystem::Session).
  std::uint64_t Session() const { return session_; }

 private:
  struct Private {};

 public:
  AudioClip(Private, std::string name, float length, void* chunk, std::uint64_t session);

 private:
  static inline std::size_t decodedBytes_ = 0;

  std::string name_;
  float length_;
  void* chunk_;
  std::uint64_t session_;
};

}  // namespace engine

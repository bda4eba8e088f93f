#pragma once
// A sound from WAV or OGG bytes held in memory (an asset bundle's entry),
// ready for the mixer: its name, its length in seconds and either the
// mixer's decoded samples (FromBytes: effects, which overlap and start at
// once) or the encoded bytes themselves (Streamed: music, decoded a little at
// a time while it plays, since a track's samples at the mixer's rate take
// several times its file). Making a clip opens the mixer if nothing did yet;
// with no sound device the clip is read for its length only, so sources
// still know when it ends. Clips are shared: sources and caches hold them by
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
  // Keeps the bytes (shared, not copied) and plays them on the mixer's one music stream; nullptr with a
  // console line when they are not a clip. Only one streamed clip sounds at a time (see AudioSystem).
  static std::shared_ptr<AudioClip> Streamed(std::string name, std::shared_ptr<const std::string> bytes);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds of sound.
  float length() const { return length_; }

  // Bytes of sound held by live clips: decoded samples and the encoded bytes of streamed clips (for the
  // memory report).
  static std::size_t HeldBytes() { return heldBytes_; }

  // The mixer's decoded samples (a Mix_Chunk), or nullptr when decoded without a device or streamed.
  void* Native() const { return chunk_; }
  // The encoded bytes a streamed clip plays from; nullptr for a decoded clip.
  const std::shared_ptr<const std::string>& Encoded() const { return encoded_; }
  bool IsStreamed() const { return encoded_ != nullptr; }
  // The mixer opening the samples belong to (see AudioSystem::Session).
  std::uint64_t Session() const { return session_; }

 private:
  struct Private {};

 public:
  AudioClip(Private, std::string name, float length, void* chunk, std::uint64_t session,
            std::shared_ptr<const std::string> encoded = nullptr);

 private:
  std::size_t OwnBytes() const;

  static inline std::size_t heldBytes_ = 0;

  std::string name_;
  float length_;
  void* chunk_;
  std::uint64_t session_;
  std::shared_ptr<const std::string> encoded_;
};

}  // namespace engine

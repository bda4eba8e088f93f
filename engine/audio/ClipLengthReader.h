#pragma once
// Reads how long a WAV or Ogg Vorbis clip is from its bytes alone, without a
// sound device. When no device can be opened the mixer cannot decode clips,
// yet sources must still know when a clip ends so that the game behaves the
// same with or without sound; this reader gives them that length and rejects
// bytes that are not a clip, as the mixer's decoder would.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine {

class ClipLengthReader {
 public:
  ClipLengthReader() = delete;

  // Seconds of sound in the clip, or nothing with the reason in `error`.
  static std::optional<float> Length(std::span<const std::byte> bytes, std::string& error);

 private:
  static std::optional<float> WavLength(std::span<const std::byte> bytes, std::string& error);
  static std::optional<float> OggLength(std::span<const std::byte> bytes, std::string& error);
};

}  // namespace engine

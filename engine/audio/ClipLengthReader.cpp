/*
 * Works out a clip's playing time from its bytes, choosing the path by the first four. A RIFF clip
 * is decoded in full by SDL and its byte count divided by the data rate; an Ogg clip is not
 * decoded, only its first header and last usable page are read. Each failure returns nothing and
 * puts the reason in `error`.
 */
#include "engine/audio/ClipLengthReader.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr std::size_t kOggPageHeader = 27;  // fixed part of an Ogg page header, before its segment table

// Checks the range first, so callers may probe an offset near or past the end and simply get
// false.
bool StartsWith(std::span<const std::byte> bytes, std::size_t at, const char* text) {
  const std::size_t n = std::strlen(text);
  return at + n <= bytes.size() && std::memcmp(bytes.data() + at, text, n) == 0;
}

// Does no range check: the caller must know that `at + count` fits. The bytes 44 AC 00 00 give
// 0xAC44, or 44100.
std::uint64_t ReadLittleEndian(std::span<const std::byte> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | std::to_integer<std::uint64_t>(bytes[at + i]);
  return value;
}
}  // namespace

std::optional<float> ClipLengthReader::Length(std::span<const std::byte> bytes, std::string& error) {
  if (bytes.empty()) {
    error = "no data";
    return std::nullopt;
  }
  if (StartsWith(bytes, 0, "OggS")) return OggLength(bytes, error);
  if (StartsWith(bytes, 0, "RIFF")) return WavLength(bytes, error);
  error = "not a WAV or Ogg Vorbis clip";
  return std::nullopt;
}

std::optional<float> ClipLengthReader::WavLength(std::span<const std::byte> bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close `rw` itself, on failure too, so neither path frees it here.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buffer);
  // 44100 Hz, 2 channels and 16 bits give 176400 bytes per second, so 352800 bytes last 2 seconds.
  const double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (bytesPerSecond <= 0) {
    error = "the clip has no sample rate";
    return std::nullopt;
  }
  return static_cast<float>(length / bytesPerSecond);
}

// The identification header (first packet of the first page) gives the sample rate; the granule
// position of the last page that ends a packet is the number of samples per channel.
std::optional<float> ClipLengthReader::OggLength(std::span<const std::byte> bytes, std::string& error) {
  if (bytes.size() < kOggPageHeader) {
    error = "truncated Ogg page";
    return std::nullopt;
  }
  const std::size_t segments = std::to_integer<std::size_t>(bytes[26]);
  const std::size_t packet = kOggPageHeader + segments;
  // The second test keeps the four rate bytes, at packet + 12 to packet + 15, inside the data.
  if (!StartsWith(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size()) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const auto rate = static_cast<std::uint32_t>(ReadLittleEndian(bytes, packet + 12, 4));
  if (rate == 0) {
    error = "the clip has no sample rate";
    return std::nullopt;
  }
  // Walks back from the last offset where a whole page header fits; the size check above keeps
  // this subtraction from wrapping. A granule of -1 marks a page on which no packet ends, so the
  // search goes on to an earlier one.
  for (std::size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
    if (!StartsWith(bytes, at, "OggS")) continue;
    const auto granule = static_cast<std::int64_t>(ReadLittleEndian(bytes, at + 6, 8));
    if (granule >= 0) return static_cast<float>(double(granule) / rate);
  }
  error = "no Ogg page gives the clip's length";
  return std::nullopt;
}

}  // namespace engine

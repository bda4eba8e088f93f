/*
 * Turns encoded sound bytes into clips, either decoded up front into a mixer chunk or kept encoded
 * for streaming. Both routes open the audio system first, because whether a device exists decides
 * how the bytes are checked and what the clip holds. A failure logs one line with the clip's name
 * and gives nullptr. Each clip adds its own memory to a shared total when built and takes it off
 * when destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLengthReader.h"
#include "engine/core/Console.h"

namespace engine {

namespace {
// Opening the stream once rejects what the mixer could not play; it reads little more than the header.
bool MixerCanStream(const std::string& bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  // The 1 hands `rw` to the mixer, which closes it even when loading fails, so no path here frees
  // it.
  Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
  if (!music) {
    error = Mix_GetError();
    return false;
  }
  Mix_FreeMusic(music);
  return true;
}
}  // namespace

AudioClip::AudioClip(Private, std::string name, float length, void* chunk, std::uint64_t session,
                     std::shared_ptr<const std::string> encoded)
    : name_(std::move(name)),
      length_(length),
      chunk_(chunk),
      session_(session),
      encoded_(std::move(encoded)) {
  // Counted from the members, since `encoded` has already been moved from.
  heldBytes_ += OwnBytes();
}

// Must give the same sum at construction and destruction, or the shared total drifts; the
// destructor therefore asks before freeing the chunk. A clip with neither samples nor encoded
// bytes counts 0.
std::size_t AudioClip::OwnBytes() const {
  return (chunk_ ? static_cast<Mix_Chunk*>(chunk_)->alen : 0) + (encoded_ ? encoded_->size() : 0);
}

AudioClip::~AudioClip() {
  heldBytes_ -= OwnBytes();
  // Freeing stops any channel still playing the samples, so no channel reads freed memory.
  if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::byte> bytes) {
  AudioSystem& system = AudioSystem::Instance();
  system.EnsureOpen();
  std::string error;
  if (!system.HasDevice()) {
    if (const auto length = ClipLengthReader::Length(bytes, error))
      return std::make_shared<AudioClip>(Private{}, std::move(name), *length, nullptr, system.Session());
  } else if (bytes.empty()) {
    error = "no data";
  } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) {
      const double bytesPerSecond = system.DeviceBytesPerSecond();
      // Loading converted the samples to the device's format, so the device's byte rate gives the
      // length: 352800 bytes at 176400 per second last 2 seconds.
      const float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
      return std::make_shared<AudioClip>(Private{}, std::move(name), length, chunk, system.Session());
    }
    error = Mix_GetError();
  } else {
    error = SDL_GetError();
  }
  Console::LogError("Cannot decode the audio clip '" + name + "': " + error);
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string name, std::shared_ptr<const std::string> bytes) {
  AudioSystem& system = AudioSystem::Instance();
  system.EnsureOpen();
  // Null becomes an empty string, so the dereferences below stay valid.
  if (!bytes) bytes = std::make_shared<const std::string>();
  std::string error;
  // The length comes from the bytes with or without a device, so the tracked play state is the same.
  const auto length = ClipLengthReader::Length(std::as_bytes(std::span(bytes->data(), bytes->size())), error);
  if (length && (!system.HasDevice() || MixerCanStream(*bytes, error)))
    return std::make_shared<AudioClip>(Private{}, std::move(name), *length, nullptr, system.Session(),
                                       std::move(bytes));
  Console::LogError("Cannot stream the audio clip '" + name + "': " + error);
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string_view bytes) {
  return FromBytes(std::move(name), std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace engine

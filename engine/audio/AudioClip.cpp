#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLengthReader.h"
#include "engine/core/Console.h"

namespace engine {

AudioClip::AudioClip(Private, std::string name, float length, void* chunk, std::uint64_t session)
    : name_(std::move(name)), length_(length), chunk_(chunk), session_(session) {
  if (chunk_) decodedBytes_ += static_cast<Mix_Chunk*>(chunk_)->alen;
}

AudioClip::~AudioClip() {
  if (chunk_) decodedBytes_ -= static_cast<Mix_Chunk*>(chunk_)->alen;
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

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string_view bytes) {
  return FromBytes(std::move(name), std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace engine

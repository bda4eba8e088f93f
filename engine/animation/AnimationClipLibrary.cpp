/*
 * Cleans a figure's clips and files them by name for lookup. The constructor takes the clips one
 * after another: each is tidied channel by channel, then moved into the map, so Find only hands
 * out clips whose keys are finite and sorted. Players rely on that order, as their key search is a
 * binary one.
 */
#include "engine/animation/AnimationClipLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace engine {

namespace {
std::string Where(std::string_view owner, const AnimationClip& clip, const AnimationTrack& track) {
  return "AnimationClip '" + clip.name + "'" + (owner.empty() ? "" : " of '" + std::string(owner) + "'") +
         ", part '" + track.path + "'";
}

// Drops the bad keys before sorting, since a NaN time would break the ordering the sort needs. The
// sort is stable, so keys at the same time keep the order they were given in.
template <class Key, class Valid>
void Tidy(std::vector<Key>& keys, Valid valid, const std::string& where) {
  const auto bad = std::erase_if(keys, [&](const Key& k) { return !valid(k); });
  if (bad > 0)
    Console::LogWarning(where + ": dropped " + std::to_string(bad) + " key(s) that are not numbers");
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void Tidy(AnimationClip& clip, std::string_view owner) {
  // Written as a negation so that NaN is caught along with negative numbers; 0 then makes length()
  // fall back to the last key.
  if (!(clip.duration >= 0)) {
    Console::LogWarning("AnimationClip '" + clip.name + "': unusable duration, using its last key");
    clip.duration = 0;
  }
  auto number = [](const AnimationKey& k) { return std::isfinite(k.time) && std::isfinite(k.value); };
  auto timed = [](const AnimationSpriteKey& k) { return std::isfinite(k.time); };
  for (AnimationTrack& track : clip.tracks) {
    const std::string where = Where(owner, clip, track);
    for (auto* channel :
         {&track.positionX, &track.positionY, &track.rotationZ, &track.scaleX, &track.scaleY, &track.alpha})
      Tidy(*channel, number, where);
    Tidy(track.sprites, timed, where);
  }
}
}  // namespace

AnimationClipLibrary::AnimationClipLibrary(std::vector<AnimationClip> clips, std::string_view owner) {
  for (AnimationClip& clip : clips) {
    Tidy(clip, owner);
    if (clips_.contains(clip.name))
      Console::LogWarning("AnimationClipLibrary" + (owner.empty() ? "" : " of '" + std::string(owner) + "'") +
                          ": a second clip named '" + clip.name + "' replaces the first");
    // Copied rather than moved, so that the stored clip keeps its own name beside the map's key.
    std::string name = clip.name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
  }
}

const AnimationClip* AnimationClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> AnimationClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace engine

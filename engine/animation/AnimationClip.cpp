/*
 * Works out a clip's length: a positive duration wins, otherwise the latest track end, 0 without
 * tracks.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::length() const {
  if (duration > 0) return duration;
  float end = 0;
  for (const AnimationTrack& track : tracks) end = std::max(end, track.EndTime());
  return end;
}

}  // namespace engine

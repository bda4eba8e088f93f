#pragma once
// What one audio source is doing, as tests and the automation dump read it:
// the same whether or not a sound device is open.

#include <string>
#include <vector>

namespace engine {

struct AudioSourceState {
  std::string object;  // the scene object carrying the source
  std::string clip;    // the source's clip ("" when none)
  bool loop = false;
  bool mute = false;
  float volume = 1;
  bool playing = false;               // its clip or any one-shot is sounding
  float time = 0;                     // position in its clip, seconds
  std::vector<std::string> oneShots;  // clips of the one-shots still sounding, oldest first
};

}  // namespace engine

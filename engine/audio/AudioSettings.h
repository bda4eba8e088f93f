#pragma once
// How the mixer is opened: which SDL audio driver, whether a failing device
// falls back to SDL's "dummy" driver (which consumes sound without a sound
// card), and how many mixer channels the sources share.

#include <string>

namespace engine {

struct AudioSettings {
  // An SDL audio driver name ("dummy", "pulseaudio", ...); empty lets SDL choose (it honours the
  // SDL_AUDIODRIVER environment variable).
  std::string driver;
  // When the chosen driver cannot open a device, try "dummy" before going silent.
  bool fallbackToDummy = true;
  // Mixer channels shared by every source's clips and one-shots.
  int channels = 24;
  int frequency = 44100;
};

}  // namespace engine

#include "engine/platform/ScreenSleep.h"

#include <SDL.h>

namespace engine {

void ScreenSleep::SetNeverSleep(bool neverSleep) {
  neverSleep_ = neverSleep;
  // Without a video subsystem (headless runs, tests) there is no screen saver to hold off.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (neverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine

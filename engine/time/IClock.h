#pragma once
// Where the game reads "now". Normal runs use the machine's clock; headless test runs use a
// virtual clock that moves with the frames and can be jumped, so day-change and offline-reward
// logic can be exercised without waiting.

#include "engine/time/DateTime.h"

namespace engine {

class IClock {
 public:
  virtual ~IClock();
  // The current local moment with its UTC offset.
  virtual DateTime Now() const = 0;
};

}  // namespace engine

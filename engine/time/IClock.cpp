#include "engine/time/IClock.h"

namespace engine {

// Defined out of line so the vtable has one home.
IClock::~IClock() = default;

}  // namespace engine

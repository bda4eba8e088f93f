#pragma once
// The machine's clock: local wall-clock time with the UTC offset in force at that instant (so a
// daylight-saving change shows up as a new offset), at the 100-nanosecond resolution of DateTime.

#include "engine/time/IClock.h"

namespace engine {

class SystemClock final : public IClock {
 public:
  DateTime Now() const override;
};

}  // namespace engine

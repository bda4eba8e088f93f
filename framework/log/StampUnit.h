#pragma once
// StampUnit: the unit Timing reports elapsed times in.

#include <string_view>

namespace Orvane::Framework {

enum class StampUnit { Ticks = 0, Milliseconds = 1, Seconds = 2 };

// The member's name, as the timing log lines show it.
constexpr std::string_view StampUnitName(StampUnit unit) {
  switch (unit) {
    case StampUnit::Ticks:
      return "Ticks";
    case StampUnit::Milliseconds:
      return "Milliseconds";
    case StampUnit::Seconds:
      return "Seconds";
  }
  return "Unknown";
}

}  // namespace Orvane::Framework

#pragma once
// Makes GoogleTest show time values as text in failure messages instead of raw bytes.

#include <ostream>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

inline void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.ToString(); }
inline void PrintTo(const DateTime& moment, std::ostream* out) { *out << moment.ToIso8601(); }

}  // namespace engine

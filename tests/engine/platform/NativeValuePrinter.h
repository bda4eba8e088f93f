#pragma once
// Lets GoogleTest print native values ("int 5", "string \"a\"") in failure messages.

#include <ostream>

#include "engine/platform/NativeValue.h"

namespace engine {
inline void PrintTo(const NativeValue& value, std::ostream* out) { *out << value.Describe(); }
}  // namespace engine

/*
 * Sends each console line either to the installed sink or to standard error.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <utility>

namespace engine {

void Console::Write(LogType type, std::string_view message) {
  // A sink gets lines of every level; the minimum applies only to standard error.
  if (sink_) {
    sink_(type, message);
    return;
  }
  if (type < minimum_) return;
  const char* tag = type == LogType::Error ? "[error] " : type == LogType::Warning ? "[warning] " : "";
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

Console::Sink Console::SetSink(Sink sink) { return std::exchange(sink_, std::move(sink)); }

}  // namespace engine

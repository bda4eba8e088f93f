/*
 * Turns each log message the library passes in into one engine console line: the sink's own
 * formatter builds the text, trailing line breaks go, and the level picks the console type.
 */
#include "framework/log/EngineConsoleSink.h"

#include <string_view>

#include "engine/core/Console.h"

namespace Orvane::Framework {

// base_sink holds its mutex while calling this, so formatter_ needs no further lock here.
void EngineConsoleSink::sink_it_(const spdlog::details::log_msg& message) {
  spdlog::memory_buf_t formatted;
  formatter_->format(message, formatted);
  std::string_view text(formatted.data(), formatted.size());
  // The console adds its own line break.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);

  engine::LogType type = engine::LogType::Log;
  if (message.level == spdlog::level::warn) type = engine::LogType::Warning;
  if (message.level == spdlog::level::err || message.level == spdlog::level::critical)
    type = engine::LogType::Error;
  engine::Console::Write(type, text);
}

}  // namespace Orvane::Framework

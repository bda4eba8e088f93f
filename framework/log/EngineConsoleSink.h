#pragma once
// EngineConsoleSink: a logging-library sink that writes each formatted line to
// the engine console, so the editor logger's console output appears where
// everything else the engine prints does (and tests can capture it).
// Included only by the framework's own logging sources.

#include <mutex>

#include <spdlog/sinks/base_sink.h>

namespace Orvane::Framework {

class EngineConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg& message) override;
  void flush_() override {}
};

}  // namespace Orvane::Framework

/*
 * Builds spdlog loggers from an XML text in two steps. Configure() checks the text and keeps a
 * copy; GetLogger() parses that copy again, builds the one logger asked for and caches it in
 * built_. Placeholders are expanded during the build, so global properties must be set before the
 * first GetLogger() for a name; later changes do not reach a logger already built. Failures are
 * reported through Problem() and end in a fallback value, a skipped appender or a null logger.
 */
#include "framework/log/LogConfigurator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <fmt/core.h>
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <pugixml.hpp>

#include "engine/core/Console.h"
#include "engine/platform/AppPaths.h"
#include "framework/log/EngineConsoleSink.h"

namespace Orvane::Framework {

namespace {

// These defaults are also written out in the format description in LogConfigurator.h; change both
// together.
constexpr std::string_view kDefaultPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
constexpr std::size_t kDefaultMaxSize = 10 * 1024 * 1024;
constexpr std::size_t kDefaultMaxFiles = 3;

// Goes straight to the engine console, because OVLog may already be forwarding to the very logger
// that is being set up.
void Problem(const std::string& text) { engine::Console::LogError("LogConfigurator: " + text); }

// Case does not matter, so "WARN" and "Warning" both give warn. The lambda takes unsigned char
// because std::tolower is undefined for negative char values. An unknown word gives nullopt, which
// leaves the choice of fallback to the caller.
std::optional<spdlog::level::level_enum> ParseLevel(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "trace") return spdlog::level::trace;
  if (lower == "debug") return spdlog::level::debug;
  if (lower == "info") return spdlog::level::info;
  if (lower == "warn" || lower == "warning") return spdlog::level::warn;
  if (lower == "error") return spdlog::level::err;
  if (lower == "critical") return spdlog::level::critical;
  if (lower == "off") return spdlog::level::off;
  return std::nullopt;
}

// The level in the attribute, or `fallback` when it is absent or not a level (logged).
spdlog::level::level_enum LevelAttribute(const pugi::xml_node& node, const char* attribute,
                                         spdlog::level::level_enum fallback) {
  const auto value = node.attribute(attribute);
  // In pugixml empty() means the attribute is absent. A present but blank level="" goes on to
  // ParseLevel(), fails there and is reported before the fallback is used.
  if (value.empty()) return fallback;
  const std::string text = LogConfigurator::Expand(value.as_string());
  if (auto level = ParseLevel(text)) return *level;
  Problem(fmt::format("unknown {} \"{}\" on <{}>, using {}", attribute, text, node.name(),
                      spdlog::level::to_string_view(fallback)));
  return fallback;
}

// Accepts digits only, after placeholders are expanded. "5242880" is taken; "10MB" stops at the M,
// "0" is not positive and a number too large for size_t sets the error code, so each of these is
// reported and gives the fallback.
std::size_t SizeAttribute(const pugi::xml_node& node, const char* attribute, std::size_t fallback) {
  const auto value = node.attribute(attribute);
  if (value.empty()) return fallback;
  const std::string text = LogConfigurator::Expand(value.as_string());
  std::size_t result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || end != text.data() + text.size() || result == 0) {
    Problem(fmt::format("{}=\"{}\" is not a positive whole number, using {}", attribute, text, fallback));
    return fallback;
  }
  return result;
}

// The appender's file, under the persistent data folder when relative, with its folders created.
std::optional<std::filesystem::path> FilePath(const pugi::xml_node& appender) {
  const std::string text = LogConfigurator::Expand(appender.attribute("path").as_string());
  if (text.empty()) {
    Problem(fmt::format("a {} appender has no path", appender.attribute("type").as_string()));
    return std::nullopt;
  }
  std::filesystem::path path(text);
  // The persistent folder is put in front only of relative paths; an absolute path is used as
  // written.
  if (path.is_relative()) path = engine::AppPaths::PersistentDataPath() / path;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // no error.
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    Problem(fmt::format("cannot create the folder of {}: {}", path.string(), error.message()));
    return std::nullopt;
  }
  return path;
}

// Returns null for an appender that cannot be used, after reporting why; Build() then skips it and
// keeps the others.
std::shared_ptr<spdlog::sinks::sink> MakeSink(const pugi::xml_node& appender) {
  const std::string type = appender.attribute("type").as_string();
  if (type == "console") return std::make_shared<EngineConsoleSink>();
  if (type != "file" && type != "rolling_file") {
    Problem(fmt::format("unknown appender type \"{}\"; that appender is left out", type));
    return nullptr;
  }
  const auto path = FilePath(appender);
  if (!path) return nullptr;
  // The spdlog file sinks open their file in the constructor and throw when that fails. Catching
  // it here keeps one bad file from ending the whole build.
  try {
    if (type == "file") return std::make_shared<spdlog::sinks::basic_file_sink_mt>(path->string());
    return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        path->string(), SizeAttribute(appender, "max_size", kDefaultMaxSize),
        SizeAttribute(appender, "max_files", kDefaultMaxFiles));
  } catch (const std::exception& error) {
    Problem(fmt::format("cannot open {}: {}", path->string(), error.what()));
    return nullptr;
  }
}

}  // namespace

// Setting a name again replaces its value.
void LogConfigurator::SetGlobalProperty(std::string_view name, std::string_view value) {
  properties_.insert_or_assign(std::string(name), std::string(value));
}

std::string LogConfigurator::GlobalProperty(std::string_view name) {
  const auto found = properties_.find(name);
  return found == properties_.end() ? std::string() : found->second;
}

// Copies the text between placeholders and swaps in the values in one pass. With LogName set to
// 104, "Logs/${LogName}.log" has open = 5 and close = 14, so "Logs/" and "104" are appended and
// the scan goes on at 15 with ".log". Inserted values are not scanned again, so a value that
// itself holds "${...}" stays as it is.
std::string LogConfigurator::Expand(std::string_view text) {
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto open = text.find("${", at);
    const auto close = open == std::string_view::npos ? open : text.find('}', open + 2);
    // Covers both no further "${" and a "${" without its closing brace; the rest of the text is
    // then copied unchanged after the loop.
    if (close == std::string_view::npos) break;
    result.append(text.substr(at, open - at));
    const auto name = text.substr(open + 2, close - open - 2);
    const auto found = properties_.find(name);
    if (found != properties_.end()) {
      result += found->second;
    } else {
      engine::Console::LogWarning(fmt::format("LogConfigurator: no global property \"{}\"", name));
    }
    at = close + 1;
  }
  result.append(text.substr(std::min(at, text.size())));
  return result;
}

bool LogConfigurator::Configure(std::string_view xmlText) {
  // Cleared before parsing, so a rejected text leaves no configuration at all rather than the
  // previous one. The properties are kept.
  built_.clear();
  configText_.clear();
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xmlText.data(), xmlText.size());
  if (!parsed) {
    Problem(fmt::format("the logging configuration is not valid XML ({} at offset {})", parsed.description(),
                        parsed.offset));
    return false;
  }
  if (std::string_view(document.document_element().name()) != "logging") {
    Problem(fmt::format("the logging configuration's root is <{}>, not <logging>",
                        document.document_element().name()));
    return false;
  }
  // Stored only once both checks have passed; Build() takes an empty configText_ to mean that
  // nothing is configured.
  configText_ = xmlText;
  return true;
}

// Repeated requests share one logger, so its files are not opened a second time. A failed build is
// not cached: the next request tries again and reports again.
std::shared_ptr<spdlog::logger> LogConfigurator::GetLogger(std::string_view name) {
  if (const auto found = built_.find(name); found != built_.end()) return found->second;
  auto logger = Build(name);
  if (logger) built_.emplace(std::string(name), logger);
  return logger;
}

void LogConfigurator::Reset() {
  built_.clear();
  configText_.clear();
  properties_.clear();
}

std::shared_ptr<spdlog::logger> LogConfigurator::Build(std::string_view name) {
  pugi::xml_document document;
  if (configText_.empty() || !document.load_buffer(configText_.data(), configText_.size())) {
    Problem(fmt::format("no logging configuration, so no logger \"{}\"", name));
    return nullptr;
  }
  // A node is only a handle into document, so document has to outlive every use of definition
  // below.
  pugi::xml_node definition;
  // The first logger with a matching name wins; later ones with the same name are ignored.
  for (const auto& node : document.document_element().children("logger")) {
    if (std::string_view(node.attribute("name").as_string()) == name) {
      definition = node;
      break;
    }
  }
  if (!definition) {
    Problem(fmt::format("the logging configuration has no logger \"{}\"", name));
    return nullptr;
  }

  std::vector<spdlog::sink_ptr> sinks;
  for (const auto& appender : definition.children("appender")) {
    auto sink = MakeSink(appender);
    if (!sink) continue;
    const std::string pattern = appender.attribute("pattern").empty()
                                    ? std::string(kDefaultPattern)
                                    : Expand(appender.attribute("pattern").as_string());
    // The utc setting prints the message time without converting it to the machine's zone. Local
    // time here would add the zone offset to a value that is already wall time.
    sink->set_formatter(std::make_unique<spdlog::pattern_formatter>(pattern, spdlog::pattern_time_type::utc));
    // A line must pass both the logger's level and this one. Under a logger at info, an appender
    // set to debug still gets no debug lines, because the logger drops them first.
    sink->set_level(LevelAttribute(appender, "level", spdlog::level::trace));
    sinks.push_back(std::move(sink));
  }
  // Reported but not fatal: the caller still gets a logger, one with no sinks.
  if (sinks.empty()) Problem(fmt::format("logger \"{}\" has no usable appender and writes nothing", name));

  // Created directly and not registered with spdlog, so spdlog::get() does not find it; built_ and
  // the callers hold the only references.
  auto logger = std::make_shared<spdlog::logger>(std::string(name), sinks.begin(), sinks.end());
  logger->set_level(LevelAttribute(definition, "level", spdlog::level::info));
  logger->flush_on(LevelAttribute(definition, "flush", spdlog::level::warn));
  return logger;
}

}  // namespace Orvane::Framework

#include "framework/log/LogRetention.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Orvane::Framework {

namespace {

// The launch number of a log file name "Log-<n>.log" or "Log-<n>.<k>.log".
std::optional<int> LaunchNumber(std::string_view name) {
  constexpr std::string_view kPrefix = "Log-";
  constexpr std::string_view kSuffix = ".log";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end == name.data()) return std::nullopt;
  const std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
  if (rest == kSuffix) return number;
  // A rolled-over part: ".<k>.log".
  if (rest.size() <= 1 + kSuffix.size() || rest.front() != '.') return std::nullopt;
  for (char c : rest.substr(1, rest.size() - 1 - kSuffix.size()))
    if (c < '0' || c > '9') return std::nullopt;
  return number;
}

}  // namespace

int LogRetention::PruneOldLogs(const std::filesystem::path& folder, int currentLogNumber, int kept) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return 0;
  int removed = 0;
  for (const auto& entry : it) {
    const auto number = LaunchNumber(entry.path().filename().string());
    if (!number) continue;
    // Launch numbers count up and wrap past the largest int, so the age is
    // the unsigned distance back from the current launch.
    const auto age = static_cast<std::uint32_t>(currentLogNumber) - static_cast<std::uint32_t>(*number);
    if (age < static_cast<std::uint32_t>(kept)) continue;
    std::error_code removeError;
    if (std::filesystem::remove(entry.path(), removeError)) ++removed;
  }
  return removed;
}

}  // namespace Orvane::Framework

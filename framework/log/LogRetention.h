#pragma once
// Keeps the log folder from growing without end: every launch writes its own
// Log-<n>.log (and, when it rolls over, Log-<n>.<k>.log), so at start-up the
// files of all but the newest launches are removed. Other files in the folder
// are left alone; a file that cannot be removed is skipped.

#include <filesystem>

namespace Orvane::Framework {

class LogRetention {
 public:
  // How many launches' logs are kept, the current one included.
  static constexpr int kKeptLaunches = 20;

  // Removes the logs of launches older than the `kept` newest up to
  // `currentLogNumber` (the launch being started); returns how many files went.
  static int PruneOldLogs(const std::filesystem::path& folder, int currentLogNumber,
                          int kept = kKeptLaunches);
};

}  // namespace Orvane::Framework

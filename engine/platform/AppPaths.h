#pragma once
// The app's folders: where the player's data persists, where the packaged
// content (bundles under "APKAssets", built-in resources under "Resources")
// lives, and a temporary cache. The engine sets them once at start-up from
// the command line; tests point them at temporary folders.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AppPaths {
 public:
  static const std::filesystem::path& PersistentDataPath() { return persistent_; }
  static const std::filesystem::path& ContentPath() { return content_; }
  static std::filesystem::path StreamingAssetsPath() { return content_ / "APKAssets"; }
  static std::filesystem::path ResourcesPath() { return content_ / "Resources"; }
  static std::filesystem::path TemporaryCachePath() { return persistent_ / "cache"; }

  static void SetPersistentDataPath(std::filesystem::path path) { persistent_ = std::move(path); }
  static void SetContentPath(std::filesystem::path path) { content_ = std::move(path); }

  // Reads a built-in resource, e.g. "Config/LogConfig.xml"; empty when missing.
  static std::optional<std::string> ReadResourceText(const std::filesystem::path& relative);

  // The platform's per-user data folder for the game ($XDG_DATA_HOME/catmerge or ~/.local/share/catmerge).
  static std::filesystem::path DefaultPersistentDataPath();
  // The folder holding the running executable.
  static std::filesystem::path ExecutableDir();

 private:
  static inline std::filesystem::path persistent_ = ".";
  static inline std::filesystem::path content_ = ".";
};

}  // namespace engine

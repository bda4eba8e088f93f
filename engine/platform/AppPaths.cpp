/*
 * Reads packaged text and derives default folders from the environment and the running process.
 */
#include "engine/platform/AppPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

// The bytes come back unchanged. An existing but empty file gives an empty string, which callers
// can tell from the nullopt of one that cannot be opened.
std::optional<std::string> AppPaths::ReadResourceText(const std::filesystem::path& relative) {
  std::ifstream in(ResourcesPath() / relative, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path AppPaths::DefaultPersistentDataPath() {
  // A variable set to an empty string counts as unset; otherwise the result would be a relative
  // path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "catmerge";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "catmerge";
  return std::filesystem::current_path() / "catmerge-data";
}

std::filesystem::path AppPaths::ExecutableDir() {
  std::error_code error;
  // The error_code overload reports failure without throwing, leaving the working directory as
  // fallback.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return exe.parent_path();
}

}  // namespace engine

/*
 * Works out the cache, work and update folders once, in the constructor, and creates the two
 * writable ones in Init. The work folder is never created here, since it comes with the app.
 */
#include "framework/define/FileManager.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AppPaths.h"
#include "framework/log/OVLog.h"

using Orvane::Framework::OVLog;

FileManager::FileManager() {
  m_cachePath = engine::AppPaths::TemporaryCachePath().generic_string();
  m_workPath = CombinePath(engine::AppPaths::ContentPath().generic_string(), "APKAssets");
  m_updatePath =
      CombinePath(engine::AppPaths::PersistentDataPath().generic_string(), "RuntimeAssets/UpdateAssets");
}

void FileManager::Init() {
  // A folder that cannot be created is logged by CreateDirectory, and Init carries on.
  if (!IsDirectoryExist(m_cachePath)) CreateDirectory(m_cachePath);
  if (!IsDirectoryExist(m_updatePath)) CreateDirectory(m_updatePath);
}

bool FileManager::CreateDirectory(const std::string& directory) {
  if (IsDirectoryExist(directory)) return false;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  // The second look catches a call that reports no error yet leaves no folder.
  if (error || !IsDirectoryExist(directory)) {
    OVLog::ErrorFormat("FileManager: cannot create folder {0}: {1}", directory,
                       error ? error.message() : std::string("a file of that name is in the way"));
    return false;
  }
  return true;
}

bool FileManager::IsDirectoryExist(const std::string& directory) const {
  // The error code overload keeps a missing or unreadable path from throwing; it simply counts as
  // no folder.
  std::error_code error;
  return !directory.empty() && std::filesystem::is_directory(directory, error);
}

std::string FileManager::CombinePath(std::string_view path1, std::string_view path2) {
  std::string joined(path1);
  if (joined.empty() || joined.back() != '/') joined += '/';
  if (!path2.empty() && path2.front() == '/') path2.remove_prefix(1);
  joined += path2;
  return joined;
}

#pragma once
// The app's standard folders and the one way the game joins paths. The work
// folder holds what ships in the app package ("APKAssets" under the
// streaming-assets folder, which the desktop build takes from the engine's
// content folder); the update folder holds downloaded content in the
// persistent data folder; the cache folder is the app's temporary cache.
// The folders are fixed when the shared instance is created, from the
// engine's app folders as they are set at that moment.

#include <string>
#include <string_view>

#include "framework/singleton/TSingleton.h"

class FileManager : public Orvane::Framework::Utility::TSingleton<FileManager> {
 public:
  FileManager();

  // Creates the cache folder and the update folder when they are missing.
  void Init() override;

  const std::string& GetIFSWorkPath() const { return m_workPath; }
  std::string GetIFSWorkPath(std::string_view filename) const { return CombinePath(m_workPath, filename); }
  const std::string& GetIFSUpdatePath() const { return m_updatePath; }
  std::string GetIFSUpdatePath(std::string_view filename) const {
    return CombinePath(m_updatePath, filename);
  }

  // Creates the folder (and its parents) and returns true; false when it
  // already exists or cannot be created (logged).
  bool CreateDirectory(const std::string& directory);
  bool IsDirectoryExist(const std::string& directory) const;

  // Joins with exactly one "/" where path1 does not already end in one:
  // "a/" + "/b" and "a" + "b" both give "a/b". Only one leading "/" of path2
  // is dropped, and an empty path1 still gets its "/".
  static std::string CombinePath(std::string_view path1, std::string_view path2);

 private:
  static inline std::string m_cachePath;
  static inline std::string m_workPath;
  static inline std::string m_updatePath;
};

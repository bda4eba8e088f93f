#pragma once
// An exclusive lock on the game's data folder for the life of the process.
// Two game processes on one folder would each save over the other's progress
// (the last writer winning silently); the second one finds the lock taken
// and stops before it reads or writes anything. The lock is an advisory
// flock on the file "catmerge.lock" in the folder and ends with the process,
// however it ends, so a crash never leaves a stale lock behind.

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Result { Locked, HeldByAnother, Failed };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Creates the folder when missing and takes the lock; on failure `error` says why.
  Result Lock(const std::filesystem::path& folder, std::string& error);

  static constexpr const char* FileName = "catmerge.lock";

 private:
  int fd_ = -1;
};

}  // namespace engine

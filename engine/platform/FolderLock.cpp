/*
 * Takes the lock through a non-blocking flock on a file in the folder; the descriptor kept in the
 * object holds it until closed.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::Lock(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / FileName;
  // Close-on-exec keeps a launched program from inheriting the descriptor and holding the lock
  // after the game exits.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // A folder that cannot even hold the lock file is left to the store, which reads what it can.
    error = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Result::Failed;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first, since close may overwrite errno.
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) {
      error = "another catmerge is running on " + folder.string();
      return Result::HeldByAnother;
    }
    error = "cannot lock " + file.string() + ": " + std::strerror(reason);
    return Result::Failed;
  }
  // An earlier lock is dropped only once the new one is held, so a failed call keeps it; relocking
  // the same folder gives HeldByAnother.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Result::Locked;
}

}  // namespace engine

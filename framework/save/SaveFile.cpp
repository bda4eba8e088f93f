/*
 * Reads a whole file into memory, and replaces one through a temporary sibling, with plain POSIX
 * calls. Write creates, fills, flushes, closes and renames in that order, and each step must
 * succeed before the next one starts. A failing step's errno becomes the message in `error`, which
 * is left alone on success. No state is kept between calls.
 */
#include "framework/save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string Describe(const std::string& step, const std::filesystem::path& file, int error) {
  return step + " " + file.string() + " failed: " + std::strerror(error);
}

// Retries writes cut short by signals or partial transfers.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Drops only what was accepted: if 4096 of 10000 bytes went out, the next pass sends the
    // remaining 5904.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here only weakens durability
// after a power cut, the file content is already complete, so it is ignored.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare name such as "save.txt" has an empty parent path, which open would reject, so the
  // current folder stands in.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path SaveFile::TemporaryFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  // Appends to the name without a separator, so "a/save" becomes "a/save.tmp" beside the target
  // and not a path below it.
  temporary += ".tmp";
  return temporary;
}

std::optional<std::string> SaveFile::Read(const std::filesystem::path& file, std::string& error) {
  // Not blocking: a FIFO in place of the file would otherwise hang here until
  // someone writes to it. Only regular files are read (checked below).
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = Describe("opening", file, errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Copied first because close may overwrite errno.
    const int reason = errno;
    ::close(fd);
    error = Describe("reading", file, reason);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    error = file.string() + " is not a regular file";
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string text;
  char buffer[64 * 1024];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      ::close(fd);
      error = Describe("reading", file, reason);
      return std::nullopt;
    }
    // Zero bytes means end of file, so an empty file yields an empty string, not nullopt.
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

bool SaveFile::Write(const std::filesystem::path& file, std::string_view text, std::string& error) {
  const std::filesystem::path temporary = TemporaryFor(file);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Describe("creating", temporary, errno);
    return false;
  }
  // The flush must come before the rename; otherwise a power cut could leave the final name
  // pointing at data that never reached the disk.
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
    const int reason = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    error = Describe("writing", temporary, reason);
    return false;
  }
  if (::close(fd) != 0) {
    const int reason = errno;
    ::unlink(temporary.c_str());
    error = Describe("closing", temporary, reason);
    return false;
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int reason = errno;
    ::unlink(temporary.c_str());
    error = Describe("replacing", file, reason);
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

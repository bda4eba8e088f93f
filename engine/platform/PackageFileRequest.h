#pragma once
// Reads one file that ships inside the app package. On a phone the packaged
// content is not a plain folder and can only be read through an asynchronous
// request; this class keeps that shape on every platform so the callers'
// timing is the same everywhere: Send() starts the request, and the result
// (the text, or an error text) becomes available no earlier than the next
// frame, on the main thread, the first time IsDone() is asked then.
//
//   engine::PackageFileRequest request(path);
//   request.Send();
//   co_await engine::WaitUntil([&] { return request.IsDone(); });
//   if (request.Succeeded()) Use(request.Text()); else Log(request.Error());
//
// Files above a size limit are refused with an error instead of being read,
// so a broken or hostile package cannot make the game swallow gigabytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class PackageFileRequest {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

  explicit PackageFileRequest(std::filesystem::path path, std::size_t maxBytes = kDefaultMaxBytes);

  // Starts the request (once; later calls do nothing).
  void Send();
  // True once the result is there. Never true before Send(), nor in the frame of Send().
  bool IsDone();
  bool Succeeded() const { return done_ && error_.empty(); }
  // The file's bytes, when it succeeded.
  const std::string& Text() const { return text_; }
  // Why it failed ("" while running or after success).
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  void Complete();

  std::filesystem::path path_;
  std::size_t maxBytes_;
  std::string text_;
  std::string error_;
  std::int64_t sentFrame_ = 0;
  bool sent_ = false;
  bool done_ = false;
};

}  // namespace engine

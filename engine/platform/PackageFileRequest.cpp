/*
 * Delays a blocking file read until a later frame than the one it was asked for in. Send only
 * notes the frame number; the first IsDone poll in a later frame runs the whole read inside
 * Complete. Without polling nothing is ever read. Complete runs once and leaves either the text or
 * an error behind.
 */
#include "engine/platform/PackageFileRequest.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

PackageFileRequest::PackageFileRequest(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void PackageFileRequest::Send() {
  if (sent_) return;
  sent_ = true;
  sentFrame_ = Time::frameCount();
}

bool PackageFileRequest::IsDone() {
  // Sent in frame 10, a poll in frame 10 answers false and the first poll from frame 11 on does
  // the read. The done_ test stops further polls from reading again.
  if (!done_ && sent_ && Time::frameCount() > sentFrame_) Complete();
  return done_;
}

void PackageFileRequest::Complete() {
  // Set before any check, so each early return below also counts as finished and a failure is not
  // retried.
  done_ = true;
  const std::string shown = path_.generic_string();
  std::error_code error;
  const auto status = std::filesystem::status(path_, error);
  if (error || !std::filesystem::exists(status)) {
    error_ = fmt::format("{}: file not found", shown);
    return;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error_ = fmt::format("{}: not a file", shown);
    return;
  }
  const auto size = std::filesystem::file_size(path_, error);
  if (error) {
    error_ = fmt::format("{}: cannot be read ({})", shown, error.message());
    return;
  }
  // Checked before the buffer is allocated. A file of exactly maxBytes_ bytes still passes.
  if (size > maxBytes_) {
    error_ = fmt::format("{}: {} bytes is more than the limit of {} bytes", shown, size, maxBytes_);
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    error_ = fmt::format("{}: cannot be opened", shown);
    return;
  }
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank while being read gives what was there.
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A read that comes up short sets the end and fail flags but not bad, so only a real stream
  // error is reported here.
  if (in.bad()) {
    error_ = fmt::format("{}: read failed", shown);
    return;
  }
  text_ = std::move(text);
}

}  // namespace engine

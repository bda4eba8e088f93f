#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "engine/core/Console.h"

extern char** environ;

namespace engine {

bool UrlOpener::IsSafeWebUrl(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || url.size() > 2048) return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsSafeWebUrl(url)) {
    Console::LogWarning("UrlOpener: '" + url + "' is not a plain web address; it is not opened");
    return false;
  }
  if (handler_) return handler_(url);
  return Launch(url);
}

bool UrlOpener::Launch(const std::string& url) {
  // The address is one argument of its own: nothing parses it as a command.
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Console::LogWarning("UrlOpener: xdg-open could not be started to open " + url);
    return false;
  }
  // xdg-open hands over to the browser and ends; a helper thread collects it so no zombie stays.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine

#pragma once
// Opens a web address in the system's browser. On the desktop the address
// is handed to xdg-open as one argument of a new process (no shell sees it),
// and only plain http and https addresses are passed on: anything else, or an
// address with spaces or control characters, is refused with a console line.
// Headless runs and tests install a handler instead, so nothing is launched
// there. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  using Handler = std::function<bool(const std::string& url)>;

  // True when the address was handed on (not whether a browser showed it).
  static bool Open(const std::string& url);
  // An http or https address of printable characters without spaces.
  static bool IsSafeWebUrl(std::string_view url);
  // Replaces the launch (an empty handler restores it).
  static void SetHandler(Handler handler) { handler_ = std::move(handler); }

 private:
  static bool Launch(const std::string& url);
  static inline Handler handler_;
};

}  // namespace engine

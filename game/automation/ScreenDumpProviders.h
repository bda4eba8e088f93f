#pragma once
// The dump keys of the main screen's menus and settings: "handMenu" (the cat
// hand menu: shown, open, width, the buttons shown, each marker), the
// "achievements" in display order with their progress, the game's "prefs",
// and what the "share" pipeline did. Registered while the driver lives.

#include <string>

class ScreenDumpProviders {
 public:
  ScreenDumpProviders();
  ~ScreenDumpProviders();
  ScreenDumpProviders(const ScreenDumpProviders&) = delete;
  ScreenDumpProviders& operator=(const ScreenDumpProviders&) = delete;

  std::string HandMenu() const;
  std::string Achievements() const;
  std::string Prefs() const;
  std::string Share() const;
};

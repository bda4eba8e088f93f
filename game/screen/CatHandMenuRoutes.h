#pragma once
// Where the cat hand menu sends its button taps: sounds, the popups it opens
// (options, achievements, lucky wheel, daily reward), the platform editor and
// the main-screen share. The menu only decides when; this class decides how.
// A target the game does not have yet is logged as such and nothing opens,
// so the menu already works in full and each route is filled in once its
// target exists. Tests install a recording subclass.

#include <string>

#include "content/sound/SoundName.h"
#include "content/ui/eUI.h"

class CatHandMenuRoutes {
 public:
  virtual ~CatHandMenuRoutes() = default;

  virtual void PlaySound(SoundName sound);
  // Opens the popup of that identity (Option, Achievement, DailyWheel, Daily).
  virtual void ShowPopup(eUI ui);
  // Opens the platform editor.
  virtual void ShowEditor();
  // Reports the share to analytics and starts the main-screen share.
  virtual void ShareMainScreen();

 protected:
  static void LogNotInGame(const std::string& what);
};

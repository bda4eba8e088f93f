#pragma once
// What the platform tower asks of the platform editor: whether it is open,
// and telling it when the selection changes. The editor is a later screen of
// the game; until it exists (and in tests) these hooks stand in for it with
// neutral answers: closed, and nobody to tell. The editor installs its own
// functions when it is created and calls Reset() when it goes away.

#include <functional>

class Platform;

struct PlatformEditorHook {
  // The editor is open (its `isOpen`); taps on platforms select them only then.
  static inline std::function<bool()> isOpen;
  // A platform was selected (true) or unselected (false).
  static inline std::function<void(bool isSelected, Platform* platform)> CountSelected;
  // The whole selection was dropped.
  static inline std::function<void()> ClearSelected;

  static bool IsOpen() { return isOpen && isOpen(); }
  static void NotifyCountSelected(bool isSelected, Platform* platform) {
    if (CountSelected) CountSelected(isSelected, platform);
  }
  static void NotifyClearSelected() {
    if (ClearSelected) ClearSelected();
  }
  static void Reset() {
    isOpen = nullptr;
    CountSelected = nullptr;
    ClearSelected = nullptr;
  }
};

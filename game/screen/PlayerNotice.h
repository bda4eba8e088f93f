#pragma once
// What the player must be told about their progress, in their language, in
// the message popup (PopupTip) on the main screen: that the earlier progress
// could not be read and was kept aside (once, after such a load), and that
// progress cannot be saved right now (once each time saving starts failing;
// play goes on and every save tries again). Anything else about saves stays
// in the log.
//
// The main scene's game system calls Update() every frame; it does nothing
// until the main screen stands (start-up finished) and costs two flag reads.
// Main thread only.

#include <string>

class PlayerNotice {
 public:
  enum class Kind { ProgressUnreadable, CannotSave };

  // The localization id of the notice's text.
  static const char* TextId(Kind kind);
  // The text in the current language.
  static std::string Text(Kind kind);

  // Looks at the record's state and queues a notice that is due.
  void Update();
  // Queues the message popup with the notice's text; false without a popup.
  static bool Show(Kind kind);

 private:
  // The current spell of failing saves has been told.
  bool cannotSaveTold_ = false;
};

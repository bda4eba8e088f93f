#pragma once
// The game's logo laid over the main screen while it is captured for a
// share (the game system's share mode shows and hides it). It takes no
// touches and has nothing to close: the back key passes it by.

#include "content/ui/GUIBase.h"

class LogoShare : public GUIBase {
 public:
  // Shows (true) or hides (false) the logo; built from its template on first use.
  static void Show(bool show);

  using GUIBase::Show;
};

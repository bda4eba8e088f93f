#pragma once
// Pictures of the cat hand menu and the small system popups (other bundle):
// the strip and its paw, the round button face the menu tints, the six
// button icons, the achievement row and its finish stamp, the on/off
// switches and the music and sound icons of the options popup.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeHandMenu(AssetSink& sink);

}  // namespace art

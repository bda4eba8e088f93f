#pragma once
// Interface pictures: the achievement trophies "trophy_{rank}" and the small
// reward icons "gem_s" and "coin_s" (achievement bundle), the editor's
// "button_stage" (platformeditor bundle), and a small kit of panels,
// buttons, bars and icons for popups (other bundle, names starting "ui_").

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"

namespace art {

void MakeInterface(const ContentTables& tables, AssetSink& sink);

}  // namespace art

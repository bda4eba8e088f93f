#pragma once
// The scenery behind the tower: the five backgrounds ("background_1".."_5"),
// the wooden floor and the dimming mask (background bundle), the cat photo
// backdrops "UI_picture_{Photo}" (photo bundle) and the platform editor's
// page patterns and background buttons (platformeditor bundle).

#include <cairo.h>

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"

namespace art {

void MakeScenery(const ContentTables& tables, AssetSink& sink);
// Background n (1..5) drawn over the rectangle -w/2..w/2 x -h/2..h/2.
void DrawBackground(cairo_t* cr, int n, double w, double h);

}  // namespace art

#pragma once
// Interface pictures: the achievement trophies "trophy_{rank}" and the small
// reward icons "gem_s" and "coin_s" (achievement bundle), the editor's
// "button_stage" (platformeditor bundle), and a small kit of panels,
// buttons, bars and icons for popups (other bundle, names starting "ui_").

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"
#include "tools/art_gen/Palette.h"
#include "tools/art_gen/Picture.h"

namespace art {

void MakeInterface(const ContentTables& tables, AssetSink& sink);

// The kit's pieces, for families that draw interface art of their own.
// A pill button of the given pixel size: a darker base under a glossy face.
Picture Button(int width, int height, const Rgba& color);
// A panel of the given pixel size: cream card, warm outline, an inner stitched border.
Picture PanelOf(int width, int height, const Rgba& fill);
// Bold text centred on (x, y) as the current path, upright in the picture's y-up frame.
void TextPath(cairo_t* cr, const char* text, double x, double y, double size);

}  // namespace art

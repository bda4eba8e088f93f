#pragma once
// The collection screens' pictures (platformeditor bundle): the editor's
// panel, tabs, tab icons and item card; the album's pages, cells, slots,
// page dots and arrows; the share cards' frames, rank outlines and badges,
// the share icon (released and pressed) and the logo.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeCollection(AssetSink& sink);

}  // namespace art

#pragma once
// The cat family: for every cat of the cat table its still picture, head
// icon and blink overlay (catsprite), its three decoration pictures
// (catdecoration), and its animated figure for the play field (cat1) and for
// popups (cat1_ui), both with the clips "Idle" and "Speedup". All pictures
// of one cat share one canvas and pivot, so parts stack without offsets.

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"

namespace art {

void MakeCats(const ContentTables& tables, AssetSink& sink);

}  // namespace art

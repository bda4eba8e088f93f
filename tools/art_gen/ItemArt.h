#pragma once
// Item icons, one per item of the item table, named by the item id
// (itemsprite bundle): coins, notes and gems, the three power-ups, every
// cat part (the decoration itself, taken from the cat that wears it), the
// plates, the plate colours (a paint pot in the colour) and the
// backgrounds (a small framed view). Also the shop heads "Edit_Head" and
// "Upgrade_Head".

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"

namespace art {

void MakeItems(const ContentTables& tables, AssetSink& sink);

}  // namespace art

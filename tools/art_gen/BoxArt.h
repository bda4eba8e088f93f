#pragma once
// Boxes and the box machine: the three box figures "BoxCommon", "BoxRare"
// and "BoxGift" with their clip "Idle" and their pictures (box bundle), and
// the machine's two interface figures "BoxClonerBox" (clips "Click",
// "Idle", "Speedup_2") and "BoxClonerEye" (clips "Idle", "Speedup_1") with
// their pictures (element bundle; pictures in the other bundle).

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeBoxes(AssetSink& sink);

}  // namespace art

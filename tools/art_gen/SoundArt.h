#pragma once
// The placeholder sounds: one short clip per sound effect name the game
// plays (sound bundle) and a loop per music track (bgm_stage1: "Stage1",
// "Stage1SpeedUp"; bgm_stage2: "Stage2"), synthesised as soft bells,
// plucks and pops in one bright major key. Music loops are whole bars long
// and every note ends inside the loop, so they repeat without a seam.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeSounds(AssetSink& sink);

}  // namespace art

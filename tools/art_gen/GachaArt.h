#pragma once
// The prize machines' pieces: the gacha capsules by item rank (whole
// "Capsule_{rank}" for the machine screen, halves for the opening), the
// capsule figure "GachaCapsule" whose clips are "Idle_{n}" and "Open_{n}"
// for the animation numbers 1, 2 and 5 (ranks N, R, SR), the daily wheel
// "Wheel" with its pointer "WheelCatTail" and the cat "WheelCat" sitting on
// top, and the hair ball "HairBall" that rolls the 2X offer in. Pictures go
// in the other bundle, the figure in element.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeGacha(AssetSink& sink);

}  // namespace art

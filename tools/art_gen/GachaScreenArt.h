#pragma once
// The gacha screens' own pictures (other bundle): the three machines named by
// the machine table ("Machine_Red", "Machine_Blue", "Machine_Purple"), the
// rank pictures "Gacha_Rank_{0,1,2}" (N, R, SR), the card outlines
// "Gacha_Outline_{0,1,2}", the card face "Gacha_Card", the smoke puff "Gacha_Smoke"
// and the hint paw "Gacha_Paw".

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeGachaScreens(AssetSink& sink);

}  // namespace art

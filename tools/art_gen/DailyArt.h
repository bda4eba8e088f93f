#pragma once
// Art of the daily rewards (other bundle, names starting "daily_" and
// "wheel_"): the calendar's stamp and machine-day icons, the two wheels'
// disks with their six unequal sectors (the lucky wheel's prizes, the ad
// wheel's gems only), one highlight per sector, the rim pegs, the won mark,
// the reward popups' count badges, the gift box and the video icon.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeDaily(AssetSink& sink);

}  // namespace art

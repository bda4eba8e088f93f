#pragma once
// Pictures of the cat shop, the boost and offer popups and the gift slot
// machine (other bundle): the shop's panel and rows, price tags, the locked
// plate, the discount tag and badge, the gift box, the reels and their
// window, the sparkle, the video icon, gem piles, the profit-x5 and starter
// pack pictures, and the speed-up band, label and ball.

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeShop(AssetSink& sink);

}  // namespace art

#pragma once
// Effects and pointers: the particle templates "ParticleFuseStar" (merge
// sparkle), "ParticleFlyGem" (the gem flying to its counter),
// "ParticleRing" (a soft expanding ring) and "ParticleCoinBurst" (the
// balloon cat's coins) with their particle pictures (particle bundle); the
// tutorial finger "FingerClick" with animator states "Click" and "Drag"
// (other bundle); and the balloon cat "NinjaCatFigure" with clips "Idle" and
// "Speedup" (element bundle, pictures in other).

#include "tools/art_gen/AssetSink.h"

namespace art {

void MakeEffects(AssetSink& sink);

}  // namespace art

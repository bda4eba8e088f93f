#pragma once
// Clips everything below it (and its own graphic) to its rectangle, for
// drawing and for touches: a scrolling list shows and takes touches only
// inside its viewport. The clip is the screen-aligned bounds of the
// rectangle; masks inside masks clip to the common part. A canvas that
// overrides sorting starts unclipped.

#include "engine/core/Component.h"

namespace engine::UI {

class RectMask2D : public Component {};

}  // namespace engine::UI

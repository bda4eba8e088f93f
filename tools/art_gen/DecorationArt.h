#pragma once
// Draws a cat's decorations (collars, hats, glasses, things held in the paw,
// wings and capes) fitted to that cat's geometry, so a decoration picture
// laid over its cat picture sits exactly on the neck, head, face or paw.
// Decorations behind the cat have the cat's silhouette cut out of them, so
// the same picture reads right whether it is drawn over or under the cat.

#include <cairo.h>

#include "tools/art_gen/CatLook.h"
#include "tools/art_gen/CatShape.h"

namespace art {

// `asIcon` draws the decoration alone, for its item icon: a back piece is kept whole (no cat stands in
// front of it) and a pair worn either side of the body is closed up. An icon context must be measurable
// (see FitInto), so the icon path paints without groups.
void DrawDecoration(cairo_t* cr, const CatGeometry& g, const CatLook& cat, const DecorationLook& deco,
                    bool asIcon = false);

}  // namespace art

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

// `cutOutCat` false keeps a back piece whole (for its item icon, where no cat stands in front).
void DrawDecoration(cairo_t* cr, const CatGeometry& g, const CatLook& cat, const DecorationLook& deco,
                    bool cutOutCat = true);

}  // namespace art

#pragma once
// The drawn cat: where its parts are for a given size (so decorations can
// sit on the neck, the head, the face or the paw of any cat) and the
// drawing of the whole cat, its head alone (for icons) and its closed eyes
// (the blink overlay of the animated figure). Units are world units with
// the cat's feet on y = 0 and its middle on x = 0.

#include <cairo.h>

#include "tools/art_gen/CatLook.h"
#include "tools/art_gen/Shapes.h"

namespace art {

struct CatGeometry {
  double u = 1;  // one cat unit; the cat stands 2.6 units tall to its ear tips
  Point body, head, neck, headTop, paw, leftEye, rightEye, nose;
  double bodyRx = 0, bodyRy = 0, headRx = 0, headRy = 0;
  double line = 0.05;  // outline width

  static CatGeometry ForHeight(double height);
};

void DrawCat(cairo_t* cr, const CatGeometry& g, const CatLook& look);
// Head and ears only, for the head icons.
void DrawCatHead(cairo_t* cr, const CatGeometry& g, const CatLook& look);
// The closed eyes drawn over the open ones.
void DrawCatBlink(cairo_t* cr, const CatGeometry& g, const CatLook& look);
// The outline of body, head and ears as the current path (to cut things out behind the cat).
void CatSilhouette(cairo_t* cr, const CatGeometry& g, const CatLook& look);

}  // namespace art

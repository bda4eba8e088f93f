#pragma once
// The play field's pieces: the plates a cat sits on ("stage_{id}", their
// second layer "stage_{id}_{k}" and highlight "bright_{id}"), the editor's
// selection frames and wrench (plate bundle), and the pillars and stair that
// join platforms (connector bundle). Plates have their seat line on the
// pivot, so a cat placed at the platform's origin sits on it; connectors are
// drawn to span from the lower seat to the upper plate's underside at the
// game's connector position. Pieces are drawn in light tones because the
// game tints them with the player's colour choice.

#include <cairo.h>

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/ContentTables.h"

namespace art {

void MakeField(const ContentTables& tables, AssetSink& sink);
// A plate kind (ePlate number) drawn at its world size around the seat line (layer 0 the plate, 1 its
// second sprite); item icons reuse it.
void DrawPlate(cairo_t* cr, int plate, int layer);

}  // namespace art

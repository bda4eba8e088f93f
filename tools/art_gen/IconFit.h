#pragma once
// Draws something once into a recording and replays it scaled and centred
// into a picture, so icons can reuse drawings made at world size (a cat's
// decoration, a plate, a background) whatever their extent.

#include <cairo.h>

#include <functional>

#include "tools/art_gen/Picture.h"

namespace art {

// `draw` gets a context whose units are world units with y up; the result fills `margin` less of the
// picture's shorter side. `draw` must not paint through cairo groups: their ink in the unbounded
// recording cannot be measured, and nothing is drawn (with a line on stderr).
void FitInto(const Picture& picture, const std::function<void(cairo_t*)>& draw, double margin = 0.1);

}  // namespace art

#pragma once
// Path builders and the two ways every shape is painted, so all families
// share one look: a soft fill (lighter at the top, the base colour at the
// bottom) with a clean outline of the one outline colour. Path builders only
// add to the current path; painters consume it.

#include <cairo.h>

#include <vector>

#include "tools/art_gen/Palette.h"

namespace art {

struct Point {
  double x = 0, y = 0;
};

void RoundedRect(cairo_t* cr, double cx, double cy, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
inline void Circle(cairo_t* cr, double cx, double cy, double r) { Ellipse(cr, cx, cy, r, r); }
// A star of `points` tips; rotation in degrees, 0 puts a tip straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);
// A closed polygon whose corners are rounded by `radius` (clamped to half the shorter adjoining edge).
void RoundedPolygon(cairo_t* cr, const std::vector<Point>& corners, double radius);
// A smooth closed blob through the points (Catmull-Rom turned into Bezier curves).
void SmoothBlob(cairo_t* cr, const std::vector<Point>& points);
// A gem cut: a rounded shield-like diamond.
void GemShape(cairo_t* cr, double cx, double cy, double w, double h);

// Fills the current path with a soft vertical gradient of `base` (top lightened by `shade`) and keeps it.
void FillSoft(cairo_t* cr, const Rgba& base, double shade = 0.28);
void FillFlat(cairo_t* cr, const Rgba& color);
// Strokes the current path in the outline colour and clears it; width in drawing units.
void Outline(cairo_t* cr, double width);
void Stroke(cairo_t* cr, const Rgba& color, double width);
// FillSoft then Outline.
void Paint(cairo_t* cr, const Rgba& base, double outline, double shade = 0.28);
// A soft dark ellipse under an object.
void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// A round rank badge (0 N, 1 R, 2 SR): the rank's colour with one, two or three white pips.
void RankBadge(cairo_t* cr, double cx, double cy, double r, int rank, double outline);
// A small white gloss spot.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

}  // namespace art

/*
 * Turns simple measurements into cairo paths and paints them in a shared style. The builders open
 * a new sub-path, so several shapes can be gathered before one fill; Star and GemShape only
 * compute corners and leave the curves to RoundedPolygon. FillSoft and FillFlat keep the path so
 * that a stroke can follow, and Stroke clears it. DropShadow, RankBadge and Gloss build and paint
 * in one call, so they expect an empty path on entry.
 */
#include "tools/art_gen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
}  // namespace

void RoundedRect(cairo_t* cr, double cx, double cy, double w, double h, double radius) {
  // The corner arcs must not overlap: a bar of 8 x 0.6 gets a radius of at most 0.3, which makes
  // its ends half circles. Cairo joins one arc to the next with a straight line, and these lines
  // form the sides.
  radius = std::min({radius, w / 2, h / 2});
  const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - radius, y0 + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x0 + radius, y1 - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x0 + radius, y0 + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A zero scale would put the context into an error state, hence the tiny minimum. Points already
  // added keep their place after the restore, so later strokes have an even width.
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  std::vector<Point> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate every 180 / points degrees, starting straight up: 36 degrees
    // apart for five tips.
    const double angle = kPi / 2 + rotation * kPi / 180 + i * kPi / points;
    const double r = i % 2 == 0 ? outer : inner;
    corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  RoundedPolygon(cr, corners, outer * 0.08);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - 0.9 * s);
  cairo_curve_to(cr, cx - 1.3 * s, cy - 0.1 * s, cx - 0.9 * s, cy + 1.0 * s, cx, cy + 0.45 * s);
  cairo_curve_to(cr, cx + 0.9 * s, cy + 1.0 * s, cx + 1.3 * s, cy - 0.1 * s, cx, cy - 0.9 * s);
  cairo_close_path(cr);
}

void RoundedPolygon(cairo_t* cr, const std::vector<Point>& c, double radius) {
  const std::size_t n = c.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& prev = c[(i + n - 1) % n];
    const Point& cur = c[i];
    const Point& next = c[(i + 1) % n];
    const double l1 = std::hypot(cur.x - prev.x, cur.y - prev.y);
    const double l2 = std::hypot(next.x - cur.x, next.y - cur.y);
    // Each cut takes at most half an edge, so the cuts from its two ends cannot cross. With edges
    // of 1 and 4 and a radius of 0.8, r is 0.5. For duplicate points the length and r are both 0,
    // and the 1e-9 below avoids dividing by zero.
    const double r = std::min({radius, l1 / 2, l2 / 2});
    const Point a{cur.x + (prev.x - cur.x) * r / std::max(l1, 1e-9),
                  cur.y + (prev.y - cur.y) * r / std::max(l1, 1e-9)};
    const Point b{cur.x + (next.x - cur.x) * r / std::max(l2, 1e-9),
                  cur.y + (next.y - cur.y) * r / std::max(l2, 1e-9)};
    if (i == 0)
      cairo_move_to(cr, a.x, a.y);
    else
      cairo_line_to(cr, a.x, a.y);
    cairo_curve_to(cr, cur.x, cur.y, cur.x, cur.y, b.x, b.y);
  }
  cairo_close_path(cr);
}

void SmoothBlob(cairo_t* cr, const std::vector<Point>& p) {
  const std::size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p0 = p[(i + n - 1) % n];
    const Point& p1 = p[i];
    const Point& p2 = p[(i + 1) % n];
    const Point& p3 = p[(i + 2) % n];
    // The tangent at a point is half the vector between its neighbours, and a Bezier handle is a
    // third of that, hence the 6. Adjacent pieces share the tangent, so they meet without a kink.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void GemShape(cairo_t* cr, double cx, double cy, double w, double h) {
  RoundedPolygon(cr,
                 {{cx - w * 0.5, cy + h * 0.18},
                  {cx - w * 0.28, cy + h * 0.5},
                  {cx + w * 0.28, cy + h * 0.5},
                  {cx + w * 0.5, cy + h * 0.18},
                  {cx, cy - h * 0.5}},
                 w * 0.08);
}

void FillSoft(cairo_t* cr, const Rgba& base, double shade) {
  double x0, y0, x1, y1;
  // With y pointing up, y1 is the top of the shape. The extents ignore the clip, so a clipped
  // shape is shaded as if it were whole.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  if (y1 <= y0) return;
  const Rgba top = Lighten(base, shade);
  // The bottom darkens by a quarter of the shade: 0.2 lightens the top by 0.2 and darkens the
  // bottom by 0.05.
  const Rgba bottom = Darken(base, shade * 0.25);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y1, 0, y0);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

void FillFlat(cairo_t* cr, const Rgba& color) {
  SetColor(cr, color);
  cairo_fill_preserve(cr);
}

void Outline(cairo_t* cr, double width) { Stroke(cr, palette::kOutline, width); }

void Stroke(cairo_t* cr, const Rgba& color, double width) {
  SetColor(cr, color);
  // The width is measured in the units in force at the stroke, so lines thin out along with a
  // scaled-down scene.
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Paint(cairo_t* cr, const Rgba& base, double outline, double shade) {
  // The fill comes first so that the inner half of the outline covers its edge.
  FillSoft(cr, base, shade);
  Outline(cr, outline);
}

void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.3, 0.18, 0.15, alpha);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.3, 0.18, 0.15, 0);
  // The source is set while the scale is active, which stretches the round glow into the same
  // ellipse as the arc. Both radii must be above zero.
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

void RankBadge(cairo_t* cr, double cx, double cy, double r, int rank, double outline) {
  const int pips = std::clamp(rank, 0, 2) + 1;
  Circle(cr, cx, cy, r);
  Paint(cr, RankColor(rank), outline, 0.3);
  for (int i = 0; i < pips; ++i) {
    // Centres the row on cx: two pips sit at -0.31 and +0.31 of r, three at -0.62, 0 and +0.62. A
    // lone pip is drawn larger.
    const double x = cx + (i - (pips - 1) / 2.0) * r * 0.62;
    Star(cr, x, cy - r * 0.02, r * (pips == 1 ? 0.55 : 0.36), r * (pips == 1 ? 0.24 : 0.16), 5);
    SetColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, Darken(RankColor(rank), 0.45), outline * 0.5);
  }
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  Ellipse(cr, cx, cy, rx, ry);
  SetColor(cr, {1, 1, 1, alpha});
  cairo_fill(cr);
}

}  // namespace art

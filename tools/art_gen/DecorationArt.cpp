/*
 * Draws one wearable piece with cairo, in the coordinates of the cat it belongs to. DrawDecoration
 * bundles the context, geometry and look into a Ctx, asks SlotOf where the shape is worn, and
 * hands over to that slot's function, which picks the shape in a switch. Positions come from the
 * geometry's neck, head top and eyes or from multiples of its unit u, with y growing upwards.
 * Parts are painted back to front, so the order of calls within a case decides what covers what.
 * Only back pieces use the cat's look, to cut its silhouette out.
 */
#include "tools/art_gen/DecorationArt.h"

#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Holds references rather than copies, so a Ctx must not outlive the geometry and look it was
// built from; DrawDecoration keeps one on its stack for a single call. Sizes written as multiples
// of u() grow with the cat.
struct Ctx {
  cairo_t* cr;
  const CatGeometry& g;
  const DecorationLook& d;
  double u() const { return g.u; }
  double line() const { return g.line; }
  void Fill(const Rgba& c) const { Paint(cr, c, g.line); }
};

// The slit and the shine are fractions of r, so a bell keeps its proportions at any size. The slit
// lies below the centre and the gloss above it.
void Bell(const Ctx& c, double x, double y, double r) {
  Circle(c.cr, x, y, r);
  c.Fill(c.d.detail);
  cairo_move_to(c.cr, x - r * 0.5, y - r * 0.25);
  cairo_line_to(c.cr, x + r * 0.5, y - r * 0.25);
  Outline(c.cr, c.line() * 0.6);
  Gloss(c.cr, x - r * 0.3, y + r * 0.35, r * 0.25, r * 0.2);
}

void Band(const Ctx& c, double width) {
  const double u = c.u();
  cairo_move_to(c.cr, -0.62 * u, c.g.neck.y + 0.08 * u);
  cairo_curve_to(c.cr, -0.3 * u, c.g.neck.y - 0.08 * u, 0.3 * u, c.g.neck.y - 0.08 * u, 0.62 * u,
                 c.g.neck.y + 0.08 * u);
  Stroke(c.cr, palette::kOutline, width + 2 * c.line());
  cairo_move_to(c.cr, -0.62 * u, c.g.neck.y + 0.08 * u);
  cairo_curve_to(c.cr, -0.3 * u, c.g.neck.y - 0.08 * u, 0.3 * u, c.g.neck.y - 0.08 * u, 0.62 * u,
                 c.g.neck.y + 0.08 * u);
  Stroke(c.cr, c.d.main, width);
}

// Two triangles share the point (x, y) and open to x - s and x + s; the knot goes on last, since
// it hides where their tips meet. The colours are passed in rather than read from c.d, so the
// bonnet can swap main and detail for its bow.
void Bow(const Ctx& c, double x, double y, double s, const Rgba& color, const Rgba& knot) {
  for (int side = -1; side <= 1; side += 2) {
    RoundedPolygon(c.cr, {{x, y}, {x + side * s, y + 0.55 * s}, {x + side * s, y - 0.55 * s}}, 0.18 * s);
    c.Fill(color);
  }
  Circle(c.cr, x, y, 0.24 * s);
  c.Fill(knot);
}

// Heights are offsets from the neck point, except for the apron's cloth, which is placed by u
// alone. A shape with no case here draws nothing.
void Neck(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double u = c.u();
  const Point n = c.g.neck;
  switch (c.d.shape) {
    case Shape::BellCollar:
      Band(c, 0.12 * u);
      Bell(c, 0, n.y - 0.12 * u, 0.13 * u);
      break;
    case Shape::Scarf:
      Band(c, 0.2 * u);
      RoundedRect(cr, 0.32 * u, n.y - 0.28 * u, 0.2 * u, 0.42 * u, 0.06 * u);
      c.Fill(c.d.main);
      for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 0.23 * u, n.y - (0.2 + 0.14 * i) * u);
        cairo_line_to(cr, 0.41 * u, n.y - (0.2 + 0.14 * i) * u);
        Stroke(cr, c.d.detail, 0.05 * u);
      }
      break;
    case Shape::BowTie:
      Bow(c, 0, n.y - 0.02 * u, 0.26 * u, c.d.main, c.d.detail);
      break;
    case Shape::Pearls:
      // Nine beads, 0.13u apart in x, which is twice their radius, so neighbours touch or nearly
      // so. The cosine makes the string hang: at i = 0 it is 1 and the bead sits at n.y - 0.1u, at
      // i = 4 it is 0 and the bead is at n.y + 0.06u. The division has to be by 4.0, as
      // whole-number division would give 0 for all but the end beads.
      for (int i = -4; i <= 4; ++i) {
        const double x = i * 0.13 * u, y = n.y + 0.06 * u - 0.16 * u * std::cos(i / 4.0 * kPi / 2);
        Circle(cr, x, y, 0.065 * u);
        c.Fill(c.d.main);
      }
      break;
    case Shape::Ribbon:
      Band(c, 0.1 * u);
      Bow(c, 0.3 * u, n.y - 0.02 * u, 0.2 * u, c.d.main, c.d.detail);
      break;
    case Shape::Medal:
      cairo_move_to(cr, -0.2 * u, n.y + 0.05 * u);
      cairo_line_to(cr, 0, n.y - 0.22 * u);
      cairo_line_to(cr, 0.2 * u, n.y + 0.05 * u);
      Stroke(cr, c.d.main, 0.09 * u);
      Circle(cr, 0, n.y - 0.32 * u, 0.16 * u);
      c.Fill(c.d.detail);
      Star(cr, 0, n.y - 0.32 * u, 0.09 * u, 0.04 * u, 5);
      FillFlat(cr, Lighten(c.d.detail, 0.5));
      // Clears any star path left over from the flat fill, so it cannot become part of whatever is
      // drawn next on this context.
      cairo_new_path(cr);
      break;
    case Shape::Bandana:
      RoundedPolygon(cr, {{-0.55 * u, n.y + 0.08 * u}, {0.55 * u, n.y + 0.08 * u}, {0, n.y - 0.42 * u}},
                     0.08 * u);
      c.Fill(c.d.main);
      for (const Point& p : {Point{-0.2, 0}, Point{0.15, -0.08}, Point{0, -0.24}}) {
        Circle(cr, p.x * u, n.y + p.y * u, 0.04 * u);
        SetColor(cr, c.d.detail);
        cairo_fill(cr);
      }
      break;
    case Shape::Apron:
      RoundedRect(cr, 0, 0.55 * u, 0.7 * u, 0.72 * u, 0.16 * u);
      c.Fill(c.d.main);
      RoundedRect(cr, 0, 0.45 * u, 0.36 * u, 0.2 * u, 0.05 * u);
      c.Fill(c.d.detail);
      Band(c, 0.07 * u);
      break;
    case Shape::Bib:
      Ellipse(cr, 0, n.y - 0.22 * u, 0.42 * u, 0.28 * u);
      c.Fill(c.d.main);
      Bell(c, 0, n.y - 0.3 * u, 0.12 * u);
      break;
    default:
      break;
  }
}

// Callers draw the brim after the body of the hat, so it covers the body's lower edge. Rounding by
// 0.07u, half the 0.14u height, gives fully round ends.
void HatBrim(const Ctx& c, double y, double halfWidth, const Rgba& color) {
  RoundedRect(c.cr, 0, y, 2 * halfWidth, 0.14 * c.u(), 0.07 * c.u());
  c.Fill(color);
}

// An offset above headTop.y rises from the head, and one below it makes the piece sit down over
// the head. Domed hats use cairo_arc from about 0 to pi, which is the upper half here since y
// grows upwards; closing the path draws the flat lower edge.
void Head(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double u = c.u();
  const double top = c.g.headTop.y;
  switch (c.d.shape) {
    case Shape::HeadBow:
      Bow(c, 0.45 * u, top - 0.05 * u, 0.24 * u, c.d.main, c.d.detail);
      break;
    case Shape::Bonnet:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, top - 0.3 * u, 0.78 * u, 0.05 * kPi, 0.95 * kPi);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      Bow(c, -0.72 * u, top - 0.28 * u, 0.16 * u, c.d.detail, c.d.main);
      break;
    case Shape::Cap:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, top - 0.12 * u, 0.48 * u, 0, kPi);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      HatBrim(c, top - 0.12 * u, 0.58 * u, c.d.detail);
      break;
    case Shape::TopHat:
      RoundedRect(cr, 0, top + 0.32 * u, 0.7 * u, 0.72 * u, 0.06 * u);
      c.Fill(c.d.main);
      RoundedRect(cr, 0, top + 0.06 * u, 0.7 * u, 0.14 * u, 0.02 * u);
      c.Fill(c.d.detail);
      HatBrim(c, top - 0.04 * u, 0.6 * u, c.d.main);
      break;
    case Shape::WideHat:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, top, 0.44 * u, 0, kPi);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      Ellipse(cr, 0, top - 0.02 * u, 0.95 * u, 0.13 * u);
      c.Fill(c.d.main);
      RoundedRect(cr, 0, top + 0.06 * u, 0.86 * u, 0.1 * u, 0.04 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Crown:
    case Shape::Tiara: {
      // Crown and tiara share one outline with three points; only height and half-width differ.
      // The middle point is 1.1 h tall and the dips 0.45 h: for the crown, h = 0.5u gives side
      // points at 0.5u, a middle one at 0.55u and dips at 0.225u above the head top.
      const double h = c.d.shape == Shape::Crown ? 0.5 * u : 0.3 * u;
      const double w = c.d.shape == Shape::Crown ? 0.5 * u : 0.58 * u;
      RoundedPolygon(cr,
                     {{-w, top - 0.08 * u},
                      {w, top - 0.08 * u},
                      {w, top + h},
                      {w * 0.5, top + h * 0.45},
                      {0, top + h * 1.1},
                      {-w * 0.5, top + h * 0.45},
                      {-w, top + h}},
                     0.04 * u);
      c.Fill(c.d.main);
      Circle(cr, 0, top + 0.1 * u, 0.07 * u);
      c.Fill(c.d.detail);
      break;
    }
    case Shape::Beret:
      Ellipse(cr, -0.1 * u, top + 0.05 * u, 0.62 * u, 0.22 * u);
      c.Fill(c.d.main);
      Circle(cr, -0.1 * u, top + 0.3 * u, 0.05 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Helmet:
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, top - 0.35 * u, 0.9 * u, 0.08 * kPi, 0.92 * kPi);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      RoundedRect(cr, 0, top + 0.58 * u, 0.14 * u, 0.3 * u, 0.06 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::PointedHat:
      RoundedPolygon(cr, {{-0.55 * u, top - 0.05 * u}, {0.55 * u, top - 0.05 * u}, {0.25 * u, top + 1.0 * u}},
                     0.08 * u);
      c.Fill(c.d.main);
      Star(cr, 0.05 * u, top + 0.3 * u, 0.12 * u, 0.05 * u, 5);
      c.Fill(c.d.detail);
      HatBrim(c, top - 0.05 * u, 0.68 * u, c.d.main);
      break;
    case Shape::Headband:
      RoundedRect(cr, 0, top - 0.25 * u, 1.6 * u, 0.16 * u, 0.08 * u);
      c.Fill(c.d.main);
      RoundedPolygon(cr, {{0.78 * u, top - 0.25 * u}, {1.1 * u, top - 0.1 * u}, {1.05 * u, top - 0.4 * u}},
                     0.03 * u);
      c.Fill(c.d.main);
      Circle(cr, 0, top - 0.25 * u, 0.07 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Halo:
      // The ellipse is stroked rather than filled, so the ring stays open; the wider outline
      // stroke leaves a rim on both its inner and outer edge.
      Ellipse(cr, 0, top + 0.45 * u, 0.55 * u, 0.14 * u);
      Stroke(cr, palette::kOutline, 0.12 * u + 2 * c.line());
      Ellipse(cr, 0, top + 0.45 * u, 0.55 * u, 0.14 * u);
      Stroke(cr, c.d.main, 0.12 * u);
      break;
    case Shape::Horns:
      for (int side = -1; side <= 1; side += 2) {
        RoundedPolygon(cr,
                       {{side * 0.3 * u, top - 0.05 * u},
                        {side * 0.55 * u, top - 0.1 * u},
                        {side * 0.75 * u, top + 0.6 * u}},
                       0.05 * u);
        c.Fill(c.d.main);
      }
      break;
    case Shape::Horn:
      RoundedPolygon(cr, {{-0.15 * u, top - 0.08 * u}, {0.15 * u, top - 0.08 * u}, {0, top + 0.75 * u}},
                     0.04 * u);
      c.Fill(c.d.main);
      // The second stripe is shorter, to follow the taper: at i = 1 it runs from -0.09u to 0.09u,
      // at i = 2 from -0.06u to 0.06u. The right end sits 0.06u higher, which slants the stripes.
      for (int i = 1; i <= 2; ++i) {
        cairo_move_to(cr, -0.12 * u + i * 0.03 * u, top + i * 0.2 * u);
        cairo_line_to(cr, 0.12 * u - i * 0.03 * u, top + i * 0.2 * u + 0.06 * u);
        Stroke(cr, c.d.detail, 0.04 * u);
      }
      break;
    case Shape::Leaf:
      cairo_move_to(cr, 0.25 * u, top - 0.1 * u);
      cairo_curve_to(cr, 0.1 * u, top + 0.4 * u, 0.55 * u, top + 0.65 * u, 0.85 * u, top + 0.55 * u);
      cairo_curve_to(cr, 0.8 * u, top + 0.2 * u, 0.5 * u, top - 0.05 * u, 0.25 * u, top - 0.1 * u);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      cairo_move_to(cr, 0.25 * u, top - 0.1 * u);
      cairo_line_to(cr, 0.7 * u, top + 0.42 * u);
      Stroke(cr, c.d.detail, 0.03 * u);
      break;
    case Shape::Flower:
      for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, starting straight up at pi / 2. The flower's centre is
        // painted after them, to cover the middle where they overlap.
        const double a = kPi / 2 + i * 2 * kPi / 5;
        Circle(cr, 0.5 * u + 0.15 * u * std::cos(a), top - 0.02 * u + 0.15 * u * std::sin(a), 0.12 * u);
        c.Fill(c.d.main);
      }
      Circle(cr, 0.5 * u, top - 0.02 * u, 0.09 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Headdress: {
      // A striped nemes: a cap over the crown that ends above the brows, and two lappets falling
      // beside the cheeks, so eyes, nose and mouth stay clear.
      const double brow = c.g.leftEye.y + 0.3 * u;
      // Builds the path and paints nothing. It is called twice, once for the fill and the stripes
      // and once for the outline, because clipping uses the path up. The cap and both lappets go
      // into one path, so one fill, one clip and one outline serve all three.
      auto cap = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.72 * u, brow - 0.04 * u);
        cairo_curve_to(cr, -0.8 * u, top + 0.18 * u, -0.4 * u, top + 0.34 * u, 0, top + 0.34 * u);
        cairo_curve_to(cr, 0.4 * u, top + 0.34 * u, 0.8 * u, top + 0.18 * u, 0.72 * u, brow - 0.04 * u);
        cairo_curve_to(cr, 0.4 * u, brow + 0.1 * u, -0.4 * u, brow + 0.1 * u, -0.72 * u, brow - 0.04 * u);
        cairo_close_path(cr);
        for (int side = -1; side <= 1; side += 2)
          RoundedPolygon(cr,
                         {{side * 0.66 * u, brow + 0.02 * u},
                          {side * 0.96 * u, brow - 0.1 * u},
                          {side * 1.04 * u, c.g.neck.y - 0.05 * u},
                          {side * 0.78 * u, c.g.neck.y - 0.05 * u},
                          {side * 0.74 * u, brow - 0.35 * u}},
                         0.08 * u);
      };
      cap();
      FillSoft(cr, c.d.main);
      // The path still standing after FillSoft becomes the clip, so the stripes can be drawn right
      // across from -1.1u to 1.1u and show only on the cloth. The save and restore pair ends the
      // clip; without it the outline, brow band and jewel would be cut to the cloth as well.
      cairo_save(cr);
      cairo_clip(cr);
      for (double y = c.g.neck.y; y < top + 0.4 * u; y += 0.16 * u) {
        cairo_move_to(cr, -1.1 * u, y);
        cairo_line_to(cr, 1.1 * u, y);
        Stroke(cr, c.d.detail, 0.055 * u);
      }
      cairo_restore(cr);
      cap();
      Outline(cr, c.line());
      // The brow band and the jewel over it.
      cairo_move_to(cr, -0.7 * u, brow - 0.02 * u);
      cairo_curve_to(cr, -0.4 * u, brow + 0.11 * u, 0.4 * u, brow + 0.11 * u, 0.7 * u, brow - 0.02 * u);
      Stroke(cr, palette::kOutline, 0.09 * u + 2 * c.line());
      cairo_move_to(cr, -0.7 * u, brow - 0.02 * u);
      cairo_curve_to(cr, -0.4 * u, brow + 0.11 * u, 0.4 * u, brow + 0.11 * u, 0.7 * u, brow - 0.02 * u);
      Stroke(cr, c.d.detail, 0.09 * u);
      Circle(cr, 0, brow + 0.18 * u, 0.09 * u);
      c.Fill(c.d.detail);
      break;
    }
    case Shape::Antenna:
      cairo_move_to(cr, 0, top - 0.05 * u);
      cairo_line_to(cr, 0.1 * u, top + 0.5 * u);
      Stroke(cr, palette::kOutline, 0.06 * u + 2 * c.line());
      cairo_move_to(cr, 0, top - 0.05 * u);
      cairo_line_to(cr, 0.1 * u, top + 0.5 * u);
      Stroke(cr, c.d.main, 0.06 * u);
      Circle(cr, 0.1 * u, top + 0.55 * u, 0.1 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::ChefHat:
      RoundedRect(cr, 0, top + 0.1 * u, 0.66 * u, 0.35 * u, 0.05 * u);
      c.Fill(c.d.main);
      SmoothBlob(cr, {{-0.45 * u, top + 0.3 * u},
                      {-0.55 * u, top + 0.7 * u},
                      {-0.2 * u, top + 0.9 * u},
                      {0.2 * u, top + 0.95 * u},
                      {0.55 * u, top + 0.7 * u},
                      {0.45 * u, top + 0.3 * u}});
      c.Fill(c.d.main);
      break;
    default:
      break;
  }
}

// Monocle, patch and shades follow the eye points of the geometry, while the mask is placed by u
// alone, so moving the eyes does not move the mask.
void Face(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double u = c.u();
  const Point l = c.g.leftEye, r = c.g.rightEye;
  switch (c.d.shape) {
    case Shape::Monocle:
      Circle(cr, r.x, r.y, 0.19 * u);
      SetColor(cr, WithAlpha(c.d.detail, 0.45));
      // The fill keeps the circle as the current path so that the next stroke can use it as the
      // rim. The glass has an alpha of 0.45, so an eye beneath it can show through.
      cairo_fill_preserve(cr);
      Stroke(cr, c.d.main, 0.05 * u);
      cairo_move_to(cr, r.x + 0.12 * u, r.y - 0.15 * u);
      cairo_curve_to(cr, r.x + 0.3 * u, r.y - 0.5 * u, r.x + 0.1 * u, r.y - 0.7 * u, r.x + 0.2 * u,
                     r.y - 0.9 * u);
      Stroke(cr, c.d.main, 0.025 * u);
      break;
    case Shape::EyePatch:
      cairo_move_to(cr, -0.85 * u, l.y + 0.35 * u);
      cairo_line_to(cr, 0.85 * u, r.y + 0.25 * u);
      Stroke(cr, c.d.main, 0.05 * u);
      Ellipse(cr, l.x, l.y, 0.2 * u, 0.18 * u);
      c.Fill(c.d.main);
      break;
    case Shape::Shades:
      for (const Point& e : {l, r}) {
        Star(cr, e.x, e.y, 0.25 * u, 0.13 * u, 5);
        c.Fill(c.d.main);
        Star(cr, e.x, e.y, 0.14 * u, 0.07 * u, 5);
        SetColor(cr, WithAlpha(c.d.detail, 0.85));
        cairo_fill(cr);
      }
      cairo_move_to(cr, l.x + 0.2 * u, l.y + 0.04 * u);
      cairo_line_to(cr, r.x - 0.2 * u, r.y + 0.04 * u);
      Stroke(cr, c.d.main, 0.05 * u);
      break;
    case Shape::Mask: {
      // A cloth over the lower face, leaving the eyes free.
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -0.9 * u, 1.55 * u);
      cairo_line_to(cr, 0.9 * u, 1.55 * u);
      cairo_curve_to(cr, 0.85 * u, 1.1 * u, 0.5 * u, 1.02 * u, 0, 1.02 * u);
      cairo_curve_to(cr, -0.5 * u, 1.02 * u, -0.85 * u, 1.1 * u, -0.9 * u, 1.55 * u);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      cairo_move_to(cr, 0.88 * u, 1.5 * u);
      cairo_line_to(cr, 1.15 * u, 1.3 * u);
      Stroke(cr, c.d.detail, 0.06 * u);
      break;
    }
    default:
      break;
  }
}

// A stick from the paw up to a tip, for wands, staffs, swords and tools.
void Stick(const Ctx& c, const Point& from, const Point& to, double width, const Rgba& color) {
  // Two-pass stroke as in Band: outline colour at width + 2 * line first, then the given colour.
  // Callers draw the head, guard or body afterwards, so that it lies over the stick.
  cairo_move_to(c.cr, from.x, from.y);
  cairo_line_to(c.cr, to.x, to.y);
  Stroke(c.cr, palette::kOutline, width + 2 * c.line());
  cairo_move_to(c.cr, from.x, from.y);
  cairo_line_to(c.cr, to.x, to.y);
  Stroke(c.cr, color, width);
}

// base is near the paw and tip is the far end used by the wand, sword, staff, hammer and tool; the
// remaining shapes are placed by u directly. No case returns early, so the paw after the switch is
// painted for all of them.
void Held(const Ctx& c) {
  cairo_t* cr = c.cr;
  const double u = c.u();
  const Point base{0.72 * u, 0.25 * u};
  const Point tip{1.02 * u, 1.45 * u};
  switch (c.d.shape) {
    case Shape::Wand:
      Stick(c, base, tip, 0.07 * u, c.d.main);
      Star(cr, tip.x, tip.y, 0.24 * u, 0.11 * u, 5);
      c.Fill(c.d.detail);
      break;
    case Shape::Sword:
      Stick(c, {base.x, base.y + 0.15 * u}, tip, 0.14 * u, c.d.main);
      RoundedRect(cr, base.x + 0.03 * u, base.y + 0.2 * u, 0.38 * u, 0.08 * u, 0.04 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Staff:
      Stick(c, {base.x, 0.05 * u}, tip, 0.08 * u, Darken(c.d.main, 0.2));
      Circle(cr, tip.x, tip.y + 0.08 * u, 0.17 * u);
      c.Fill(c.d.detail);
      Gloss(cr, tip.x - 0.05 * u, tip.y + 0.13 * u, 0.05 * u, 0.04 * u);
      break;
    case Shape::Hammer:
      // The handle stops 0.2u short of tip, at 1.25u, which is inside the head, as that spans
      // 1.19u to 1.51u.
      Stick(c, base, {tip.x - 0.05 * u, tip.y - 0.2 * u}, 0.09 * u, palette::kWood);
      RoundedRect(cr, tip.x - 0.05 * u, tip.y - 0.1 * u, 0.55 * u, 0.32 * u, 0.08 * u);
      c.Fill(c.d.main);
      RoundedRect(cr, tip.x - 0.05 * u, tip.y - 0.1 * u, 0.16 * u, 0.32 * u, 0.03 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Book:
      RoundedRect(cr, 0.9 * u, 0.55 * u, 0.5 * u, 0.62 * u, 0.06 * u);
      c.Fill(c.d.main);
      RoundedRect(cr, 0.94 * u, 0.55 * u, 0.36 * u, 0.5 * u, 0.04 * u);
      c.Fill(palette::kCream);
      Star(cr, 0.94 * u, 0.58 * u, 0.1 * u, 0.045 * u, 5);
      c.Fill(c.d.detail);
      break;
    case Shape::FanHeld:
      // cairo_arc joins the current point to the start of the arc, so beginning at the pivot and
      // closing the path gives a wedge from 36 to 99 degrees.
      cairo_move_to(cr, 0.75 * u, 0.35 * u);
      cairo_arc(cr, 0.75 * u, 0.35 * u, 0.7 * u, 0.2 * kPi, 0.55 * kPi);
      cairo_close_path(cr);
      c.Fill(c.d.main);
      for (int i = 1; i < 4; ++i) {
        // The ribs divide the 0.35 pi spread into quarters: i = 2 gives 0.375 pi, or 67.5 degrees.
        // They are 0.68u long against the wedge's 0.7u and so stop short of the rim.
        const double a = (0.2 + 0.35 * i / 4) * kPi;
        cairo_move_to(cr, 0.75 * u, 0.35 * u);
        cairo_line_to(cr, 0.75 * u + 0.68 * u * std::cos(a), 0.35 * u + 0.68 * u * std::sin(a));
        Stroke(cr, c.d.detail, 0.03 * u);
      }
      break;
    case Shape::Shield:
      RoundedPolygon(cr,
                     {{0.62 * u, 1.05 * u},
                      {1.38 * u, 1.05 * u},
                      {1.35 * u, 0.55 * u},
                      {1.0 * u, 0.12 * u},
                      {0.65 * u, 0.55 * u}},
                     0.1 * u);
      c.Fill(c.d.main);
      Star(cr, 1.0 * u, 0.65 * u, 0.16 * u, 0.07 * u, 5);
      c.Fill(c.d.detail);
      break;
    case Shape::Orb:
      Circle(cr, 1.0 * u, 0.7 * u, 0.3 * u);
      c.Fill(c.d.main);
      Star(cr, 0.95 * u, 0.75 * u, 0.1 * u, 0.04 * u, 4);
      FillFlat(cr, c.d.detail);
      cairo_new_path(cr);
      Gloss(cr, 0.9 * u, 0.85 * u, 0.08 * u, 0.06 * u);
      break;
    case Shape::Guitar:
      Stick(c, {0.9 * u, 0.6 * u}, {1.25 * u, 1.55 * u}, 0.1 * u, palette::kWoodDark);
      SmoothBlob(cr, {{0.6 * u, 0.2 * u},
                      {1.1 * u, 0.15 * u},
                      {1.15 * u, 0.5 * u},
                      {1.05 * u, 0.75 * u},
                      {0.75 * u, 0.8 * u},
                      {0.6 * u, 0.55 * u}});
      c.Fill(c.d.main);
      Circle(cr, 0.88 * u, 0.45 * u, 0.08 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Tool:
      Stick(c, base, tip, 0.08 * u, c.d.main);
      Ellipse(cr, tip.x, tip.y, 0.16 * u, 0.2 * u);
      c.Fill(c.d.detail);
      break;
    default:
      break;
  }
  // The paw in front of what it holds.
  Ellipse(cr, base.x, base.y + 0.12 * u, 0.15 * u, 0.12 * u);
  Paint(cr, palette::kWhite, c.line());
}

// `alone` draws the piece for its item icon: pairs that sit either side of the cat's body close up
// (with nothing between them they would read as two loose bits), and the flat cushion is seen plump.
void BackPiece(const Ctx& c, bool alone) {
  cairo_t* cr = c.cr;
  const double u = c.u();
  switch (c.d.shape) {
    case Shape::Wings: {
      // In an icon each x moves 0.32u towards the middle, so the innermost points go from 0.4u to
      // 0.08u and the gap between them shrinks from 0.8u to 0.16u.
      const double in = alone ? 0.32 * u : 0;
      for (int side = -1; side <= 1; side += 2) {
        SmoothBlob(cr, {{side * (0.4 * u - in), 0.9 * u},
                        {side * (1.0 * u - in), 1.7 * u},
                        {side * (1.5 * u - in), 1.55 * u},
                        {side * (1.4 * u - in), 0.95 * u},
                        {side * (0.9 * u - in), 0.55 * u}});
        c.Fill(c.d.main);
        cairo_move_to(cr, side * (0.6 * u - in), 0.85 * u);
        cairo_line_to(cr, side * (1.25 * u - in), 1.35 * u);
        Stroke(cr, c.d.detail, 0.05 * u);
      }
      break;
    }
    case Shape::Cape:
      RoundedPolygon(
          cr, {{-0.55 * u, 1.15 * u}, {0.55 * u, 1.15 * u}, {1.05 * u, 0.05 * u}, {-1.05 * u, 0.05 * u}},
          0.12 * u);
      c.Fill(c.d.main);
      Circle(cr, 0.45 * u, 1.1 * u, 0.1 * u);
      c.Fill(c.d.detail);
      break;
    case Shape::Jetpack: {
      // Tanks are 0.34u wide, so with centres at 0.36u in an icon their inner edges stand 0.38u
      // apart, and the 0.62u pack behind them fills that gap.
      const double x = alone ? 0.36 * u : 0.85 * u;
      if (alone) {  // the pack the two tanks hang on, hidden by the cat when worn
        RoundedRect(cr, 0, 0.8 * u, 0.62 * u, 0.62 * u, 0.12 * u);
        c.Fill(Darken(c.d.main, 0.18));
      }
      for (int side = -1; side <= 1; side += 2) {
        RoundedRect(cr, side * x, 0.75 * u, 0.34 * u, 0.8 * u, 0.15 * u);
        c.Fill(c.d.main);
        RoundedPolygon(cr, {{side * x - 0.12 * u, 0.3 * u}, {side * x + 0.12 * u, 0.3 * u}, {side * x, 0.0}},
                       0.04 * u);
        c.Fill(c.d.detail);
      }
      break;
    }
    case Shape::Cushion: {
      // Rounding by half of h gives round ends in both forms. The end circles follow w: they sit
      // at 1.02u when worn and at 0.82u in the icon.
      const double w = alone ? 1.7 * u : 2.1 * u, h = alone ? 0.8 * u : 0.3 * u;
      RoundedRect(cr, 0, 0.08 * u, w, h, 0.5 * h);
      c.Fill(c.d.main);
      if (alone) {  // the tufted button in the middle
        Circle(cr, 0, 0.08 * u, 0.09 * u);
        c.Fill(c.d.detail);
      }
      for (int side = -1; side <= 1; side += 2) {
        Circle(cr, side * (0.5 * w - 0.03 * u), 0.08 * u, 0.08 * u);
        c.Fill(c.d.detail);
      }
      break;
    }
    case Shape::CometTail:
      for (int i = 0; i < 3; ++i) {
        // Each star is further left, higher and smaller than the one before: i = 0 is at (-0.95u,
        // 1.4u) with an outer radius of 0.22u, i = 2 at (-1.45u, 2.0u) with 0.12u.
        Star(cr, -(0.95 + 0.25 * i) * u, (1.4 + 0.3 * i) * u, (0.22 - 0.05 * i) * u, (0.1 - 0.02 * i) * u, 5);
        c.Fill(i == 0 ? c.d.main : c.d.detail);
      }
      break;
    default:
      break;
  }
}

// The worn form is built in a group so that the cat-shaped hole is cut from the piece alone;
// clearing straight on the target would also erase whatever was drawn there before. The order is
// fixed: piece, then cut, then composite.
void Back(const Ctx& c, const CatLook& cat, bool asIcon) {
  if (asIcon) {
    // Drawn straight, not through a group: a group painted into an unbounded recording (as icons are
    // measured) has no ink extents, and the icon would come out empty.
    BackPiece(c, true);
    return;
  }
  cairo_t* cr = c.cr;
  cairo_push_group(cr);
  BackPiece(c, false);
  // Cut the cat out so the piece only shows around it.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // CatSilhouette supplies the path, and the fill under CLEAR erases inside it. Geometry and look
  // must be those of the cat picture this goes with, or the hole will not line up.
  CatSilhouette(cr, c.g, cat);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace

// cat and asIcon reach only the back slot; the other slots draw the same thing for a picture and
// for an icon. The slot functions switch on the shape again, so a new shape needs both a slot from
// SlotOf and a case in the matching function, otherwise its own form is not drawn.
void DrawDecoration(cairo_t* cr, const CatGeometry& g, const CatLook& cat, const DecorationLook& deco,
                    bool asIcon) {
  const Ctx c{cr, g, deco};
  switch (SlotOf(deco.shape)) {
    case Slot::Neck:
      Neck(c);
      break;
    case Slot::Head:
      Head(c);
      break;
    case Slot::Face:
      Face(c);
      break;
    case Slot::Held:
      Held(c);
      break;
    case Slot::Back:
      Back(c, cat, asIcon);
      break;
  }
}

}  // namespace art

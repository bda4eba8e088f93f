/*
 * Draws a cat with cairo from a CatGeometry, which fixes places and line width for one height, and
 * a CatLook, which picks colours, coat and ear form. Shapes are written in cat units with y
 * growing upwards and multiplied by u. DrawCat works from back to front: tail, body, paws, then
 * DrawCatHead with ears, head and face. Coats are painted through a clip of their part, and its
 * outline follows once the clip is gone. DrawCatBlink is a separate overlay that fits only with
 * the same geometry and look.
 */
#include "tools/art_gen/CatShape.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Scales points only; corner radii and line widths have to be multiplied by u where they are
// passed.
std::vector<Point> Scaled(const CatGeometry& g, std::vector<Point> points) {
  for (Point& p : points) p = {p.x * g.u, p.y * g.u};
  return points;
}

// ForHeight describes this shape as an ellipse of 0.8 by 0.6 around y = 0.6 for placing things, so
// a change here needs those numbers changed too. The top at 1.18 overlaps the head's lower edge
// near 1.02, which leaves no gap at the neck.
void BodyPath(cairo_t* cr, const CatGeometry& g) {
  SmoothBlob(cr, Scaled(g, {{0, 0.02},
                            {0.62, 0.1},
                            {0.8, 0.52},
                            {0.56, 1.04},
                            {0, 1.18},
                            {-0.56, 1.04},
                            {-0.8, 0.52},
                            {-0.62, 0.1}}));
}

void HeadPath(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  std::vector<Point> p{{0, 1.02}, {0.62, 1.1},  {0.9, 1.48},   {0.82, 1.95}, {0.45, 2.3},
                       {0, 2.37}, {-0.45, 2.3}, {-0.82, 1.95}, {-0.9, 1.48}, {-0.62, 1.1}};
  // Fluff 1 gives f = 0.1, which pushes the side tips out to x = 1.1 and the lower points down to
  // y = 0.98. The top stays at 2.37 in both outlines.
  if (look.fluff > 0.45) {
    // Cheek tufts: the blob pushes out in points below the cheeks.
    const double f = 0.1 * look.fluff;
    p = {{0, 1.0},         {0.35, 1.02},  {0.7, 1.08 - f},  {0.82, 1.22}, {1.0 + f, 1.32}, {0.92, 1.52},
         {0.84, 1.95},     {0.45, 2.3},   {0, 2.37},        {-0.45, 2.3}, {-0.84, 1.95},   {-0.92, 1.52},
         {-1.0 - f, 1.32}, {-0.82, 1.22}, {-0.7, 1.08 - f}, {-0.35, 1.02}};
  }
  SmoothBlob(cr, Scaled(g, p));
}

// Returns outer base, inner base and tip; side is -1 or 1 and mirrors x. An inset of 0 gives the
// ear itself, and a larger one pulls the corners in for the pink inside: 0.28 lowers an upright
// tip of size 1 from 2.62 to 2.37.
std::vector<Point> EarCorners(const CatGeometry& g, const CatLook& look, double side, double inset) {
  const double e = look.earSize;
  if (look.foldedEars) {
    return Scaled(g, {{side * (0.8 - inset * 0.5), 1.98 + inset * 0.3},
                      {side * (0.3 + inset * 0.6), 2.3 - inset * 0.1},
                      {side * (0.78 - inset * 0.2), 2.45 - inset * 0.3}});
  }
  return Scaled(g, {{side * (0.84 - inset * 0.7), 1.86 + inset * 0.55},
                    {side * (0.26 + inset * 0.5), 2.26 + inset * 0.1},
                    {side * (0.66 - inset * 0.12), 1.98 + 0.64 * e - inset * 0.9}});
}

void EarPath(cairo_t* cr, const CatGeometry& g, const CatLook& look, double side) {
  RoundedPolygon(cr, EarCorners(g, look, side, 0), 0.09 * g.u);
}

// Starts inside the body outline, so the body painted afterwards hides the root.
void TailPath(cairo_t* cr, const CatGeometry& g) {
  const double u = g.u;
  cairo_move_to(cr, 0.55 * u, 0.22 * u);
  cairo_curve_to(cr, 1.2 * u, 0.2 * u, 1.35 * u, 0.8 * u, 1.12 * u, 1.22 * u);
  cairo_curve_to(cr, 1.02 * u, 1.4 * u, 0.9 * u, 1.42 * u, 0.86 * u, 1.36 * u);
}

// A thick stroke with the outline around it: the outline colour wider underneath, then the colour.
void OutlinedStroke(cairo_t* cr, const CatGeometry& g, const Rgba& color, double width,
                    void (*path)(cairo_t*, const CatGeometry&)) {
  path(cr, g);
  Stroke(cr, palette::kOutline, width + 2 * g.line);
  path(cr, g);
  Stroke(cr, color, width);
}

void Spot(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& c) {
  Ellipse(cr, x, y, rx, ry);
  SetColor(cr, c);
  cairo_fill(cr);
}

// Pattern marks on the body, drawn while the body path is the clip.
void BodyCoat(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  const double u = g.u;
  const Rgba& a = look.accent;
  // Marks may run over the edge, as the stripes do by starting at x = 0.85 where the body ends at
  // 0.8; the clip trims them. Leaving out a default case lets the compiler warn about a coat that
  // is not handled.
  switch (look.coat) {
    case Coat::Stripes:
      for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
          const double y = (0.35 + 0.25 * i) * u;
          cairo_move_to(cr, side * 0.85 * u, y);
          cairo_curve_to(cr, side * 0.6 * u, y + 0.05 * u, side * 0.5 * u, y + 0.02 * u, side * 0.42 * u,
                         y - 0.06 * u);
          Stroke(cr, a, 0.09 * u);
        }
      break;
    case Coat::Patches:
      SmoothBlob(cr, Scaled(g, {{-0.9, 0.5}, {-0.5, 0.95}, {-0.2, 0.7}, {-0.45, 0.3}}));
      SetColor(cr, a);
      cairo_fill(cr);
      Spot(cr, 0.55 * u, 0.35 * u, 0.22 * u, 0.18 * u, Darken(a, 0.45));
      break;
    case Coat::Spots:
    case Coat::Galaxy: {
      const Point spots[] = {{-0.55, 0.45}, {0.5, 0.6},  {-0.35, 0.85},
                             {0.62, 0.28},  {0.3, 0.95}, {-0.66, 0.22}};
      for (const Point& s : spots) {
        if (look.coat == Coat::Galaxy)
          Star(cr, s.x * u, s.y * u, 0.09 * u, 0.035 * u, 4);
        else
          Ellipse(cr, s.x * u, s.y * u, 0.09 * u, 0.07 * u);
        SetColor(cr, a);
        cairo_fill(cr);
      }
      break;
    }
    case Coat::Scales:
      for (int row = 0; row < 4; ++row)
        for (int col = -3; col <= 3; ++col) {
          // Odd rows move by 0.13, half the column step, so the scales interlock.
          const double x = (col * 0.26 + (row % 2) * 0.13) * u, y = (0.25 + row * 0.2) * u;
          // Without a new sub-path cairo would join the arc to any current point with a straight
          // line.
          cairo_new_sub_path(cr);
          // Going down from pi to 0 passes pi / 2, so with y upwards this is the upper half of the
          // circle.
          cairo_arc_negative(cr, x, y, 0.12 * u, kPi, 0);
          Stroke(cr, a, 0.035 * u);
        }
      break;
    case Coat::Robot:
      RoundedRect(cr, 0, 0.62 * u, 0.7 * u, 0.5 * u, 0.1 * u);
      Stroke(cr, a, 0.04 * u);
      for (int i = -1; i <= 1; i += 2) Spot(cr, i * 0.55 * u, 0.62 * u, 0.05 * u, 0.05 * u, a);
      break;
    // No marks on the body: Points and Tuxedo show on head and paws, Points also on ears and tail,
    // and Bald has its wrinkles on the forehead.
    case Coat::Points:
    case Coat::Tuxedo:
    case Coat::Plain:
    case Coat::Bald:
      break;
  }
}

void HeadCoat(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  const double u = g.u;
  const Rgba& a = look.accent;
  switch (look.coat) {
    case Coat::Stripes:
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 0.16 * u, 2.4 * u);
        // The middle stripe ends at 2.08 and the outer two at 2.14, so the middle one is the
        // longest.
        cairo_line_to(cr, i * 0.12 * u, (2.08 + std::abs(i) * 0.06) * u);
        Stroke(cr, a, 0.08 * u);
      }
      for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 2; ++i) {
          cairo_move_to(cr, side * 0.95 * u, (1.62 + i * 0.16) * u);
          cairo_line_to(cr, side * 0.72 * u, (1.6 + i * 0.14) * u);
          Stroke(cr, a, 0.07 * u);
        }
      break;
    case Coat::Patches:
      SmoothBlob(cr, Scaled(g, {{0.2, 2.45}, {0.95, 2.2}, {0.9, 1.6}, {0.5, 1.75}, {0.25, 2.05}}));
      SetColor(cr, a);
      cairo_fill(cr);
      break;
    case Coat::Points:
      Ellipse(cr, 0, 1.45 * u, 0.5 * u, 0.36 * u);
      // The eyes lie on this mask, and DrawCatBlink mixes its eyelid colour with the same 0.75;
      // change both together.
      SetColor(cr, WithAlpha(a, 0.75));
      cairo_fill(cr);
      break;
    case Coat::Tuxedo:
      Ellipse(cr, 0, 1.32 * u, 0.5 * u, 0.3 * u);
      SetColor(cr, look.belly);
      cairo_fill(cr);
      // The belly colour set for the muzzle is still the source, so this streak matches it.
      cairo_move_to(cr, -0.12 * u, 1.1 * u);
      cairo_line_to(cr, 0, 2.2 * u);
      cairo_line_to(cr, 0.12 * u, 1.1 * u);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Coat::Spots:
    case Coat::Galaxy:
      for (const Point& s : {Point{-0.5, 2.05}, Point{0.55, 2.12}, Point{0.05, 2.25}}) {
        if (look.coat == Coat::Galaxy)
          Star(cr, s.x * u, s.y * u, 0.09 * u, 0.035 * u, 4);
        else
          Ellipse(cr, s.x * u, s.y * u, 0.08 * u, 0.06 * u);
        SetColor(cr, a);
        cairo_fill(cr);
      }
      break;
    case Coat::Scales:
      for (int col = -2; col <= 2; ++col) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, col * 0.2 * u, 2.18 * u, 0.1 * u, kPi, 0);
        Stroke(cr, a, 0.035 * u);
      }
      break;
    case Coat::Bald:
      for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, (1.85 + i * 0.1) * u, 0.22 * u, kPi * 0.2, kPi * 0.8);
        Stroke(cr, Darken(look.fur, 0.25), 0.03 * u);
      }
      break;
    case Coat::Robot:
      for (int side = -1; side <= 1; side += 2) Spot(cr, side * 0.7 * u, 1.75 * u, 0.05 * u, 0.05 * u, a);
      cairo_move_to(cr, -0.6 * u, 2.12 * u);
      cairo_line_to(cr, 0.6 * u, 2.12 * u);
      Stroke(cr, a, 0.035 * u);
      break;
    case Coat::Plain:
      break;
  }
}

void Ear(cairo_t* cr, const CatGeometry& g, const CatLook& look, double side) {
  EarPath(cr, g, look, side);
  const bool dark = look.coat == Coat::Points;
  Paint(cr, dark ? look.accent : look.fur, g.line);
  RoundedPolygon(cr, EarCorners(g, look, side, 0.28), 0.06 * g.u);
  SetColor(cr, WithAlpha(palette::kPink, 0.85));
  cairo_fill(cr);
}

void Eye(cairo_t* cr, const CatGeometry& g, const CatLook& look, const Point& at) {
  const double u = g.u;
  Ellipse(cr, at.x, at.y, 0.12 * u, 0.15 * u);
  FillFlat(cr, Darken(look.eye, 0.35));
  Outline(cr, g.line * 0.8);
  Ellipse(cr, at.x, at.y - 0.02 * u, 0.085 * u, 0.1 * u);
  FillFlat(cr, look.eye);
  // FillFlat leaves the path in place, which Outline needs further up; here it is dropped so the
  // pupil colour does not fill the iris again.
  cairo_new_path(cr);
  Ellipse(cr, at.x, at.y - 0.01 * u, 0.045 * u, 0.085 * u);
  FillFlat(cr, palette::kInk);
  cairo_new_path(cr);
  // Both eyes use the same offsets, not mirrored ones, so the light seems to come from one side.
  Gloss(cr, at.x + 0.035 * u, at.y + 0.055 * u, 0.035 * u, 0.035 * u, 0.95);
  Gloss(cr, at.x - 0.04 * u, at.y - 0.06 * u, 0.018 * u, 0.018 * u, 0.8);
}

void Face(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  const double u = g.u;
  for (int side = -1; side <= 1; side += 2)
    Spot(cr, side * 0.56 * u, 1.42 * u, 0.15 * u, 0.08 * u, palette::kBlush);
  Eye(cr, g, look, g.leftEye);
  Eye(cr, g, look, g.rightEye);
  // Nose and a small "w" mouth.
  RoundedPolygon(cr, {{-0.08 * u, 1.56 * u}, {0.08 * u, 1.56 * u}, {0, 1.47 * u}}, 0.025 * u);
  FillFlat(cr, palette::kRose);
  Outline(cr, g.line * 0.6);
  cairo_move_to(cr, -0.14 * u, 1.42 * u);
  cairo_curve_to(cr, -0.1 * u, 1.36 * u, -0.02 * u, 1.37 * u, 0, 1.45 * u);
  cairo_curve_to(cr, 0.02 * u, 1.37 * u, 0.1 * u, 1.36 * u, 0.14 * u, 1.42 * u);
  Stroke(cr, palette::kOutline, g.line * 0.7);
  for (int side = -1; side <= 1; side += 2)
    for (int i = -1; i <= 1; ++i) {
      // Whiskers reach x = 1.0, beyond the plain head's edge at 0.9, so the face has to be drawn
      // outside the head clip.
      cairo_move_to(cr, side * 0.62 * u, (1.5 + i * 0.05) * u);
      cairo_line_to(cr, side * 1.0 * u, (1.52 + i * 0.11) * u);
      Stroke(cr, WithAlpha(palette::kOutline, 0.6), g.line * 0.45);
    }
}

void Paw(cairo_t* cr, const CatGeometry& g, const CatLook& look, double side) {
  const double u = g.u;
  const Rgba color = look.coat == Coat::Tuxedo   ? look.belly
                     : look.coat == Coat::Points ? look.accent
                                                 : Lighten(look.fur, 0.3);
  Ellipse(cr, side * 0.3 * u, 0.11 * u, 0.21 * u, 0.13 * u);
  Paint(cr, color, g.line);
  // Two short lines at 0.06 to either side of the middle divide the paw into three toes.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, side * 0.3 * u + i * 0.06 * u, 0.03 * u);
    cairo_line_to(cr, side * 0.3 * u + i * 0.06 * u, 0.1 * u);
    Stroke(cr, palette::kOutline, g.line * 0.5);
  }
}

}  // namespace

CatGeometry CatGeometry::ForHeight(double height) {
  CatGeometry g;
  // The height counts to the tips of ears of size 1: 2.3 gives u = 0.885 and 3.6 gives 1.385.
  // Larger ears rise above it.
  g.u = height / 2.6;
  const double u = g.u;
  g.body = {0, 0.6 * u};
  g.bodyRx = 0.8 * u;
  g.bodyRy = 0.6 * u;
  g.head = {0, 1.7 * u};
  g.headRx = 0.9 * u;
  g.headRy = 0.68 * u;
  g.neck = {0, 1.06 * u};
  g.headTop = {0, 2.34 * u};
  g.paw = {0.62 * u, 0.45 * u};
  // Face and DrawCatBlink both read the eye centres from here, so open and closed eyes move
  // together. Nose, mouth and cheeks have their own numbers in Face.
  g.leftEye = {-0.33 * u, 1.68 * u};
  g.rightEye = {0.33 * u, 1.68 * u};
  g.nose = {0, 1.52 * u};
  // The floor takes over below a height of about 2.02, where the scaled line would get thinner
  // than 0.035.
  g.line = std::max(0.045 * u, 0.035);
  return g;
}

// Uses the same head and ear paths as the drawing, so it follows fluff and ear form; the tail is
// not part of it.
void CatSilhouette(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  BodyPath(cr, g);
  HeadPath(cr, g, look);
  EarPath(cr, g, look, -1);
  EarPath(cr, g, look, 1);
}

void DrawCat(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  const double u = g.u;
  const Rgba tailColor = look.coat == Coat::Points ? look.accent : look.fur;
  OutlinedStroke(cr, g, tailColor, (0.2 + 0.14 * look.fluff) * u, TailPath);
  BodyPath(cr, g);
  FillSoft(cr, look.fur);
  cairo_save(cr);
  // The clip takes the path that FillSoft left. It is then cleared, or the belly colour would fill
  // the whole body.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  Ellipse(cr, 0, 0.5 * u, 0.44 * u, 0.42 * u);
  SetColor(cr, look.belly);
  cairo_fill(cr);
  BodyCoat(cr, g, look);
  cairo_restore(cr);
  // Laid again after the restore, because under the clip the outer half of the outline would be
  // cut off.
  BodyPath(cr, g);
  Outline(cr, g.line);
  Paw(cr, g, look, -1);
  Paw(cr, g, look, 1);
  DrawCatHead(cr, g, look);
}

void DrawCatHead(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  // Ears come first so that the head covers their bases.
  Ear(cr, g, look, -1);
  Ear(cr, g, look, 1);
  HeadPath(cr, g, look);
  FillSoft(cr, look.fur);
  cairo_save(cr);
  cairo_clip(cr);
  HeadCoat(cr, g, look);
  cairo_restore(cr);
  HeadPath(cr, g, look);
  Outline(cr, g.line);
  Face(cr, g, look);
}

void DrawCatBlink(cairo_t* cr, const CatGeometry& g, const CatLook& look) {
  const double u = g.u;
  for (const Point& eye : {g.leftEye, g.rightEye}) {
    // Larger than the open eye's 0.12 by 0.15, to hide its outline as well.
    Ellipse(cr, eye.x, eye.y, 0.15 * u, 0.18 * u);
    SetColor(cr, look.coat == Coat::Points ? Mix(look.fur, look.accent, 0.75) : look.fur);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    // Runs through -pi / 2, the lower side, so the closed lid sags in the middle.
    cairo_arc_negative(cr, eye.x, eye.y + 0.04 * u, 0.1 * u, -0.15 * kPi, -0.85 * kPi);
    Stroke(cr, palette::kOutline, g.line * 0.9);
  }
}

}  // namespace art

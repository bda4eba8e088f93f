#include "tools/art_gen/FieldArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPpu = 64;
constexpr double kLine = 0.06;
// Platform centres of neighbouring rows and columns are 6.4 units apart; a connector sits 1.5 above
// the lower seat.
constexpr double kRowGap = 6.4;
constexpr double kConnectorLift = 1.5;
constexpr double kPlateDepth = 0.8;  // how far a plate reaches below its seat line

const Rgba kPlateWood = Hex("F3D9B8");
const Rgba kPlateTrim = Hex("E2B98E");
const Rgba kPillar = Hex("F1DDC4");

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Bars(cairo_t* cr, double halfWidth, double height, bool dome) {
  for (int i = -3; i <= 3; ++i) {
    const double x = i * halfWidth / 3.2;
    const double top =
        dome ? height * std::sqrt(std::max(0.0, 1 - (x * x) / (halfWidth * halfWidth))) * 0.9 + 0.2 : height;
    cairo_move_to(cr, x, 0.05);
    cairo_line_to(cr, x, top);
    Stroke(cr, palette::kOutline, 0.09 + 2 * kLine);
    cairo_move_to(cr, x, 0.05);
    cairo_line_to(cr, x, top);
    Stroke(cr, palette::kWhite, 0.09);
  }
  if (dome) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.2, halfWidth, 0, kPi);
    Stroke(cr, palette::kOutline, 0.14 + 2 * kLine);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0.2, halfWidth, 0, kPi);
    Stroke(cr, palette::kWhite, 0.14);
  } else {
    RoundedRect(cr, 0, height, 2 * halfWidth + 0.2, 0.22, 0.1);
    Paint(cr, palette::kWhite, kLine);
  }
}

void PlatePath(cairo_t* cr, int plate) {
  switch (plate) {
    case 1:  // round cushion
      Ellipse(cr, 0, -0.28, 2.2, 0.5);
      break;
    case 2:  // board
      RoundedRect(cr, 0, -0.34, 4.5, 0.68, 0.22);
      break;
    case 3:  // fan shelf
      cairo_move_to(cr, -2.3, 0);
      cairo_line_to(cr, 2.3, 0);
      cairo_curve_to(cr, 2.0, -0.9, 0.9, -1.0, 0, -1.0);
      cairo_curve_to(cr, -0.9, -1.0, -2.0, -0.9, -2.3, 0);
      cairo_close_path(cr);
      break;
    case 4:  // hammock cloth
      cairo_move_to(cr, -2.2, 0.5);
      cairo_curve_to(cr, -1.2, -0.7, 1.2, -0.7, 2.2, 0.5);
      cairo_curve_to(cr, 1.2, -0.2, -1.2, -0.2, -2.2, 0.5);
      cairo_close_path(cr);
      break;
    case 5:  // square cage base
      RoundedRect(cr, 0, -0.3, 4.3, 0.6, 0.12);
      break;
    case 6:  // round cage base
      Ellipse(cr, 0, -0.25, 2.15, 0.42);
      break;
    case 7:  // play tube lying flat
      RoundedRect(cr, 0, -0.45, 4.6, 0.9, 0.45);
      break;
    case 8:  // nest bowl
      cairo_move_to(cr, -2.1, 0.15);
      cairo_curve_to(cr, -2.0, -0.9, 2.0, -0.9, 2.1, 0.15);
      cairo_close_path(cr);
      break;
    case 9:  // swing seat
      RoundedRect(cr, 0, -0.2, 3.6, 0.4, 0.16);
      break;
    default:
      break;
  }
}

// Ropes, posts and other parts drawn before the plate itself.
void PlateBack(cairo_t* cr, int plate) {
  if (plate == 4) {
    for (int side = -1; side <= 1; side += 2) {
      RoundedRect(cr, side * 2.3, 0.3, 0.26, 2.2, 0.12);
      Paint(cr, kPlateTrim, kLine);
    }
  } else if (plate == 9) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, side * 1.5, -0.1);
      cairo_line_to(cr, side * 1.3, 5.4);
      Stroke(cr, palette::kOutline, 0.1 + 2 * kLine);
      cairo_move_to(cr, side * 1.5, -0.1);
      cairo_line_to(cr, side * 1.3, 5.4);
      Stroke(cr, kPlateTrim, 0.1);
    }
  }
}

// A light rim along the top and a soft shade along the bottom, inside the plate's outline, so
// every plate reads as a rounded solid rather than a flat cut-out.
void PlateShading(cairo_t* cr, int plate) {
  double x0, y0, x1, y1;
  PlatePath(cr, plate);
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_clip(cr);
  const double h = y1 - y0;
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.55, 0.36, 0.25, 0.28);
  cairo_pattern_add_color_stop_rgba(shade, 0.45, 0.55, 0.36, 0.25, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0.8, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 1, 1, 1, 0.55);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  // A highlight streak on the upper left.
  RoundedRect(cr, x0 + (x1 - x0) * 0.28, y1 - h * 0.22, (x1 - x0) * 0.3, std::max(h * 0.12, 0.06), 0.05);
  SetColor(cr, WithAlpha(palette::kWhite, 0.7));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A row of stitches (short dashes) along a path given as a polyline.
void Stitches(cairo_t* cr, double x0, double y, double x1, double sag) {
  const double dash[] = {0.16, 0.12};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 / 2, y - sag, x1 / 2, y - sag, x1, y);
  Stroke(cr, WithAlpha(palette::kWhite, 0.95), 0.07);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void PlateDetail(cairo_t* cr, int plate) {
  switch (plate) {
    case 1:  // a quilted cushion with a button in the middle
      Stitches(cr, -1.85, -0.3, 1.85, 0.25);
      Circle(cr, -1.1, -0.45, 0.07);
      Circle(cr, 1.1, -0.45, 0.07);
      SetColor(cr, WithAlpha(kPlateTrim, 0.9));
      cairo_fill(cr);
      break;
    case 2:  // nail heads at both ends of the board
    case 5:
      for (int side = -1; side <= 1; side += 2) {
        Circle(cr, side * 1.85, -0.36, 0.08);
        Paint(cr, kPlateTrim, kLine * 0.6, 0);
      }
      break;
    case 3:  // scallops along the fan's rim
      for (int i = 0; i < 7; ++i) {
        const double x = -1.95 + i * 0.65;
        Circle(cr, x, -0.12, 0.14);
        SetColor(cr, WithAlpha(palette::kWhite, 0.75));
        cairo_fill(cr);
      }
      break;
    case 4:  // the cloth's hem
      Stitches(cr, -1.9, 0.28, 1.9, 0.62);
      break;
    case 6:  // a stitched rim on the round base
      Stitches(cr, -1.7, -0.3, 1.7, 0.2);
      break;
    case 7:  // stripes round the tube
      for (int i = -2; i <= 1; ++i) {
        RoundedRect(cr, i * 0.9 + 0.2, -0.45, 0.26, 0.88, 0.1);
        SetColor(cr, WithAlpha(palette::kWhite, 0.55));
        cairo_fill(cr);
      }
      break;
    case 8:  // twigs woven into the nest
      for (int i = 0; i < 7; ++i) {
        const double x = -1.6 + i * 0.53;
        cairo_move_to(cr, x - 0.25, -0.15 - 0.1 * (i % 2));
        cairo_line_to(cr, x + 0.25, -0.45 + 0.1 * (i % 2));
        Stroke(cr, WithAlpha(palette::kWoodDark, 0.55), 0.06);
      }
      break;
    case 9:  // rope knots where the ropes hold the seat
      for (int side = -1; side <= 1; side += 2) {
        Circle(cr, side * 1.5, -0.05, 0.14);
        Paint(cr, kPlateTrim, kLine * 0.7, 0);
      }
      break;
    default:
      break;
  }
}

Picture PlatePicture() { return Picture::World(330, 420, kPpu, 0.5, 1.3 * kPpu / 420); }

void Glow(cairo_t* cr, int plate) {
  for (int i = 4; i >= 1; --i) {
    PlatePath(cr, plate);
    cairo_set_line_width(cr, 0.12 * i);
    SetColor(cr, Rgba{1, 0.93, 0.45, 0.18});
    cairo_stroke(cr);
  }
  PlatePath(cr, plate);
  SetColor(cr, Rgba{1, 0.97, 0.7, 0.35});
  cairo_fill(cr);
}

// A frame around the platform's room, dashed, for the editor's selection.
Picture Frame(double height) {
  Picture p = Picture::World(340, static_cast<int>((height + 1.6) * kPpu), kPpu, 0.5, 1.3 / (height + 1.6));
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, height / 2 - 1.0, 5.0, height + 0.2, 0.45);
  const double dash[] = {0.45, 0.25};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, palette::kOutline, 0.22);
  RoundedRect(cr, 0, height / 2 - 1.0, 5.0, height + 0.2, 0.45);
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, palette::kLemon, 0.12);
  cairo_set_dash(cr, nullptr, 0, 0);
  return p;
}

Picture Wrench() {
  Picture p = Picture::World(72, 72, kPpu, 0.5, 0.5);
  cairo_t* cr = p.cr();
  Circle(cr, 0, 0, 0.5);
  Paint(cr, palette::kHoney, kLine);
  cairo_save(cr);
  cairo_rotate(cr, -kPi / 4);
  RoundedRect(cr, 0, -0.08, 0.14, 0.5, 0.06);
  Paint(cr, palette::kWhite, 0.04);
  Circle(cr, 0, 0.2, 0.15);
  Paint(cr, palette::kWhite, 0.04);
  Circle(cr, 0, 0.27, 0.06);
  FillFlat(cr, palette::kHoney);
  cairo_new_path(cr);
  cairo_restore(cr);
  return p;
}

// Connector pictures span x -2.6..2.6 and y -2.2..4.8 around the connector's position.
Picture ConnectorPicture() {
  return Picture::World(static_cast<int>(5.2 * kPpu), static_cast<int>(7.0 * kPpu), kPpu, 0.5, 2.2 / 7.0);
}

void Post(cairo_t* cr, double x, double bottom, double top, double width) {
  RoundedRect(cr, x, (bottom + top) / 2, width, top - bottom, width * 0.35);
  Paint(cr, kPillar, kLine);
  RoundedRect(cr, x, bottom + 0.12, width + 0.25, 0.24, 0.1);
  Paint(cr, Darken(kPillar, 0.08), kLine);
  cairo_move_to(cr, x - width * 0.2, bottom + 0.4);
  cairo_line_to(cr, x - width * 0.2, top - 0.3);
  Stroke(cr, WithAlpha(palette::kWhite, 0.7), width * 0.15);
}

void Pillar(cairo_t* cr, int n) {
  const double top = kRowGap - kConnectorLift - kPlateDepth + 0.2;  // into the upper plate's underside
  // What holds the upper plate: 0 a post, 1 a block stand, 2 double posts, 3 a swing frame.
  const int holders[18] = {0, 0, 1, 2, 3, 0, 1, 0, 2, 3, 0, 1, 1, 2, 3, 2, 0, 3};
  const int upper = holders[n];
  // The lower end: on the lower seat, on a cage's roof, or (hammock, swing) past the lower plate's ends.
  double bottom = -kConnectorLift + 0.05;
  bool sides = n == 7 || n == 12 || n == 15 || n == 17;
  if (n >= 10 && n <= 14) bottom = -kConnectorLift + 3.7;
  if (n == 7) bottom = -kConnectorLift - 0.5;
  if (n == 16) {
    RoundedRect(cr, 0, (bottom + top) / 2, 1.3, top - bottom, 0.3);
    Paint(cr, kPillar, kLine);
    for (double y = bottom + 0.8; y < top; y += 1.2) {
      RoundedRect(cr, 0, y, 1.5, 0.22, 0.1);
      Paint(cr, Darken(kPillar, 0.08), kLine);
    }
    return;
  }
  if (sides) {
    for (int side = -1; side <= 1; side += 2) Post(cr, side * 2.35, -kConnectorLift - 0.6, top, 0.32);
    return;
  }
  switch (upper) {
    case 0:  // a post
      Post(cr, 0, bottom, top, 0.5);
      break;
    case 1:  // a block stand
      Post(cr, 0, bottom, top, 1.0);
      break;
    case 2:  // double posts
      for (int side = -1; side <= 1; side += 2) Post(cr, side * 1.1, bottom, top, 0.36);
      break;
    default: {  // a swing frame: two legs meeting at the top
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 1.5, bottom + 0.1);
        cairo_line_to(cr, side * 0.3, top);
        Stroke(cr, palette::kOutline, 0.32 + 2 * kLine);
        cairo_move_to(cr, side * 1.5, bottom + 0.1);
        cairo_line_to(cr, side * 0.3, top);
        Stroke(cr, kPillar, 0.32);
      }
      RoundedRect(cr, 0, (bottom + top) / 2, 2.2, 0.2, 0.1);
      Paint(cr, Darken(kPillar, 0.08), kLine);
      break;
    }
  }
}

// A ramp with steps from the upper-left plate's edge down to the lower-right plate's edge.
void Stair(cairo_t* cr) {
  const Point from{-1.9, kRowGap - kConnectorLift - 0.15}, to{1.9, -kConnectorLift + 0.05};
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  Stroke(cr, palette::kOutline, 0.6 + 2 * kLine);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  Stroke(cr, kPillar, 0.6);
  const int steps = 7;
  for (int i = 0; i <= steps; ++i) {
    const double t = (i + 0.5) / (steps + 1);
    const double x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
    RoundedRect(cr, x, y + 0.12, 0.62, 0.18, 0.08);
    Paint(cr, Darken(kPillar, 0.08), kLine * 0.8);
  }
}

}  // namespace

void DrawPlate(cairo_t* cr, int plate, int layer) {
  if (layer == 0) {
    PlateBack(cr, plate);
    PlatePath(cr, plate);
    FillSoft(cr, plate == 8 ? Hex("EBC9A0") : kPlateWood, 0.3);
    cairo_new_path(cr);
    PlateShading(cr, plate);
    PlateDetail(cr, plate);
    PlatePath(cr, plate);
    Outline(cr, kLine);
    return;
  }
  switch (plate) {
    case 4: {  // the hammock's net in front of the cat: a rope rim and a diamond mesh below it
      auto netArea = [cr] {
        cairo_move_to(cr, -2.2, 0.5);
        cairo_curve_to(cr, -1.2, -0.25, 1.2, -0.25, 2.2, 0.5);
        cairo_curve_to(cr, 1.2, -0.75, -1.2, -0.75, -2.2, 0.5);
        cairo_close_path(cr);
      };
      netArea();
      SetColor(cr, WithAlpha(palette::kWhite, 0.25));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip(cr);
      for (int pass = 0; pass < 2; ++pass) {
        for (int i = -8; i <= 8; ++i) {
          for (int dir = -1; dir <= 1; dir += 2) {
            cairo_move_to(cr, i * 0.45 - 1.2 * dir, 0.7);
            cairo_line_to(cr, i * 0.45 + 1.2 * dir, -0.9);
          }
        }
        if (pass == 0)
          Stroke(cr, palette::kOutline, 0.13);
        else
          Stroke(cr, Hex("FFF4E6"), 0.07);
      }
      cairo_restore(cr);
      for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, -2.2, 0.5);
        cairo_curve_to(cr, -1.2, -0.25, 1.2, -0.25, 2.2, 0.5);
        Stroke(cr, pass == 0 ? palette::kOutline : kPlateTrim, pass == 0 ? 0.2 + 2 * kLine : 0.2);
      }
      for (int i = -2; i <= 2; ++i) {
        const double t = (i + 2.5) / 5.0;
        const double x = -2.2 + 4.4 * t;
        const double y = 0.5 - 0.75 * 4 * t * (1 - t) * 0.75;
        Circle(cr, x, y, 0.12);
        Paint(cr, Hex("F7B7C3"), kLine * 0.7, 0);
      }
      break;
    }
    case 5:
      Bars(cr, 2.05, 3.6, false);
      break;
    case 6:
      Bars(cr, 2.05, 3.6, true);
      break;
    case 7:  // the tube's rim in front
      for (int pass = 0; pass < 2; ++pass) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -0.45, 2.3, kPi * 1.12, kPi * 1.88);
        Stroke(cr, pass == 0 ? palette::kOutline : kPlateTrim, pass == 0 ? 0.16 + 2 * kLine : 0.16);
      }
      break;
    case 8:  // the nest's rim
      Ellipse(cr, 0, 0.1, 2.1, 0.28);
      Stroke(cr, palette::kOutline, 0.3 + 2 * kLine);
      Ellipse(cr, 0, 0.1, 2.1, 0.28);
      Stroke(cr, Hex("DDB183"), 0.3);
      break;
    default:
      break;
  }
}

void MakeField(const ContentTables& tables, AssetSink& sink) {
  for (const PlateRow& plate : tables.plates) {
    if (plate.id <= 0) continue;
    const std::string id = std::to_string(plate.id);
    Picture p = PlatePicture();
    DrawPlate(p.cr(), plate.id, 0);
    sink.Sprite("plate", "stage_" + id, p, "field");
    for (int k = 1; k < plate.spriteCount; ++k) {
      Picture second = PlatePicture();
      DrawPlate(second.cr(), plate.id, k);
      sink.Sprite("plate", "stage_" + id + "_" + std::to_string(k), second, "field");
    }
    Picture bright = PlatePicture();
    Glow(bright.cr(), plate.id);
    sink.Sprite("plate", "bright_" + id, bright, "field");
  }
  sink.Sprite("plate", "frame_S", Frame(4.6), "field");
  sink.Sprite("plate", "frame_L", Frame(5.8), "field");
  sink.Sprite("plate", "wrench", Wrench(), "field");
  // The platform template shows its wrench from its own bundle.
  sink.Sprite("platform", "wrench", Wrench(), "");
  for (int n = 1; n <= 17; ++n) {
    Picture p = ConnectorPicture();
    Pillar(p.cr(), n);
    sink.Sprite("connector", "pillar_" + std::to_string(n), p, "field");
  }
  Picture stair = ConnectorPicture();
  Stair(stair.cr());
  sink.Sprite("connector", "stair", stair, "field");
}

}  // namespace art

/*
 * Draws the capsule and daily wheel pictures and builds the capsule's animated template. MakeGacha
 * drives it all: for ranks 0 to 2 it renders the whole capsule, its two halves and a shine into
 * the sink, then adds the figure and the wheel pictures. The figure names the halves and shines as
 * "other/..." strings, so the asset names in CapsuleFigure and MakeGacha have to change together.
 */
#include "tools/art_gen/GachaArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/art_gen/CatLook.h"
#include "tools/art_gen/CatShape.h"
#include "tools/art_gen/FigureJson.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Outline width of the capsules, in picture units: at 256 pixels for -1..1 it is 6.4 pixels. The
// other pictures give their own widths.
constexpr double kLine = 0.05;
// Capsule pictures are drawn in -1..1 and shown 220 canvas units wide.
constexpr int kCapsulePixels = 256;
constexpr double kCapsuleSize = 220;

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The clip number of each rank's capsule animations.
int AnimationNumber(int rank) { return rank == 0 ? 1 : rank == 1 ? 2 : 5; }

// Half of a capsule: the coloured top dome (with the rank's pattern) or the clear cream bottom.
void CapsuleHalf(cairo_t* cr, int rank, bool top) {
  const Rgba color = RankColor(rank);
  auto shell = [cr, top] {
    cairo_new_sub_path(cr);
    // Angles grow from +x towards +y and y points up here, so 0..pi is the upper half. Closing the
    // path adds the straight edge along the seam.
    cairo_arc(cr, 0, 0, 0.82, top ? 0 : kPi, top ? kPi : 2 * kPi);
    cairo_close_path(cr);
  };
  shell();
  FillSoft(cr, top ? color : palette::kCream, 0.3);
  cairo_save(cr);
  // Keeps the pattern and gloss inside the dome; the white band, for one, is drawn from -1 to 1
  // although the shell ends at 0.82.
  cairo_clip(cr);
  if (top) {
    // N plain, R one white band, SR stars: a pattern per rank besides the colour.
    if (rank == 1) {
      cairo_rectangle(cr, -1, 0.32, 2, 0.16);
      SetColor(cr, WithAlpha(palette::kWhite, 0.85));
      cairo_fill(cr);
    } else if (rank >= 2) {
      const Point stars[] = {{-0.42, 0.32}, {0.1, 0.55}, {0.45, 0.22}};
      for (const Point& s : stars) {
        Star(cr, s.x, s.y, 0.15, 0.07, 5);
        SetColor(cr, palette::kWhite);
        cairo_fill(cr);
      }
    }
    Gloss(cr, -0.38, 0.45, 0.16, 0.1, 0.6);
  }
  cairo_restore(cr);
  // Clipping consumed the path, and restoring the state does not bring it back, so the shell is
  // built again for its outline.
  shell();
  Outline(cr, kLine);
  // The seam band.
  RoundedRect(cr, 0, top ? 0.05 : -0.05, 1.72, 0.12, 0.05);
  // The top band covers y -0.01..0.11 and the bottom one -0.11..0.01, so the halves overlap by
  // 0.02 and leave no gap when shown together.
  Paint(cr, top ? Darken(color, 0.15) : Darken(palette::kCream, 0.12), kLine * 0.8, 0.1);
}

Picture Capsule(int rank, int halves) {  // halves: 1 top, 2 bottom, 3 both
  Picture p = Picture::Icon(kCapsulePixels, kCapsulePixels);
  // `halves` is a bit mask. The bottom goes first so that the top's seam band lies over it when
  // both are drawn.
  if (halves & 2) CapsuleHalf(p.cr(), rank, false);
  if (halves & 1) CapsuleHalf(p.cr(), rank, true);
  return p;
}

Picture Burst(int rank) {
  Picture p = Picture::Icon(kCapsulePixels, kCapsulePixels);
  cairo_t* cr = p.cr();
  const Rgba c = Lighten(RankColor(rank), 0.4);
  // Twelve wedges, 30 degrees apart and 0.24 radians wide, are gathered in one path and filled
  // once, so they share a single fade from the centre. The idle clip's shine rotation depends on
  // this spacing.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - 0.12), std::sin(a - 0.12));
    cairo_line_to(cr, std::cos(a + 0.12), std::sin(a + 0.12));
    cairo_close_path(cr);
  }
  cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0.1, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  // Releases only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(fade);
  return p;
}

json CapsuleFigure() {
  const double s = kCapsuleSize;
  // The parts start with the rank 0 pictures. One figure serves every rank, because each clip
  // swaps in its own rank's sprites at time 0.
  std::vector<json> parts{ImagePart("Shine", "other/Capsule_Shine_0", s * 1.6, s * 1.6, 0.5, 0.5, 0, 0),
                          ImagePart("Bottom", "other/Capsule_0_Bottom", s, s, 0.5, 0.5, 0, 0),
                          ImagePart("Top", "other/Capsule_0_Top", s, s, 0.5, 0.5, 0, 0)};
  std::vector<json> clips;
  for (int rank = 0; rank < 3; ++rank) {
    // Ranks 0, 1 and 2 give the clip suffixes 1, 2 and 5, while the sprite names use the rank
    // itself.
    const std::string r = std::to_string(rank), n = std::to_string(AnimationNumber(rank));
    const std::string top = "other/Capsule_" + r + "_Top", bottom = "other/Capsule_" + r + "_Bottom";
    const std::string shine = "other/Capsule_Shine_" + r;
    // Higher ranks wobble harder, so a rare capsule already looks eager before it opens.
    const double wobble = 4 + 3 * rank, period = 1.2 - 0.2 * rank;
    // Rank 0 swings 4 degrees in 1.2 s, rank 2 swings 10 degrees in 0.8 s. The wobble ends where
    // it began, and the shine turns 30 degrees, exactly one spoke of Burst, so the loop repeats
    // without a visible jump. Rank 0 has shine alpha 0 throughout.
    ClipBuilder idle("Idle_" + n, period);
    idle.Sprites("Top", {{0, top}})
        .Sprites("Bottom", {{0, bottom}})
        .Sprites("Shine", {{0, shine}})
        .Channel("Top", "rotationZ",
                 {{0, -wobble}, {period / 2, wobble, "InOutSine"}, {period, -wobble, "InOutSine"}})
        .Channel("Bottom", "rotationZ",
                 {{0, -wobble}, {period / 2, wobble, "InOutSine"}, {period, -wobble, "InOutSine"}})
        .Channel("Top", "positionY", {{0, 0}, {period, 0}})
        .Channel("Top", "alpha", {{0, 1}, {period, 1}})
        .Channel("Shine", "alpha",
                 {{0, rank * 0.25}, {period / 2, rank * 0.4, "InOutSine"}, {period, rank * 0.25}})
        .Channel("Shine", "rotationZ", {{0, 0}, {period, 30}});
    // The top first dips 10 units until 0.15 s, then flies up and to the right until 0.6 s, fading
    // from 0.4 to 0.8 s. The bottom stays in place and fades slightly later, while the shine peaks
    // at 0.2 s and keeps growing as it fades.
    ClipBuilder open("Open_" + n, 1.0);
    open.Sprites("Top", {{0, top}})
        .Sprites("Bottom", {{0, bottom}})
        .Sprites("Shine", {{0, shine}})
        .Channel("Top", "rotationZ", {{0, 0}, {0.15, -8, "OutQuad"}, {0.6, 35, "OutQuad"}, {1.0, 35}})
        .Channel("Bottom", "rotationZ", {{0, 0}, {1.0, 0}})
        .Channel("Top", "positionY", {{0, 0}, {0.15, -10, "OutQuad"}, {0.6, 260, "OutQuad"}, {1.0, 260}})
        .Channel("Top", "positionX", {{0, 0}, {0.15, 0}, {0.6, 90, "OutQuad"}, {1.0, 90}})
        .Channel("Top", "alpha", {{0, 1}, {0.4, 1}, {0.8, 0}, {1.0, 0}})
        .Channel("Bottom", "alpha", {{0, 1}, {0.5, 1}, {0.9, 0}, {1.0, 0}})
        .Channel("Shine", "alpha", {{0, 0}, {0.2, 1, "OutQuad"}, {1.0, 0, "InQuad"}})
        .Channel("Shine", "scaleX", {{0, 0.4}, {0.5, 1.3, "OutQuad"}, {1.0, 1.5}})
        .Channel("Shine", "scaleY", {{0, 0.4}, {0.5, 1.3, "OutQuad"}, {1.0, 1.5}});
    clips.push_back(idle.Build());
    clips.push_back(open.Build());
  }
  return InterfaceFigure("GachaCapsule", s, s, parts, clips, "Idle_1");
}

// The daily wheel: six pastel sectors with pegs on the rim and a paw hub.
Picture Wheel() {
  Picture p = Picture::Icon(640, 640);
  cairo_t* cr = p.cr();
  const char* colors[] = {"FFD6A5", "BDE0FE", "FFC8DD", "CAFFBF", "E2C2FF", "FDFFB6"};
  DropShadow(cr, 0, -0.06, 0.98, 0.98, 0.25);
  Circle(cr, 0, 0, 0.96);
  Paint(cr, palette::kWood, 0.035);
  for (int i = 0; i < 6; ++i) {
    // Sectors run clockwise from the top: sector 0 spans 90 to 30 degrees, sector 1 spans 30 to
    // -30.
    const double a0 = kPi / 2 - i * kPi / 3, a1 = a0 - kPi / 3;
    cairo_move_to(cr, 0, 0);
    // The negative arc follows the falling angles; the plain arc would go the other way round and
    // cover 300 degrees.
    cairo_arc_negative(cr, 0, 0, 0.84, a0, a1);
    cairo_close_path(cr);
    FillSoft(cr, Hex(colors[i]), 0.15);
    Stroke(cr, palette::kOutline, 0.025);
  }
  for (int i = 0; i < 6; ++i) {
    const double a = kPi / 2 - i * kPi / 3;
    // Each peg sits on a border between sectors, at radius 0.9, midway between the sectors' edge
    // (0.84) and the rim (0.96).
    Circle(cr, 0.9 * std::cos(a), 0.9 * std::sin(a), 0.045);
    Paint(cr, palette::kWhite, 0.02, 0);
  }
  Circle(cr, 0, 0, 0.16);
  Paint(cr, palette::kHoney, 0.03);
  Circle(cr, 0, 0, 0.05);
  SetColor(cr, Darken(palette::kHoney, 0.3));
  cairo_fill(cr);
  return p;
}

// The pointer: a striped cat tail hanging down from its root (the pivot, so it swings about it), its
// white tip pointing at the wheel.
Picture CatTail() {
  // At 65 pixels per unit the picture is 4 units high, and the pivot at 0.94 leaves 3.76 units
  // below the root, enough for the tip, which reaches about -3.6.
  Picture p = Picture::World(120, 260, 65, 0.5, 0.94);
  cairo_t* cr = p.cr();
  // The same look number as in WheelCat, so tail and cat match.
  const CatLook look = LookFor(2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.45, -1.0, -0.45, -2.2, 0, -3.2);
    // The wide dark stroke goes first and the narrower fur covers its middle, leaving a rim of
    // 0.07 on each side.
    Stroke(cr, pass == 0 ? palette::kOutline : look.fur, pass == 0 ? 0.58 : 0.44);
  }
  for (int i = 0; i < 3; ++i) {
    const double y = -0.7 - i * 0.8;
    cairo_move_to(cr, -0.2, y + 0.05);
    cairo_line_to(cr, 0.2, y - 0.08);
    Stroke(cr, look.accent, 0.14);
  }
  Circle(cr, 0, -3.25, 0.3);
  Paint(cr, palette::kWhite, 0.07, 0.1);
  return p;
}

Picture WheelCat() {
  Picture p = Picture::Icon(300, 300, 1.0);
  // Moves the origin down by half the cat's height of 1.9.
  cairo_translate(p.cr(), 0, -0.95);
  DrawCat(p.cr(), CatGeometry::ForHeight(1.9), LookFor(2));
  return p;
}

// A ball of yarn-like fur: a pink sphere wrapped in curved strands, with a loose end.
Picture HairBall() {
  Picture p = Picture::Icon(200, 200);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -0.82, 0.7, 0.14);
  Circle(cr, 0, 0, 0.78);
  Paint(cr, palette::kPink, 0.07, 0.25);
  cairo_save(cr);
  // Slightly smaller than the ball (0.78), so the strands stop short of its outline.
  Circle(cr, 0, 0, 0.74);
  cairo_clip(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = i * kPi / 5;
    cairo_save(cr);
    cairo_rotate(cr, a);
    Ellipse(cr, 0, 0, 0.78, 0.28 + 0.06 * i);
    cairo_restore(cr);
    // The rotated ellipse can be stroked after the restore because the path is not part of the
    // saved state; the outer clip still applies.
    Stroke(cr, WithAlpha(palette::kRose, 0.7), 0.05);
  }
  cairo_restore(cr);
  // Starts on the ball's edge, about 0.78 from the centre, and runs outwards, so it has to come
  // after the clip is lifted.
  cairo_move_to(cr, 0.55, -0.55);
  cairo_curve_to(cr, 0.8, -0.8, 0.95, -0.6, 0.9, -0.9);
  Stroke(cr, palette::kRose, 0.06);
  Gloss(cr, -0.3, 0.35, 0.16, 0.1);
  return p;
}

}  // namespace

void MakeGacha(AssetSink& sink) {
  for (int rank = 0; rank < 3; ++rank) {
    const std::string r = std::to_string(rank);
    sink.Sprite("other", "Capsule_" + r, Capsule(rank, 3), "gacha");
    // The halves use the same canvas as the whole capsule, so laid over each other at equal size
    // and position they line up.
    sink.Sprite("other", "Capsule_" + r + "_Top", Capsule(rank, 1), "");
    sink.Sprite("other", "Capsule_" + r + "_Bottom", Capsule(rank, 2), "");
    sink.Sprite("other", "Capsule_Shine_" + r, Burst(rank), "gacha");
  }
  sink.Json("element", "GachaCapsule", CapsuleFigure());
  sink.Sprite("other", "Wheel", Wheel(), "gacha");
  sink.Sprite("other", "WheelCatTail", CatTail(), "gacha");
  sink.Sprite("other", "WheelCat", WheelCat(), "gacha");
  sink.Sprite("other", "HairBall", HairBall(), "gacha");
}

}  // namespace art

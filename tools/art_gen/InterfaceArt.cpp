/*
 * Draws the shared interface pictures with cairo and builds one animated figure as JSON, all
 * handed to the asset sink by MakeInterface. Each drawing function returns a finished Picture,
 * painted from back to front, and several are called again with another colour, size or on/off
 * flag to make a family of sprites. Small icons count in units of half their shorter side, and
 * panels, buttons and bars in pixels. Button, TextPath and PanelOf stand outside the unnamed
 * namespaces, so other generators can link to them. The figure refers to its sprite by bundle and
 * name, so the two must stay in step.
 */
#include "tools/art_gen/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/art_gen/FigureJson.h"

#include "tools/art_gen/FieldArt.h"
#include "tools/art_gen/IconFit.h"
#include "tools/art_gen/Shapes.h"

namespace art {

namespace {

// Outline width in units of half the shorter side: about 5 pixels on the 160 pixel trophies. The
// 64 pixel icons pass 0.1 instead, a little over 3 pixels, where this value would give less than
// 2.
constexpr double kLine = 0.06;

// Trophy colours by rank: bronze, silver, gold, then the pastel gems.
Rgba TrophyColor(int rank) {
  // The eight colours repeat: rank 1 gives index 0, rank 8 index 7, and rank 9 index 0 again.
  // Adding 8 before the remainder keeps rank 0 valid too (index 7), but a rank below -7 would give
  // a negative index. MakeInterface passes positive ranks.
  const char* colors[] = {"E8B08A", "D8DCE6", "FFD24D", "8FD0F5", "C9B4F2", "FFB3C6", "9BE0B8", "FF9F6E"};
  return Hex(colors[(rank - 1 + 8) % 8]);
}

// Handles first, then cup, stem, base and star, each covering the joins of the parts before it.
// The rank changes the colour and nothing else.
Picture Trophy(int rank) {
  Picture p = Picture::Icon(160, 160);
  cairo_t* cr = p.cr();
  const Rgba c = TrophyColor(rank);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, side * 0.52, 0.35, 0.22, 0.26);
    Stroke(cr, palette::kOutline, 0.16);
    // The same ellipse stroked narrower in the trophy's colour, which leaves 0.04 of the dark
    // stroke showing on both sides as the outline.
    Ellipse(cr, side * 0.52, 0.35, 0.22, 0.26);
    Stroke(cr, c, 0.08);
  }
  cairo_move_to(cr, -0.55, 0.75);
  cairo_line_to(cr, 0.55, 0.75);
  cairo_curve_to(cr, 0.55, 0.0, 0.3, -0.2, 0, -0.25);
  cairo_curve_to(cr, -0.3, -0.2, -0.55, 0.0, -0.55, 0.75);
  cairo_close_path(cr);
  Paint(cr, c, kLine);
  RoundedRect(cr, 0, -0.42, 0.2, 0.3, 0.05);
  Paint(cr, Darken(c, 0.1), kLine);
  RoundedRect(cr, 0, -0.68, 0.8, 0.26, 0.08);
  Paint(cr, palette::kWoodDark, kLine);
  Star(cr, 0, 0.33, 0.22, 0.1, 5);
  Paint(cr, palette::kWhite, kLine * 0.7, 0);
  Gloss(cr, -0.3, 0.5, 0.08, 0.14, 0.5);
  return p;
}

// A gold disc with a darker ring inside it; the same drawing serves two sprites in different
// bundles.
Picture SmallCoin() {
  Picture p = Picture::Icon(64, 64);
  Circle(p.cr(), 0, 0, 0.8);
  Paint(p.cr(), palette::kGold, 0.1);
  Circle(p.cr(), 0, 0, 0.5);
  Stroke(p.cr(), Darken(palette::kGold, 0.2), 0.1);
  return p;
}

// The gem counterpart of SmallCoin, made to the same 64 pixel size and outline width.
Picture SmallGem() {
  Picture p = Picture::Icon(64, 64);
  GemShape(p.cr(), 0, 0, 1.6, 1.4);
  Paint(p.cr(), Hex("8FD0F5"), 0.1);
  Gloss(p.cr(), -0.35, 0.35, 0.15, 0.1);
  return p;
}

}  // namespace

// The darker shape sits 6 pixels below the face and shows as a lip. At 320 x 120 the lip spans -56
// to 50 and the face -50 to 56, both 312 wide with corners of about 45. Taking half the height as
// the extent gives pixel units as long as the button is at least as wide as it is tall.
Picture Button(int width, int height, const Rgba& color) {
  Picture p = Picture::Icon(width, height, height / 2.0);
  const double w = width - 8, h = height - 8;
  RoundedRect(p.cr(), 0, -3, w, h - 6, h * 0.4);
  FillFlat(p.cr(), Darken(color, 0.3));
  // Clears the lip's path so that it isn't painted over in the face colour.
  cairo_new_path(p.cr());
  RoundedRect(p.cr(), 0, 3, w, h - 6, h * 0.4);
  Paint(p.cr(), color, 4);
  Gloss(p.cr(), -w * 0.25, h * 0.22, w * 0.15, h * 0.08, 0.45);
  return p;
}

namespace {

Picture Panel() {
  Picture p = Picture::Icon(400, 400, 200);
  RoundedRect(p.cr(), 0, 0, 388, 388, 48);
  Paint(p.cr(), palette::kCream, 6, 0.1);
  // The inner border runs 16 pixels inside the card's edge, and its corner radius drops by 12 with
  // it.
  RoundedRect(p.cr(), 0, 0, 356, 356, 36);
  Stroke(p.cr(), WithAlpha(palette::kPeach, 0.8), 4);
  return p;
}

// The level-up popup's platform reward: a wooden platform on two legs with a green "+" badge, as tall as
// the gem beside it.
Picture PlatformReward() {
  // One unit is 100 pixels here, so the frame reaches 1.2 to each side and 1 up and down. The
  // badge, centred at (0.86, 0.66) with radius 0.3, stays just inside the upper right corner.
  Picture p = Picture::Icon(240, 200);
  cairo_t* cr = p.cr();
  DropShadow(cr, 0, -0.86, 0.95, 0.1);
  // Legs before slab, slab before top: the leg tops end inside the slab, which hides them.
  for (int side = -1; side <= 1; side += 2) {
    RoundedRect(cr, side * 0.72, -0.42, 0.18, 0.86, 0.07);
    Paint(cr, palette::kWoodDark, kLine);
  }
  RoundedRect(cr, 0, 0.02, 2.2, 0.34, 0.14);
  Paint(cr, palette::kWoodDark, kLine);
  Ellipse(cr, 0, 0.2, 1.1, 0.3);
  Paint(cr, palette::kWood, kLine);
  Gloss(cr, -0.5, 0.28, 0.22, 0.07, 0.5);
  Circle(cr, 0.86, 0.66, 0.3);
  Paint(cr, palette::kLeaf, kLine);
  // The two bars of the plus are separate pieces of one path, stroked together.
  cairo_move_to(cr, 0.86 - 0.15, 0.66);
  cairo_line_to(cr, 0.86 + 0.15, 0.66);
  cairo_move_to(cr, 0.86, 0.66 - 0.15);
  cairo_line_to(cr, 0.86, 0.66 + 0.15);
  Stroke(cr, palette::kWhite, 0.09);
  return p;
}

// The round cushion the new cat sits on in the new-cat popup.
Picture Cushion() {
  // An extent of 0.34 for half the height makes a unit about 221 pixels, so the 440 pixel width
  // spans almost exactly -1 to 1 and the ellipses can be given as fractions of the half width.
  Picture p = Picture::Icon(440, 150, 0.34);
  cairo_t* cr = p.cr();
  Ellipse(cr, 0, -0.04, 0.98, 0.27);
  Paint(cr, Darken(palette::kRose, 0.05), 0.03);
  Ellipse(cr, 0, 0.04, 0.94, 0.24);
  Paint(cr, palette::kPink, 0.03);
  Ellipse(cr, 0, 0.07, 0.62, 0.12);
  Stroke(cr, WithAlpha(palette::kWhite, 0.6), 0.025);
  Gloss(cr, -0.45, 0.12, 0.16, 0.04, 0.5);
  return p;
}

// A video badge: a rounded screen with a play triangle, for the buttons that play a video.
Picture VideoIcon() {
  // A unit is 36 pixels, half the height, so the frame reaches about 1.33 to each side and the 1.9
  // wide screen fits.
  Picture p = Picture::Icon(96, 72);
  cairo_t* cr = p.cr();
  RoundedRect(cr, 0, 0, 1.9, 1.3, 0.3);
  Paint(cr, palette::kCoral, 0.09);
  cairo_move_to(cr, -0.22, 0.36);
  cairo_line_to(cr, 0.42, 0);
  cairo_line_to(cr, -0.22, -0.36);
  cairo_close_path(cr);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  return p;
}

Picture Close() {
  Picture p = Picture::Icon(96, 96);
  Circle(p.cr(), 0, 0, 0.85);
  Paint(p.cr(), palette::kCoral, 0.08);
  for (int side = -1; side <= 1; side += 2) {
    // side = -1 draws the diagonal that rises to the right, side = 1 the one that falls.
    cairo_move_to(p.cr(), -0.35, side * 0.35);
    cairo_line_to(p.cr(), 0.35, -side * 0.35);
    Stroke(p.cr(), palette::kWhite, 0.18);
  }
  return p;
}

// Background and fill bars come from this one shape, so a fill laid over its background matches it
// edge for edge. The radius of 20 is half the height, which makes the ends round.
Picture Bar(const Rgba& color) {
  Picture p = Picture::Icon(400, 48, 24);
  RoundedRect(p.cr(), 0, 0, 392, 40, 20);
  Paint(p.cr(), color, 4, 0.2);
  return p;
}

}  // namespace

// Bold text centred on (x, y) as the current path; the picture's frame is y-up, so the text is
// flipped back upright here.
void TextPath(cairo_t* cr, const char* text, double x, double y, double size) {
  // The path is not part of the state that cairo saves, so the letters outlive the restore while
  // the flip and the font do not. The letters are added to whatever path is already there, so
  // start with an empty one.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, -1);
  // The font has to be set before measuring, because the extents come from the current font. Where
  // DejaVu Sans is not installed a substitute is used, and the letters may come out with another
  // width.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // Centres the inked box, not the advance width. With a width of 80 and an x bearing of 4 the
  // text starts at -44 and its ink runs from -40 to 40. Vertically, a height of 26 with a y
  // bearing of -26 puts the baseline at 13, so the ink runs from -13 to 13.
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text);
  cairo_restore(cr);
}

// A panel of the given pixel size: cream card, warm outline, an inner stitched border. Panels are
// drawn at the shape they are shown in (the sprite sidecar has no nine-slice borders).
Picture PanelOf(int width, int height, const Rgba& fill) {
  // Half the shorter side as extent gives pixel units for tall and wide panels alike. The corner
  // radii and line widths below are fixed pixel counts, so they look the same on every panel size.
  Picture p = Picture::Icon(width, height, std::min(width, height) / 2.0);
  const double w = width - 12, h = height - 12;
  RoundedRect(p.cr(), 0, -4, w, h - 4, 44);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.25));
  cairo_new_path(p.cr());
  RoundedRect(p.cr(), 0, 2, w, h - 4, 44);
  Paint(p.cr(), fill, 6, 0.08);
  // The stitching lies 16 pixels inside the face on all four sides. For a 600 x 800 panel the face
  // is 588 x 784 and the stitched border 556 x 752.
  RoundedRect(p.cr(), 0, 2, w - 32, h - 36, 32);
  const double dash[] = {14, 10};
  cairo_set_dash(p.cr(), dash, 2, 0);
  Stroke(p.cr(), WithAlpha(Darken(fill, 0.2), 0.7), 4);
  // Turns the dashes off again, since they would otherwise stay on for later strokes in this
  // context.
  cairo_set_dash(p.cr(), nullptr, 0, 0);
  return p;
}

namespace {

// A recessed card inside a panel (lists, counters).
Picture Inset(int width, int height, const Rgba& fill, double radius) {
  Picture p = Picture::Icon(width, height, std::min(width, height) / 2.0);
  RoundedRect(p.cr(), 0, 0, width - 6, height - 6, radius);
  // The shade is negative, the opposite sign to the raised pieces, to go with the sunken look.
  Paint(p.cr(), fill, 3, -0.12);
  // A faint line just under the top edge stands for the shadow cast into the recess. At a height
  // of 160 it is centred at 69, with the card's edge at 77.
  RoundedRect(p.cr(), 0, (height - 6) / 2.0 - 8, width - 30, 6, 3);
  FillFlat(p.cr(), WithAlpha(palette::kOutline, 0.12));
  cairo_new_path(p.cr());
  return p;
}

// A title ribbon with folded tails.
Picture Ribbon(const Rgba& color) {
  Picture p = Picture::Icon(640, 170, 85);
  cairo_t* cr = p.cr();
  for (int side = -1; side <= 1; side += 2) {
    // Each tail starts at 230, underneath the front band that reaches 260 to 270, so the band must
    // be drawn afterwards to hide the seam. The point at 280 between the two tips at 312 cuts the
    // notch.
    RoundedPolygon(cr,
                   {{side * 230.0, 30},
                    {side * 312.0, 30},
                    {side * 280.0, -10},
                    {side * 312.0, -50},
                    {side * 230.0, -50}},
                   8);
    Paint(cr, Darken(color, 0.2), 5);
  }
  RoundedPolygon(cr, {{-260, 60}, {260, 60}, {270, -30}, {0, -50}, {-270, -30}}, 22);
  Paint(cr, color, 5, 0.22);
  cairo_move_to(cr, -230, 38);
  cairo_curve_to(cr, -80, 44, 80, 44, 230, 38);
  Stroke(cr, WithAlpha(palette::kWhite, 0.5), 6);
  return p;
}

// The round version of Button: the dark disc reaches down to -0.96 and the face to -0.84, which
// leaves the lip in between.
Picture RoundButton(const Rgba& color) {
  Picture p = Picture::Icon(140, 140);
  Circle(p.cr(), 0, -0.06, 0.9);
  FillFlat(p.cr(), Darken(color, 0.3));
  cairo_new_path(p.cr());
  Circle(p.cr(), 0, 0.04, 0.88);
  Paint(p.cr(), color, 0.07);
  Gloss(p.cr(), -0.32, 0.42, 0.22, 0.12, 0.5);
  return p;
}

// Slightly wider at the foot (112) than at the top (104). The active tab takes the same cream as
// the standard panels and a honey bar near its top edge; the inactive one is a flat, darker peach.
// Both share one outline, so switching doesn't move anything.
Picture Tab(bool on) {
  Picture p = Picture::Icon(240, 110, 55);
  cairo_t* cr = p.cr();
  const Rgba c = on ? palette::kCream : Darken(palette::kPeach, 0.08);
  RoundedPolygon(cr, {{-112, -52}, {-104, 46}, {104, 46}, {112, -52}}, 22);
  Paint(cr, c, 5, on ? 0.1 : 0.0);
  if (on) {
    RoundedRect(cr, 0, 30, 150, 8, 4);
    FillFlat(cr, palette::kHoney);
    cairo_new_path(cr);
  }
  return p;
}

// The attention marker: a red badge with a white "!" (its own colours, shown untinted).
Picture AlertMarker() {
  Picture p = Picture::Icon(80, 80);
  cairo_t* cr = p.cr();
  Circle(cr, 0, 0, 0.86);
  Paint(cr, Hex("F0524F"), 0.1, 0.25);
  // The bar ends at -0.19 and the dot begins at -0.32, which leaves a clear gap between the two.
  RoundedRect(cr, 0, 0.16, 0.22, 0.7, 0.11);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  Circle(cr, 0, -0.45, 0.13);
  FillFlat(cr, palette::kWhite);
  cairo_new_path(cr);
  return p;
}

// The "new" marker: a pink burst with NEW on it.
Picture NewMarker() {
  Picture p = Picture::Icon(150, 110, 55);
  cairo_t* cr = p.cr();
  std::vector<Point> corners;
  for (int i = 0; i < 24; ++i) {
    // 24 corners at steps of 15 degrees alternate between radius 52 and 44, which gives 12 points.
    // The factor 1.3 below stretches the burst sideways to about 68, inside the half width of 75.
    const double a = i * 3.14159265358979 / 12, r = i % 2 ? 44 : 52;
    corners.push_back({r * 1.3 * std::cos(a), r * std::sin(a)});
  }
  RoundedPolygon(cr, corners, 4);
  Paint(cr, Hex("FF6F91"), 4, 0.25);
  TextPath(cr, "NEW", 0, 0, 36);
  FillFlat(cr, palette::kWhite);
  // Outlines the same letters: the text path is still there after the flat fill, so no new path
  // may be started in between.
  Stroke(cr, Darken(Hex("FF6F91"), 0.4), 2);
  return p;
}

// Lit and unlit stars share their geometry and can be swapped in place; the lit one gets stronger
// shading and a highlight.
Picture StarIcon(bool on) {
  Picture p = Picture::Icon(96, 96);
  Star(p.cr(), 0, -0.04, 0.9, 0.42, 5);
  Paint(p.cr(), on ? palette::kGold : palette::kStone, 0.08, on ? 0.35 : 0.15);
  if (on) Gloss(p.cr(), -0.22, 0.25, 0.12, 0.08);
  return p;
}

Picture Lock() {
  Picture p = Picture::Icon(96, 96);
  cairo_t* cr = p.cr();
  // Starts a fresh piece so that the arc isn't joined by a line to an earlier point. With y up,
  // the angles 0 to pi trace the upper half, which is the shackle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.15, 0.36, 0, 3.14159265358979);
  Stroke(cr, palette::kOutline, 0.3);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0.15, 0.36, 0, 3.14159265358979);
  Stroke(cr, palette::kStone, 0.16);
  // The body's top edge is at 0.15, exactly where the shackle ends, so drawing it afterwards
  // covers the blunt stroke ends.
  RoundedRect(cr, 0, -0.3, 1.2, 0.9, 0.2);
  Paint(cr, palette::kHoney, 0.08);
  Circle(cr, 0, -0.24, 0.12);
  FillFlat(cr, palette::kOutline);
  cairo_new_path(cr);
  RoundedRect(cr, 0, -0.42, 0.08, 0.22, 0.04);
  FillFlat(cr, palette::kOutline);
  cairo_new_path(cr);
  return p;
}

Picture SliderKnob() {
  Picture p = Picture::Icon(72, 72);
  Circle(p.cr(), 0, 0, 0.85);
  Paint(p.cr(), palette::kWhite, 0.12, 0.1);
  Circle(p.cr(), 0, 0, 0.4);
  FillFlat(p.cr(), palette::kHoney);
  cairo_new_path(p.cr());
  return p;
}

// The light rays behind a new cat or a prize.
Picture Rays() {
  Picture p = Picture::Icon(512, 512);
  cairo_t* cr = p.cr();
  // The 16 rays are 22.5 degrees apart and about 11.5 wide, so light and gap are nearly equal.
  // They are gathered into one path and filled once, which lets a single gradient run across all
  // of them.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265358979 / 8;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a - 0.1), std::sin(a - 0.1));
    cairo_line_to(cr, std::cos(a + 0.1), std::sin(a + 0.1));
    cairo_close_path(cr);
  }
  // The light is at full strength up to radius 0.15 and fades to nothing at 1, the edge of the
  // frame, so no hard border shows. Both stops have the same colour, and only the alpha changes.
  cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0.15, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.95, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  // Drops our own reference; the context holds another for as long as the pattern is its source.
  cairo_pattern_destroy(fade);
  return p;
}

// The top bar behind the level, money and gems, and the counter pill each number sits on.
Picture TopBar() {
  Picture p = Picture::Icon(1080, 200, 100);
  cairo_t* cr = p.cr();
  // Top and sides lie flush with the frame. The lower edge sags from -40 at the sides to -70 in
  // the middle, because a curve only goes part of the way towards its control points at -80.
  cairo_move_to(cr, -540, 100);
  cairo_line_to(cr, 540, 100);
  cairo_line_to(cr, 540, -40);
  cairo_curve_to(cr, 300, -80, -300, -80, -540, -40);
  cairo_close_path(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 100, 0, -80);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.93, 0.84, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.9, 0.8, 0.75);
  cairo_set_source(cr, fade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fade);
  // The fill kept the path. It is dropped here so that the outline follows the lower edge alone
  // and not the three sides on the frame.
  cairo_new_path(cr);
  cairo_move_to(cr, -540, -40);
  cairo_curve_to(cr, -300, -80, 300, -80, 540, -40);
  Stroke(cr, WithAlpha(palette::kOutline, 0.5), 5);
  return p;
}

Picture Counter() {
  Picture p = Picture::Icon(360, 90, 45);
  RoundedRect(p.cr(), 0, 0, 352, 80, 40);
  // Slightly transparent, so a little of whatever lies behind the pill shows through.
  Paint(p.cr(), WithAlpha(palette::kWhite, 0.9), 4, 0.05);
  return p;
}

// Animated "new" marker: "Show" pops it in and keeps it pulsing, "Wait" keeps it hidden.
json AnimateNew() {
  // The part is 120 x 88 units for a 150 x 110 picture, the same proportions, so the marker isn't
  // distorted. Its pivot in the middle makes it swell and tilt around its centre.
  std::vector<json> parts{ImagePart("Marker", "other/ui_marker_new", 120, 88, 0.5, 0.5, 0, 0)};
  ClipBuilder show("Show", 1.2), wait("Wait", 1.0);
  // Each channel ends on the value it starts with, so the loop has no jump. The movement is over
  // by 0.6 seconds and the marker rests for the other half of the clip.
  show.Channel("Marker", "scaleX", {{0, 1}, {0.3, 1.14, "InOutSine"}, {0.6, 1, "InOutSine"}, {1.2, 1}})
      .Channel("Marker", "scaleY", {{0, 1}, {0.3, 1.14, "InOutSine"}, {0.6, 1, "InOutSine"}, {1.2, 1}})
      .Channel("Marker", "rotationZ", {{0, 0}, {0.15, -6}, {0.45, 6}, {0.6, 0}, {1.2, 0}})
      .Channel("Marker", "alpha", {{0, 1}, {1.2, 1}});
  // Besides hiding the marker, this clip writes scale and rotation back to rest, so that a pose
  // left from the middle of "Show" doesn't linger.
  wait.Channel("Marker", "alpha", {{0, 0}, {1.0, 0}})
      .Channel("Marker", "scaleX", {{0, 1}, {1.0, 1}})
      .Channel("Marker", "scaleY", {{0, 1}, {1.0, 1}})
      .Channel("Marker", "rotationZ", {{0, 0}, {1.0, 0}});
  // With "Wait" as the default state the marker stays hidden until something switches to "Show".
  // The clip names here must match those given to the two builders above.
  json controller = {{"defaultState", "Wait"},
                     {"states", json::array({{{"name", "Show"}, {"clip", "Show"}, {"loop", true}},
                                             {{"name", "Wait"}, {"clip", "Wait"}, {"loop", true}}})}};
  return {
      {"name", "AnimateNew"},
      {"rect", {{"sizeDelta", {120, 88}}}},
      {"components",
       json::array(
           {{{"type", "Animator"}, {"clips", {show.Build(), wait.Build()}}, {"controller", controller}}})},
      {"children", parts}};
}

}  // namespace

void MakeInterface(const ContentTables& tables, AssetSink& sink) {
  // Rank 0 and below get no trophy sprite.
  for (int rank : tables.trophyRanks)
    if (rank > 0) sink.Sprite("achievement", "trophy_" + std::to_string(rank), Trophy(rank), "interface");
  sink.Sprite("achievement", "gem_s", SmallGem(), "interface");
  sink.Sprite("achievement", "coin_s", SmallCoin(), "interface");

  Picture stage = Picture::Icon(160, 160);
  Circle(stage.cr(), 0, 0, 0.9);
  Paint(stage.cr(), palette::kHoney, kLine);
  // The plate is fitted on top of the finished disc. A margin of 0.25, against the default 0.1,
  // leaves more of the honey disc visible around it. What the callback draws must not use cairo
  // groups, or the icon would stay without its plate.
  FitInto(
      stage, [](cairo_t* cr) { DrawPlate(cr, 2, 0); }, 0.25);
  sink.Sprite("platformeditor", "button_stage", stage, "interface");

  sink.Sprite("other", "ui_panel", Panel(), "interface");
  sink.Sprite("other", "ui_button_yellow", Button(320, 120, palette::kHoney), "interface");
  sink.Sprite("other", "ui_button_green", Button(320, 120, palette::kLeaf), "interface");
  sink.Sprite("other", "ui_button_pink", Button(320, 120, palette::kPink), "interface");
  sink.Sprite("other", "ui_button_blue", Button(320, 120, palette::kSky), "interface");
  sink.Sprite("other", "ui_button_close", Close(), "interface");
  sink.Sprite("other", "ui_bar_back", Bar(palette::kStone), "interface");
  sink.Sprite("other", "ui_bar_fill", Bar(palette::kLeaf), "interface");
  // The same coin and gem as in the achievement bundle above, stored again under this bundle's
  // names.
  sink.Sprite("other", "ui_icon_coin", SmallCoin(), "interface");
  sink.Sprite("other", "ui_icon_gem", SmallGem(), "interface");

  sink.Sprite("other", "ui_panel_tall", PanelOf(600, 800, palette::kCream), "interface");
  sink.Sprite("other", "ui_panel_mid", PanelOf(660, 760, palette::kCream), "interface");
  sink.Sprite("other", "ui_panel_wide", PanelOf(800, 520, palette::kCream), "interface");
  sink.Sprite("other", "ui_panel_pink", PanelOf(600, 800, Lighten(palette::kPink, 0.55)), "interface");
  sink.Sprite("other", "ui_inset", Inset(400, 160, Hex("F7E6D2"), 28), "interface");
  sink.Sprite("other", "ui_ribbon", Ribbon(palette::kRose), "interface");
  sink.Sprite("other", "ui_ribbon_gold", Ribbon(palette::kHoney), "interface");
  sink.Sprite("other", "ui_button_grey", Button(320, 120, palette::kStone), "interface");
  sink.Sprite("other", "ui_button_round", RoundButton(palette::kHoney), "interface");
  sink.Sprite("other", "ui_button_round_blue", RoundButton(palette::kSky), "interface");
  sink.Sprite("other", "ui_button_round_pink", RoundButton(palette::kPink), "interface");
  sink.Sprite("other", "ui_tab_on", Tab(true), "interface");
  sink.Sprite("other", "ui_tab_off", Tab(false), "interface");
  sink.Sprite("other", "ui_marker_alert", AlertMarker(), "interface");
  sink.Sprite("other", "ui_marker_new", NewMarker(), "interface");
  sink.Sprite("other", "ui_slider_back", Bar(Darken(palette::kCream, 0.15)), "interface");
  sink.Sprite("other", "ui_slider_fill", Bar(palette::kHoney), "interface");
  sink.Sprite("other", "ui_slider_knob", SliderKnob(), "interface");
  sink.Sprite("other", "ui_star_on", StarIcon(true), "interface");
  sink.Sprite("other", "ui_star_off", StarIcon(false), "interface");
  sink.Sprite("other", "ui_lock", Lock(), "interface");
  sink.Sprite("other", "ui_rays", Rays(), "interface");
  sink.Sprite("other", "ui_reward_platform", PlatformReward(), "interface");
  sink.Sprite("other", "ui_cushion", Cushion(), "interface");
  sink.Sprite("other", "ui_icon_video", VideoIcon(), "interface");
  sink.Sprite("other", "ui_topbar", TopBar(), "interface");
  sink.Sprite("other", "ui_counter", Counter(), "interface");
  // Its one part shows "other/ui_marker_new", so renaming that sprite above means changing
  // AnimateNew as well.
  sink.Json("element", "AnimateNew", AnimateNew());
}

}  // namespace art
